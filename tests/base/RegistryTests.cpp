#include "base/RegistryEx.h"
#include "base/RegistryHelpers.h"
#include "base/RegistryOwnership.h"
#include "base/Security.h"
#include "support/RegistrySandbox.h"

#include <gmock/gmock.h>

#include <sddl.h>

using namespace testing;
using namespace std::string_view_literals;

namespace
{

std::string Security(HANDLE object, SECURITY_INFORMATION part)
{
    Bytes descriptor(4096);
    DWORD size = static_cast<DWORD>(descriptor.size());
    EXPECT_TRUE(GetKernelObjectSecurity(object, part, descriptor.data(), size, &size));
    LocalMemory<char> text;
    ConvertSecurityDescriptorToStringSecurityDescriptorA(descriptor.data(), SDDL_REVISION_1, part, OutHandle(text),
                                                         nullptr);
    return text ? text.get() : "";
}

class Registry : public Test
{
protected:
    static RegKey Open(const std::string& path, HKEY root = HKEY_LOCAL_MACHINE)
    {
        return RegKey::Open(root, path, KEY_READ);
    }

    RegistrySandbox m_sandbox;
    const RegKey m_key = RegKey::Create(HKEY_LOCAL_MACHINE, "Key", KEY_ALL_ACCESS);
};

} // namespace

TEST_F(Registry, ANumberOfTheWrongSizeIsAbsent)
{
    for (const size_t size : {0, 3, 4, 7, 8, 9})
    {
        ASSERT_TRUE(m_key.WriteBytes("Value", Bytes(size, 0)));
        EXPECT_EQ(m_key.ReadDword("Value").has_value(), size == 4) << size;
        EXPECT_EQ(m_key.ReadDouble("Value").has_value(), size == 8) << size;
        EXPECT_EQ(RegGetDWORDValue("Key", "Value", 7), size == 4 ? 0u : 7u) << size;
    }
}

TEST_F(Registry, TextsNeedNoTerminator)
{
    for (const size_t length : {1, 256, 260, 1000})
    {
        const std::string text(length, 'x');
        ASSERT_TRUE(m_key.WriteBytes("Value", AsBytes(text)));
        EXPECT_EQ(m_key.ReadString("Value"), text);
        EXPECT_EQ(RegGetStringValue(HKEY_LOCAL_MACHINE, "Key", "Value", "default"), text);
        EXPECT_EQ(RegGetStringValueA(m_key.Get(), "Value"), length <= 260 ? text : "");
    }

    m_key.WriteBytes("List", AsBytes("a\0bc"sv));
    EXPECT_THAT(RegGetStringListValue("Key", "List"), ElementsAre("a", "bc"));
    m_key.WriteBytes("List", AsBytes("a\0\0hidden\0"sv));
    EXPECT_THAT(RegGetStringListValue("Key", "List"), ElementsAre("a"));
    EXPECT_THAT(RegGetStringListValue("Key", "Missing"), IsEmpty());
}

TEST_F(Registry, ValuesAreStoredWithTheirTypesAndTerminators)
{
    const auto expectStored = [&](DWORD expectedType, std::string_view expected) {
        Bytes data;
        DWORD type = REG_NONE;
        EXPECT_EQ(m_key.Read("Value", data, &type), ERROR_SUCCESS);
        EXPECT_EQ(type, expectedType);
        EXPECT_EQ(AsText(data), expected);
    };

    RegSetDWORDValue("Key", "Value", 0x01020304);
    expectStored(REG_DWORD, "\4\3\2\1");
    m_key.WriteDouble("Value", 2.0);
    expectStored(REG_BINARY, "\0\0\0\0\0\0\0\x40"sv);
    RegSetStringValue("Key", "Value", "ab");
    expectStored(REG_SZ, "ab\0"sv);
    RegSetStringValueA(m_key.Get(), "Value", "c");
    expectStored(REG_SZ, "c\0"sv);
    RegSetStringListValue("Key", "Value", std::vector<std::string>{"a", "b"});
    expectStored(REG_MULTI_SZ, "a\0b\0\0"sv);
    RegSetStringListValue("Key", "Value", {});
    expectStored(REG_MULTI_SZ, "\0"sv);
}

