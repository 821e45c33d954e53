#include "base/FilePaths.h"

#include <windows.h>

namespace
{

bool IsSeparator(char character)
{
    return character == '\\' || character == '/';
}

bool IsDriveLetter(char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

bool IsFullPath(std::string_view path)
{
    if (path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == ':' && IsSeparator(path[2]))
        return true;
    return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

} // namespace

std::optional<std::string> NormalisedFullPath(std::string_view path)
{
    if (!IsFullPath(path) || path.size() >= MAX_PATH)
        return std::nullopt;

    char full[MAX_PATH];
    const DWORD length = GetFullPathNameA(std::string(path).c_str(), MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH)
        return std::nullopt;
    return std::string(full, length);
}

std::optional<std::string> ExistingFilePath(std::string_view path)
{
    const std::optional<std::string> full = NormalisedFullPath(path);
    char existing[MAX_PATH];
    const DWORD length = full ? GetLongPathNameA(full->c_str(), existing, MAX_PATH) : 0;
    if (length == 0 || length >= MAX_PATH)
        return std::nullopt;

    const DWORD attributes = GetFileAttributesA(existing);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return std::string(existing, length);
}
