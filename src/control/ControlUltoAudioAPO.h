#pragma once

#include "base/GenericWindow.h"
#include "catalog/ParamsMap.h"
#include "channel/APORuntimeData.h"
#include "channel/ExternalComm.h"
#include "channel/Packets.h"
#include "control/KorvaUltoAudioGeneric.h"
#include "control/RegistryPreset.h"
#include "presets/PresetSet.h"

#include <queue>

inline constexpr UINT WM_KorvaFX_PresetChange = WM_USER + 190;
inline constexpr UINT WM_KorvaFX_ParameterChange = WM_USER + 191;

/// The client of one processor instance. A change goes into the registry, then over the channel, and is then announced
/// to the other clients; a read comes from the registry.
///
/// The stream's General key holds the current settings, which the processor reads when it starts. Each preset has a
/// mode key with what the user has changed, on top of its default preset. Activating a preset copies it, with the
/// sub-presets that its type selects, into the current settings.
///
/// One thread at a time may use it. Its own threads only wait for the change events and post to its hidden window.
class CKorvaFXImpl : public CKorvaUltoAudioGeneric, private CGenericWindow
{
public:
    explicit CKorvaFXImpl(EAPOType type);
    ~CKorvaFXImpl() override;

    /// False when the channel cannot be opened yet. The settings can be read and written all the same.
    bool Initialize(const char* name, uint32_t flags, const char* extra) override;
    /// Ends the notifications for good.
    bool Uninitialize() override;
    /// Opens whichever of the change events, the external module and the channel is not open yet.
    virtual bool Connect();
    bool IsConnectionActive() override;

    bool SetParameter(uint32_t id, double value) override;
    bool GetParameter(uint32_t id, double* value) override;
    bool SetParametersArray(const uint32_t* ids, const double* values, uint32_t count) override;
    bool GetParametersArray(const uint32_t* ids, double* values, uint32_t count) override;
    bool SetChunk(uint32_t id, const void* data, uint32_t size) override;
    bool GetChunk(uint32_t id, void* data, uint32_t* size) override;
    std::optional<Bytes> ReadChunk(uint32_t id) const { return m_current.GetChunk(id); }
    bool SetBypassMode(bool on) override;
    bool SetDoubleBufferingMode(uint32_t phase, int32_t mode) override;
    bool QueryStatus(uint32_t* first, uint32_t* second, uint32_t* third, uint32_t* fourth) override;

    bool SetProperty(uint32_t id, const void* data, uint32_t size) override;
    bool GetProperty(uint32_t id, void* data, uint32_t capacity, uint32_t* size) override;
    bool Preset_SetProperty(uint32_t id, const void* data, uint32_t size, int32_t output, int32_t sound) override;
    bool Preset_GetProperty(uint32_t id, void* data, uint32_t capacity, uint32_t* size, int32_t output,
                            int32_t sound) override;
    bool SetRuntimeData_Value(uint32_t id, int32_t value) override;
    bool GetRuntimeData_Value(uint32_t id, int32_t* value) override;
    bool SetRuntimeData_Text(uint32_t id, const char* text) override;
    bool GetRuntimeData_Text(uint32_t id, char* buffer, uint32_t size) override;

    bool Preset_SetActive(int32_t output, int32_t sound) override;
    bool Preset_GetActive(uint32_t* output, uint32_t* sound) override;
    bool Preset_SetSoundMode(int32_t sound, int32_t output) override;
    bool Preset_GetSoundMode(uint32_t* sound, int32_t output) override;

    bool Preset_SetParameter(uint32_t id, double value, int32_t output, int32_t sound) override;
    bool Preset_GetParameter(uint32_t id, double* value, int32_t output, int32_t sound) override;
    ParamValues ReadPreset(PresetAddress address);
    bool Preset_SetType(int32_t output, int32_t sound, uint32_t type) override;
    bool Preset_SetTypeEx(int32_t output, int32_t sound, uint32_t bits, uint32_t mask) override;
    bool Preset_GetType(int32_t output, int32_t sound, uint32_t* type) override;
    bool Preset_RevertToDefault(int32_t output, int32_t sound) override;

    bool Preset_RegisterMem(const void* data, uint32_t size, const char* name, uint32_t mode) override;
    bool Preset_RegisterFile(const char* file, const char* name, uint32_t mode) override;
    bool Preset_GetDefaultParameter(uint32_t id, double* value, int32_t output, int32_t sound) override;
    bool Preset_GetDefaultType(int32_t output, int32_t sound, uint32_t* type) override;
    bool Preset_GetFlags(int32_t output, int32_t sound, uint32_t* flags) override;
    bool Preset_GetName(void* reserved, char* buffer, uint32_t size, int32_t output, int32_t sound,
                        uint32_t subType) override;
    bool Preset_GetNameW(wchar_t* buffer, int32_t size, int32_t output, int32_t sound, uint32_t subType) override;
    bool Preset_GetOutputName(char* buffer, uint32_t size, int32_t output) override;
    bool Preset_GetCount(uint32_t* outputs, uint32_t* sounds) override;

    bool RegisterChangeNotification(uint32_t reserved, KorvaFXParameterCallback callback, void* context) override;
    bool Preset_RegisterChangeNotification(KorvaFXPresetCallback callback, void* context) override;

private:
    /// How a batch of changes was begun, and so how it must be ended.
    enum class Smoothing
    {
        ByProcessor,
        ByBypass
    };

