#pragma once

// Where the Windows audio engine keeps its endpoints, below HKEY_LOCAL_MACHINE. A property is stored under the name
// "{format id},property id".

#include <string>

inline constexpr const char* PropertiesSubKey = "\\Properties";
inline constexpr const char* FxPropertiesSubKey = "\\FxProperties";

/// In the endpoint's own key.
inline constexpr const char* DeviceStateValue = "DeviceState";

/// In Properties: `PKEY_AudioEndpoint_FormFactor`, `PKEY_Device_DeviceDesc` and `PKEY_DeviceAdapterName`.
inline constexpr const char* FormFactorValue = "{1da5d803-d492-4edd-8c23-e0c0ffee7f0e},0";
inline constexpr const char* DeviceDescValue = "{a45c254e-df1c-4efd-8020-67d146a850e0},2";
inline constexpr const char* AdapterNameValue = "{b3f8fa53-0004-438e-9003-51a46e139bfc},6";

/// In FxProperties: `PKEY_AudioEndpoint_Disable_SysFx`.
inline constexpr const char* DisableSysFxValue = "{1da5d803-d492-4edd-8c23-e0c0ffee7f0e},5";

/// The key that has one subkey for each endpoint of a data flow.
inline std::string GetEndpointsKeyPath(bool capture)
{
    return std::string("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\MMDevices\\Audio\\") +
           (capture ? "Capture" : "Render");
}

inline std::string GetEndpointKeyPath(bool capture, std::string_view guid)
{
    return (GetEndpointsKeyPath(capture) + '\\').append(guid);
}

/// An endpoint id ends in the endpoint's GUID. Empty for an id without a brace.
inline std::string_view GUIDOfEndpointID(std::string_view id)
{
    const size_t brace = id.rfind('{');
    return brace == std::string_view::npos ? std::string_view() : id.substr(brace);
}
