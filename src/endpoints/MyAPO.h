#pragma once

#include <string>

/// An audio processing object's class, and the library that is registered as its in-process server.
class CMyAPO
{
public:
    CMyAPO() = default;
    explicit CMyAPO(std::string_view clsid) { ReadServerPath(clsid); }

    /// Becomes that class, and answers whether it has a server.
    bool ReadServerPath(std::string_view clsid);

    const std::string& GetCLSID() const { return m_clsid; }
    bool HasServer() const { return !m_serverPath.empty(); }

    /// The server's file name, or the class id when there is none.
    std::string GetName() const;
    /// "UltoAudioAPO64.dll" becomes "UA.dll".
    std::string GetShortName() const;
    /// "Type A", "Dock B" and so on; empty for a class outside these groups.
    std::string GetGroupName() const;
    /// Whether the control API can open it.
    bool IsKnownAPO() const;

private:
    std::string m_clsid;
    std::string m_serverPath;
};
