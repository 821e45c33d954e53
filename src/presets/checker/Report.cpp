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

std::string FillValues(std::string format, std::initializer_list<double> values)
{
    constexpr std::string_view Conversion = "%g";
    for (const double value : values)
        format.replace(format.find(Conversion), Conversion.size(), FormatDouble(value));
    return format;
}

bool CheckParamRule(std::string& report, bool ok, const char* format, const CUltoAudioPreset& preset, uint32_t id,
                    std::initializer_list<double> values)
{
    return ok || CheckRule(report, false, FillValues(format, values).c_str(), PresetLabel(preset).c_str(),
                           GetParamDisplayName(id).c_str(), id);
}

std::string FormatIdList(std::span<const uint32_t> ids)
{
    std::string list;
    for (const uint32_t id : ids)
        list += Format(list.empty() ? "%d" : ", %d", id);
    return ids.empty() ? "(none)" : "(" + list + ")";
}
