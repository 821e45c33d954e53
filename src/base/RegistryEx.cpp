#include "base/RegistryEx.h"

#include "base/Security.h"
#include "base/Text.h"

namespace
{

constexpr size_t PathCapacity = 272;

static_assert(CRegistryEx::DefaultAccess == 0x2001F && CRegistryEx::ProductAccess == 0x20017);

} // namespace

CRegistryEx::CRegistryEx()
{
    Init(DefaultAccess);
}

CRegistryEx CRegistryEx::ForProduct()
{
    CRegistryEx registry;
    registry.Init(ProductAccess);
    registry.SetProductPath(HKEY_LOCAL_MACHINE, "Korva Audio\\UltoAudio");
    return registry;
}

bool CRegistryEx::Init(REGSAM access)
{
    SetProductPath(nullptr, {});
    ClearSubPaths();
    m_access = access;
    m_security = SharedSecurityAttributes();
    return m_security != nullptr;
}

void CRegistryEx::SetProductPath(HKEY root, std::string path)
{
    m_root = root;
    m_productPath = std::move(path);
}

void CRegistryEx::SetProductPathFromResource(HKEY root, UINT stringId)
{
    // One character more than a path may have shows when the resource was cut.
    char path[MAX_PATH + 1];
    const int length = LoadStringA(GetModuleHandleA(nullptr), stringId, path, sizeof path);
    SetProductPath(root, std::string(path, length < MAX_PATH ? length : 0));
}

void CRegistryEx::SetSubPaths(std::string first, std::string second)
{
    m_subPaths[0] = std::move(first);
    m_subPaths[1] = std::move(second);
}

void CRegistryEx::ClearSubPaths()
{
    SetSubPaths({}, {});
}

RegKey CRegistryEx::OpenBaseKey() const
{
    std::string path = "Software\\" + m_productPath;
    for (const std::string& subPath : m_subPaths)
    {
        if (!subPath.empty())
            path += '\\' + subPath;
    }
    if (!NamesSubKey(m_productPath) || path.size() >= PathCapacity)
        return {};

    if (m_root == HKEY_CURRENT_USER)
        return RegKey::Create(RegKey::OpenCurrentUser(m_access).Get(), path, m_access, m_security);
    return RegKey::Create(m_root, path, m_access, m_security);
}

RegKey CRegistryEx::OpenSubKey(const std::string& name) const
{
    return RegKey::Create(OpenBaseKey().Get(), name, m_access, m_security);
}

bool CRegistryEx::SetDWORD(const std::string& subKey, const char* name, uint32_t value) const
{
    return OpenSubKey(subKey).WriteDword(name, value);
}

std::optional<uint32_t> CRegistryEx::GetDWORD(const std::string& subKey, const char* name) const
{
    return OpenSubKey(subKey).ReadDword(name);
}

bool CRegistryEx::SetDouble(const std::string& subKey, const char* name, double value) const
{
    return OpenSubKey(subKey).WriteDouble(name, value);
}

std::optional<double> CRegistryEx::GetDouble(const std::string& subKey, const char* name) const
{
    return OpenSubKey(subKey).ReadDouble(name);
}

bool CRegistryEx::SetBinary(const std::string& subKey, const char* name, ByteView data) const
{
    return OpenSubKey(subKey).WriteBytes(name, data);
}

std::optional<Bytes> CRegistryEx::GetBinary(const std::string& subKey, const char* name) const
{
    return OpenSubKey(subKey).ReadBytes(name);
}

bool CRegistryEx::SetString(const std::string& subKey, const char* name, const char* text) const
{
    if (name)
        return text ? OpenSubKey(subKey).WriteString(name, text) : OpenSubKey(subKey).DeleteValue(name);

    const RegKey base = OpenBaseKey();
    return base && NamesSubKey(subKey) && RegDeleteKeyA(base.Get(), subKey.c_str()) == ERROR_SUCCESS;
}

void CRegistryEx::GetString(const std::string& subKey, const char* name, const char* defaultText,
                            std::span<char> buffer) const
{
    const std::optional<std::string> text = GetStdString(subKey, name);
    if (!text || !CopyWhole(buffer, *text))
        CopyCut(buffer, TextOrEmpty(defaultText));
}

bool CRegistryEx::SetStdString(const std::string& subKey, const char* name, const std::string& text) const
{
    return SetString(subKey, name, text.c_str());
}

std::optional<std::string> CRegistryEx::GetStdString(const std::string& subKey, const char* name) const
{
    return OpenSubKey(subKey).ReadString(name);
}

std::optional<uint32_t> CRegistryEx::GetOptions() const
{
    return GetDWORD("General", "UltoAudioOptions");
}
