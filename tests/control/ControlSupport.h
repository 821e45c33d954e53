#pragma once

#include "base/RegKey.h"
#include "base/Text.h"
#include "channel/Packets.h"
#include "control/KorvaUltoAudioGeneric.h"
#include "presets/Samples.h"
#include "support/SandboxedSimulator.h"

#include <gmock/gmock.h>

#include <initializer_list>

/// A handle on this test's own stream.
inline KorvaFXHandle OpenOwn(const char* keyName = "APORenderGFX", uint32_t flags = 0, const char* extra = nullptr)
{
    return KorvaFXHandle(KorvaFX_Initialize(Format("%s;%u", keyName, OwnStream()).c_str(), flags, extra));
}

/// Below "SOFTWARE\Korva Audio".
inline RegKey CreateProductKey(const std::string& path)
{
    return RegKey::Create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Korva Audio\\" + path, KEY_ALL_ACCESS);
}

/// The General key of the main render processor on this test's own stream, or a key below it.
inline RegKey OwnKey(const char* subPath = "")
{
    return CreateProductKey(Format("UltoAudio\\Stream%u%s", OwnStream(), subPath));
}

/// Its name tells its address.
inline CUltoAudioPreset MakeNamedPreset(int32_t output, int32_t sound, std::initializer_list<SPresetParam> params,
                                        uint16_t flags = 0, uint32_t subType = SUBTYPE_BASE)
{
    CUltoAudioPreset preset = MakePreset(output, sound, subType, params);
    preset.m_strName = Format("Preset %d,%d,%u", output, sound, subType);
    preset.m_wFlags = flags;
    return preset;
}

inline bool Register(KORVAFX handle, const CUltoAudioPresetSet& set, const char* name = "")
{
    const Bytes blob = set.WriteBPAUBlob().value();
    return KorvaFX_Preset_RegisterMem(handle, blob.data(), static_cast<uint32_t>(blob.size()), name, REGISTER_BLOB);
}

inline std::optional<double> CurrentValue(KORVAFX handle, uint32_t id)
{
    double value = 0.0;
    return KorvaFX_GetParameter(handle, id, &value) ? std::optional(value) : std::nullopt;
}

inline std::optional<double> PresetValue(KORVAFX handle, uint32_t id, int32_t output, int32_t sound)
{
    double value = 0.0;
    return KorvaFX_Preset_GetParameter(handle, id, &value, output, sound) ? std::optional(value) : std::nullopt;
}

inline std::optional<uint32_t> TypeOf(KORVAFX handle, int32_t output, int32_t sound)
{
    uint32_t type = 0;
    return KorvaFX_Preset_GetType(handle, output, sound, &type) ? std::optional(type) : std::nullopt;
}

inline std::pair<int32_t, int32_t> ActiveAddress(KORVAFX handle)
{
    uint32_t output = 0;
    uint32_t sound = 0;
    EXPECT_TRUE(KorvaFX_Preset_GetActive(handle, &output, &sound));
    return {output, sound};
}

/// What a processor has received since the last call, one text for each packet: its type, then "id=value" for each
/// parameter or the phase of a smoothing.
inline std::vector<std::string> TakeTraffic(SimulatorProcess& simulator, EAPOType type = EAPOType::RenderA)
{
    constexpr const char* Names[] = {"", "set", "", "array", "", "chunk", "", "status", "features", "smoothing"};

    std::vector<std::string> traffic;
    for (const Bytes& packet : simulator.TakePackets(type))
    {
        const IPCPacket header = ReadRecord<IPCPacket>(packet).value();
        std::string& text = traffic.emplace_back(Names[header.type]);
        for (const IPCParameterItem& item : ItemsOf(packet))
            text += Format(" %u=%g", item.id, item.value);
        if (header.type == IPC_SET_SMOOTHING)
            text += Format(" %u", header.first);
    }
    return traffic;
}

/// A parameter callback whose context is an `int`.
inline void CountCall(uint32_t, double, void* count)
{
    ++*static_cast<int*>(count);
}

/// One of this thread's, or null.
inline HWND FindNotificationWindow()
{
    HWND window = nullptr;
    do
        window = FindWindowExA(nullptr, window, "KorvaNotifications", "ChangeNotify");
    while (window && GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId());
    return window;
}
