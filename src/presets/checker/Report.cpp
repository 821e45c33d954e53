#include "presets/checker/Report.h"

bool CheckRule(std::string& report, bool ok, const char* format, ...)
{
    if (ok)
        return true;

    va_list arguments;
    va_start(arguments, format);
    const std::string line = FormatV(format, arguments);
    va_end(arguments);
    return CheckRule(report, false, line);
}

bool CheckRule(std::string& report, bool ok, const std::string& line)
{
    if (!ok)
        report.append(line).append("\r\n");
    return ok;
}

std::string FormatIdList(std::span<const uint32_t> ids)
{
    std::string list;
    for (const uint32_t id : ids)
        list += Format(list.empty() ? "%d" : ", %d", id);
    return ids.empty() ? "(none)" : "(" + list + ")";
}
