#pragma once

#include "base/Handles.h"

#include <optional>
#include <string>
#include <vector>

/// Another program from this program's folder. It ends with this object, and with this process however that ends.
class ChildProcess
{
public:
    /// Throws `std::runtime_error` when the program cannot be started.
    explicit ChildProcess(const std::string& fileName, const std::vector<std::string>& arguments = {});
    ~ChildProcess() { Kill(); }

    /// The exit code, once the program has ended.
    std::optional<DWORD> Wait(DWORD timeoutMs) const;
    /// Ends the program as a crash would, and returns when it is gone.
    void Kill();

    HANDLE Get() const { return m_process.get(); }

private:
    KernelHandle m_job;
    KernelHandle m_process;
};
