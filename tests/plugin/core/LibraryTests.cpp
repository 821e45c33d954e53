#include "base/Text.h"
#include "host/PluginLibrary.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <span>

using namespace testing;

namespace
{

/// Reads the tables of a loaded module.
class Image
{
public:
    explicit Image(HMODULE module) : m_base(reinterpret_cast<const char*>(module)) {}

    std::vector<std::string> Exports() const
    {
        const auto* directory = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
        EXPECT_EQ(directory->NumberOfFunctions, directory->NumberOfNames);
        std::vector<std::string> names;
        for (const DWORD name : std::span(At<DWORD>(directory->AddressOfNames), directory->NumberOfNames))
            names.push_back(At<char>(name));
        return names;
    }

    std::vector<std::string> Imports() const
    {
        std::vector<std::string> names;
        for (auto* entry = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); entry->Name; ++entry)
            names.push_back(At<char>(entry->Name));
        return names;
    }

private:
    template <typename Record>
    const Record* At(DWORD address) const
    {
        return reinterpret_cast<const Record*>(m_base + address);
    }

    template <typename Record>
    const Record* Directory(int index) const
    {
        const auto* headers = At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return At<Record>(headers->OptionalHeader.DataDirectory[index].VirtualAddress);
    }

    const char* m_base;
};

std::vector<std::string> DeclaredEntryPoints()
{
    const std::regex declaration(R"(^KP_EXPORT long (\w+))");
    std::vector<std::string> names;
    std::ifstream header(ENTRY_POINTS_FILE);
    std::smatch match;
    for (std::string line; std::getline(header, line);)
    {
        if (std::regex_search(line, match, declaration))
            names.push_back(match[1]);
    }
    return names;
}

bool IsPartOfWindows(const std::string& name)
{
    char folder[MAX_PATH] = {};
    GetSystemDirectoryA(folder, MAX_PATH);
    return GetFileAttributesA(Format("%s\\%s", folder, name.c_str()).c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

TEST(Library, ExportsItsEntryPointsAndNothingElse)
{
    const PluginLibrary library;
    const std::vector<std::string> exports = Image(library.Module()).Exports();
    EXPECT_THAT(exports, AllOf(SizeIs(59), Each(StartsWith("KP_"))));
    EXPECT_THAT(exports, UnorderedElementsAreArray(DeclaredEntryPoints()));
}

TEST(Library, ImportsOnlyTheFrameworkAndWindows)
{
    const PluginLibrary library;
    std::vector<std::string> imports = Image(library.Module()).Imports();
    std::erase_if(imports, IsPartOfWindows);
    EXPECT_THAT(imports, ElementsAre("KorvaGUILib64.dll"));
    EXPECT_THAT(Image(GetModuleHandleA("KorvaGUILib64.dll")).Imports(), Each(Truly(IsPartOfWindows)));
}