    /// One of the two events that all clients of a type and its processor share.
    template <typename Callback>
    struct ChangeNotification
    {
        void Signal() const { SetEvent(event.get()); }

        KernelHandle event;
        KernelHandle thread;
        Callback callback = nullptr;
        void* context = nullptr;
    };

    // InstanceSetup.cpp
    void RegisterEndpoints() const;
    void OpenStore(uint32_t stream);
    REGSAM GetRegistryViewFlag() const;
    bool ConnectModule();

    // ControlUltoAudioAPO.cpp
    bool IsHeldByBypass(uint32_t id) const;
    bool SetParametersArrayEx(std::vector<IPCParameterItem> items, bool notify);
    void QueryFeatures();
    void BeginSmoothing(int32_t mode);
    bool EndSmoothing(uint32_t phase, int32_t mode);

    // Properties.cpp
    bool EnsureRuntimeDataOpen();

    // ActivePreset.cpp
    void ReadActiveModes();
    void WriteActiveOutput(int32_t output);
    void WriteActiveSound(int32_t sound);
    /// These three go by the active modes as they were last read. The first takes only `MODE_ACTIVE` for the active
    /// mode, the second every negative one, and the third expands `MODE_ALL` too.
    PresetAddress ResolveActive(int32_t output, int32_t sound) const;
    PresetAddress ResolveNegative(int32_t output, int32_t sound) const;
    std::vector<PresetAddress> ResolveAll(int32_t output, int32_t sound);
    bool Activate(PresetAddress address);
    /// Makes the sound mode the one of its output, and the active one if that output is active.
    void ChooseSoundMode(PresetAddress address);
    CUltoAudioPreset MergeActiveSubPresets(const CUltoAudioRegistryPreset& modeKey) const;
    void ApplyActivePreset(const CUltoAudioRegistryPreset& modeKey, bool force);
    /// Without `force`, the values that the current settings hold already are not written or sent again.
    void CopyPreset(const CUltoAudioRegistryPreset& source, CUltoAudioRegistryPreset& target,
                    const CUltoAudioPreset& overriding, bool force);

    // UserPresets.cpp
    /// Null for an address without a key. The key lasts until `ReleasePresetKeys`.
    CUltoAudioRegistryPreset* OpenPresetKey(PresetAddress address, bool create = false);
    /// A negative mode stands for the one that is active now.
    CUltoAudioRegistryPreset* OpenPresetKeyOrActive(PresetAddress address);
    void ReleasePresetKeys() { m_modeKeys.clear(); }
    /// Nothing for a key that has no type yet.
    static std::optional<uint32_t> ReadType(const CUltoAudioRegistryPreset& modeKey);
    static void WriteDefaultType(CUltoAudioRegistryPreset& modeKey, uint32_t type);

    // DefaultPresets.cpp
    /// While the set is empty this reads it anew, which ends the life of the presets in it.
    void LoadDefaultPresets();
    const CUltoAudioPreset* FindDefaultPreset(PresetAddress address, uint32_t subType = SUBTYPE_BASE);
    int32_t GetDefaultSoundMode(int32_t output);
    bool StoreDefaultBlob(ByteView blob, std::string_view name) const;
    void PrepareModeKeys(const CUltoAudioPresetSet& presets);

    // Notifications.cpp
    void CreateChangeEvents();
    void SignalBothChanges() const;
    bool StartWatching(KernelHandle& thread, LPTHREAD_START_ROUTINE entry);
    void StopWatching();
    static DWORD WINAPI PresetChangeThreadProc(void* instance);
    static DWORD WINAPI ParameterChangeThreadProc(void* instance);
    void Watch(HANDLE event, UINT message) const;
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    EAPOType m_type;
    uint32_t m_flags = 0;
    /// What follows the ";" of the name: an endpoint id, a stream number or a module's path.
    std::string m_spec;
    std::string m_extra;

    std::string m_channelName;
    CExternalComm m_channel;
    CAPORuntimeData m_runtimeData;
    /// 0 until the processor has reported some.
    uint32_t m_features = 0;
    std::queue<Smoothing> m_smoothingQueue;
    bool m_bypassActive = false;
    /// What the bypass parameter gets when the bypass ends.
    double m_savedBypassValue = 0.0;

    /// A type that lacks one of these keys has an empty path for it.
    std::string m_defaultPresetsPath;
    std::string m_userPresetsPath;
    CUltoAudioRegistryPreset m_current;
    PresetAddress m_active;
    CParamMap m_paramMap;
    CUltoAudioPresetSet m_defaults;
    /// Each points at its base preset in `m_defaults`.
    std::map<PresetAddress, CUltoAudioRegistryPreset> m_modeKeys;

    ChangeNotification<KorvaFXPresetCallback> m_presetChange;
    ChangeNotification<KorvaFXParameterCallback> m_parameterChange;
    /// This object's own, so that no other client can take the signal away from its threads.
    KernelHandle m_stopEvent;
};

/// Hands a value to the caller of the control API. False, with the destination untouched, when either is missing.
template <typename Value, typename Destination>
bool Deliver(const std::optional<Value>& value, Destination* destination)
{
    if (!value || !destination)
        return false;
    *destination = static_cast<Destination>(*value);
    return true;
}