TEST_F(Registry, RawReadsReportWhyTheyFailed)
{
    m_key.WriteBytes("Value", Bytes{1, 2, 3});
    uint8_t buffer[3] = {9, 9, 9};
    uint32_t size = 0;
    EXPECT_EQ(RegQueryValueRaw(HKEY_LOCAL_MACHINE, "Key", "Missing", buffer, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_THAT(buffer, ElementsAre(0, 9, 9));
    EXPECT_EQ(RegQueryValueRaw(HKEY_LOCAL_MACHINE, "Key", "Value", std::span(buffer, 2)), ERROR_MORE_DATA);
    EXPECT_EQ(RegQueryValueRaw(HKEY_LOCAL_MACHINE, "Key", "Value", buffer, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 3u);

    Bytes data{9};
    EXPECT_EQ(RegGetBinaryValue("Missing", "Value", data), ERROR_FILE_NOT_FOUND);
    EXPECT_THAT(data, ElementsAre(9));
    EXPECT_EQ(RegGetBinaryValue("Key", "Missing", data), ERROR_FILE_NOT_FOUND);
    EXPECT_THAT(data, IsEmpty());
}

TEST_F(Registry, ListingPassesOverLongNamesAndEndsOnAClosedKey)
{
    for (const std::string& name : {std::string("a"), std::string(300, 'm'), std::string("z")})
        m_key.WriteDword(name.c_str(), 1);
    RegSetDWORDValue("Key\\Child", "Value", 1);

    EXPECT_THAT(RegEnumValueNames(Open("Key")), UnorderedElementsAre("a", "z"));
    EXPECT_THAT(RegEnumSubKeyNames(Open("Key")), ElementsAre("Child"));
    EXPECT_THAT(RegEnumValueNames(Open("Missing")), IsEmpty());
    EXPECT_THAT(RegEnumSubKeyNames(Open("Missing")), IsEmpty());
}

TEST_F(Registry, DeletesValuesKeysAndTreesButNeverARoot)
{
    RegSetStringValue("Key\\A\\B", "Value", "text");
    RegSetStringValue("Key\\C", "Value", "text");

    for (const char* path : {"", "\\"})
    {
        EXPECT_NE(RegDeleteKeyTree(HKEY_LOCAL_MACHINE, path), ERROR_SUCCESS);
        EXPECT_FALSE(RegSetStringValue(path, nullptr, nullptr));
        EXPECT_FALSE(RegSetDWORDValue(path, nullptr, 0));
    }
    EXPECT_TRUE(RegValueExists("Key\\C", "Value"));

    EXPECT_TRUE(RegSetStringValue("Key\\C", "Value", nullptr));
    EXPECT_FALSE(RegValueExists("Key\\C", "Value"));
    EXPECT_TRUE(RegSetStringValue("Key\\C", nullptr, "ignored"));
    EXPECT_FALSE(Open("Key\\C"));
    EXPECT_EQ(RegDeleteKeyTree(HKEY_LOCAL_MACHINE, "Key\\A"), ERROR_SUCCESS);
    EXPECT_THAT(m_key.SubKeyNames(), IsEmpty());
}

TEST_F(Registry, TakingOwnershipKeepsDenyingEntriesInFront)
{
    LocalMemory<void> descriptor;
    ConvertStringSecurityDescriptorToSecurityDescriptorA("O:SYD:(A;;KA;;;WD)(D;;KR;;;BG)", SDDL_REVISION_1,
                                                         OutHandle(descriptor), nullptr);
    ASSERT_EQ(RegSetKeySecurity(m_key.Get(), OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, descriptor.get()),
              ERROR_SUCCESS);

    EXPECT_EQ(TakeKeyOwnership("Key"), ERROR_SUCCESS);
    EXPECT_EQ(Security(m_key.Get(), OWNER_SECURITY_INFORMATION), "O:BA");
    EXPECT_THAT(Security(m_key.Get(), DACL_SECURITY_INFORMATION),
                MatchesRegex(R"(D:\(D;;\w+;;;BG\)\(A;OICI;\w+;;;BA\)\(A;;\w+;;;WD\))"));
    EXPECT_NE(TakeKeyOwnership(""), ERROR_SUCCESS);
}

// Shown on an event, because Wine drops the security that a key is created with.
TEST(Security, AdmitsTheSharingAccountsOnly)
{
    const KernelHandle event(CreateEventA(SharedSecurityAttributes(), TRUE, FALSE, nullptr));
    EXPECT_THAT(Security(event.get(), DACL_SECURITY_INFORMATION),
                MatchesRegex(R"(D:P?\(A;CI;\w+;;;SY\)\(A;CI;\w+;;;BA\)\(A;CI;\w+;;;LS\)\(A;CI;\w+;;;IU\))"));
    DWORD flags = HANDLE_FLAG_INHERIT;
    GetHandleInformation(event.get(), &flags);
    EXPECT_EQ(flags, 0u);
}

TEST_F(Registry, TheWrapperReadsTheProductsOptions)
{
    const CRegistryEx registry = CRegistryEx::ForProduct();
    EXPECT_EQ(registry.GetOptions(), std::nullopt);
    RegSetDWORDValue("Software\\Korva Audio\\UltoAudio\\General", "UltoAudioOptions", 0x108);
    EXPECT_EQ(registry.GetOptions(), 0x108u);
}

TEST_F(Registry, TheWrapperReachesTheUsersOwnHive)
{
    CRegistryEx registry;
    registry.SetProductPath(HKEY_CURRENT_USER, "UltoAudioTests\\Hive");
    EXPECT_TRUE(registry.SetDWORD("Sub", "Value", 5));

    // The hive is opened by the user's id, which leads past the sandbox.
    const RegKey hive = RegKey::OpenCurrentUser(KEY_ALL_ACCESS);
    EXPECT_EQ(Open("Software\\UltoAudioTests\\Hive\\Sub", hive.Get()).ReadDword("Value"), 5u);
    RegDeleteKeyTree(hive.Get(), "Software\\UltoAudioTests\\Hive");
}

TEST_F(Registry, TheWrapperComposesItsPathOrRefuses)
{
    CRegistryEx registry;
    for (const std::string& path : {std::string(), std::string(200, 'a') + '\\' + std::string(62, 'b')})
    {
        registry.SetProductPath(HKEY_LOCAL_MACHINE, path);
        EXPECT_FALSE(registry.SetDWORD("Sub", "Value", 1));
    }
    EXPECT_FALSE(Open("Software"));

    registry.SetProductPathFromResource(HKEY_LOCAL_MACHINE, 1);
    registry.SetSubPaths("One", "Two");
    EXPECT_TRUE(registry.SetDouble("Sub", "Value", 1.5));
    EXPECT_EQ(Open("Software\\Maker\\From Resource\\One\\Two\\Sub").ReadDouble("Value"), 1.5);
    registry.ClearSubPaths();
    EXPECT_EQ(registry.GetDouble("One\\Two\\Sub", "Value"), 1.5);
}

TEST_F(Registry, TheWrapperReadsAndDeletesStrings)
{
    const CRegistryEx registry = CRegistryEx::ForProduct();
    EXPECT_FALSE(registry.SetString("", nullptr, nullptr));

    char buffer[3];
    const auto read = [&] {
        registry.GetString("Sub", "Value", "default", buffer);
        return std::string(buffer);
    };
    registry.SetStdString("Sub", "Value", "ab");
    EXPECT_EQ(read(), "ab");
    registry.SetStdString("Sub", "Value", "abc");
    EXPECT_EQ(read(), "de");

    EXPECT_TRUE(registry.SetString("Sub", "Value", nullptr));
    EXPECT_EQ(registry.GetBinary("Sub", "Value"), std::nullopt);
    EXPECT_TRUE(registry.SetString("Sub", nullptr, nullptr));
    EXPECT_FALSE(Open("Software\\Korva Audio\\UltoAudio\\Sub"));
}
