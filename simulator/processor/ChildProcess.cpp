/*
 * Starts a helper program inside a job object that ends its processes when its last handle closes.
 * The constructor finds the program, quotes the command line and hands both to StartInJob; the
 * object then owns the job and the process. Wait reports the exit code, and Kill, which the
 * destructor also calls, ends the program early.
 */
#include "simulator/processor/ChildProcess.h"

#include "base/Bytes.h"
#include "base/Text.h"
#include "catalog/PluginLocator.h"

#include <stdexcept>

namespace
{

// What Wait returns after Kill, unless the program had already ended with a code of its own.
constexpr UINT KilledExitCode = 137;

/// The C runtime takes backslashes literally, except for those before a quote.
std::string Quote(std::string_view argument)
{
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (const char character : argument)
    {
        // The backslashes before the quote are already copied once; as many again double them, and
        // one more escapes the quote. One backslash and a quote thus become three backslashes and
        // a quote.
        if (character == '"')
            quoted.append(backslashes + 1, '\\');
        quoted += character;
        backslashes = character == '\\' ? backslashes + 1 : 0;
    }
    // Trailing backslashes are doubled too, or the last one would escape the closing quote.
    return quoted.append(backslashes, '\\') + '"';
}

KernelHandle CreateJobThatEndsItsProcesses()
{
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    // Windows closes the handles of a process that crashes, so the limit works without any
    // clean-up code being run.
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;

    KernelHandle job(CreateJobObjectA(nullptr, nullptr));
    if (!SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits))
        return nullptr;
    return job;
}

/// The process is born in the job, so there is no moment at which it could be orphaned.
KernelHandle StartInJob(HANDLE job, const std::string& path, std::string commandLine)
{
    SIZE_T size = 0;
    // This call is expected to fail: it only reports how many bytes the list needs.
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    Bytes storage(size);

    STARTUPINFOEXA startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.lpAttributeList = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
    if (!InitializeProcThreadAttributeList(startup.lpAttributeList, 1, 0, &size))
        return nullptr;
    // Declared after the storage, so the list is deleted before the memory it lives in is
    // released.
    const UniqueHandle<LPPROC_THREAD_ATTRIBUTE_LIST, DeleteProcThreadAttributeList> attributes(startup.lpAttributeList);

    PROCESS_INFORMATION started{};
    // The list keeps a pointer to the job handle and not a copy, so the variable must outlive the
    // list. As a parameter, it does.
    if (!UpdateProcThreadAttribute(attributes.get(), 0, PROC_THREAD_ATTRIBUTE_JOB_LIST, &job, sizeof job, nullptr,
                                   nullptr) ||
        !CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, EXTENDED_STARTUPINFO_PRESENT,
                        nullptr, nullptr, &startup.StartupInfo, &started))
        return nullptr;
    const KernelHandle thread(started.hThread);
    return KernelHandle(started.hProcess);
}

} // namespace

ChildProcess::ChildProcess(const std::string& fileName, const std::vector<std::string>& arguments)
    : m_job(CreateJobThatEndsItsProcesses())
{
    const std::optional<std::string> path = FindFileInFolder(SearchFolder::HostProgram, fileName);
    if (path && m_job)
    {
        std::string commandLine = Quote(*path);
        for (const std::string& argument : arguments)
            commandLine += ' ' + Quote(argument);
        m_process = StartInJob(m_job.get(), *path, commandLine);
    }
    if (!m_process)
        throw std::runtime_error(Format("%s could not be started (error %lu)", fileName.c_str(), GetLastError()));
}

std::optional<DWORD> ChildProcess::Wait(DWORD timeoutMs) const
{
    DWORD exitCode = 0;
    // The wait comes first because a running process also has an exit code to read, STILL_ACTIVE.
    if (WaitForSingleObject(Get(), timeoutMs) != WAIT_OBJECT_0 || !GetExitCodeProcess(Get(), &exitCode))
        return std::nullopt;
    return exitCode;
}

void ChildProcess::Kill()
{
    TerminateProcess(Get(), KilledExitCode);
    // TerminateProcess only requests the end, so the wait is what makes the process gone on
    // return.
    Wait(INFINITE);
}
