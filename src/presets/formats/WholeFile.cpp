#include "presets/formats/WholeFile.h"

#include "base/Handles.h"
#include "base/Text.h"

namespace
{

constexpr bool IsValidSize(uint64_t size)
{
    return size > 0 && size <= INT32_MAX;
}

bool WriteAndClose(KernelHandle file, ByteView contents)
{
    DWORD written = 0;
    return WriteFile(file.get(), contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) &&
           written == contents.size() && FlushFileBuffers(file.get()) && CloseHandle(file.release());
}

} // namespace

std::optional<Bytes> ReadWholeFile(const std::string& path)
{
    const KernelHandle file = OwnFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.get(), &size) || !IsValidSize(size.QuadPart))
        return std::nullopt;

    Bytes contents(size.LowPart);
    DWORD read = 0;
    if (!ReadFile(file.get(), contents.data(), size.LowPart, &read, nullptr) || read != size.LowPart)
        return std::nullopt;
    return contents;
}

bool WriteWholeFile(const std::string& path, ByteView contents)
{
    if (path.empty() || !IsValidSize(contents.size()))
        return false;

    // Beside the target, since only a move within one volume is a single step.
    const std::string draftPath = Format("%s.%lx-%lx.tmp", path.c_str(), GetCurrentThreadId(), GetTickCount());
    KernelHandle draft =
        OwnFile(CreateFileA(draftPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!draft)
        return false;

    const bool saved = WriteAndClose(std::move(draft), contents) &&
                       MoveFileExA(draftPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
    if (!saved)
        DeleteFileA(draftPath.c_str());
    return saved;
}
