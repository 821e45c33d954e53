#pragma once

#include "channel/MeterIPC.h"
#include "endpoints/AudioProperties.h"
#include "endpoints/SystemVolumeControl.h"
#include "plugin/core/ApoParamIdMap.h"
#include "plugin/core/Balance.h"
#include "plugin/core/PanelLabels.h"
#include "plugin/equaliser/Equaliser.h"
#include "plugin/gui/CustomTooltip.h"
#include "plugin/gui/DraggableClient.h"
#include "plugin/gui/MyGUI.h"

#include <atomic>

/// The plug-in object: one for each instance. It keeps the panel's parameters in step with the processor, the endpoint
/// and the system volume, to which it connects when its window is first activated.
///
/// It belongs to the thread that creates it, on which it holds a COM apartment open. Only `OnVolumeChanged` may be
/// called on another.
class CUltoAudioOnIAlg final : public cALGORITHM,
                               public CPropChangeEvent,
                               public CVolumeNotification,
                               public CPanelOwner
{
public:
    CUltoAudioOnIAlg(const KorvaComponentInfo* componentInfo, KTResContainerType* resources);
    ~CUltoAudioOnIAlg() override;

    long InitDataSelf() override;
    void DisposeSelf() override;
    /// Null unless this is the full edition.
    CPresetsManager* GetPresetsManager() override;

    CStandardGUI_X* CreateStandardGUI(KTResContainerType* resources) override;
    cControl_X* CreateSpecificControls(CStandardGUI_X* gui, std::string& className) override;
    long DestroyDefaultGUISelf(CStandardGUI_X* gui) override;

    BUFFER_HEADER* ParamChangedSelf(unsigned long param) override;
    long PrepareParamDisplaySelf(unsigned long param) override;
    long RecalcAllBandsSelf() override;
    long ChangeSampleRateSelf() override;
    ETranslateTextRetType TranslateTextToRealWorld(unsigned long param, const std::string& text,
                                                   double& value) override;

    BUFFER_HEADER* BuildDSPBuffersSelf() override;
    void ScaleExternalBuffersSelf() override;

    void DoIdle(short visible) override;
    void ReadMeters(std::span<const KCMeterManager::sMeter> meters, bool reset) override;
    /// Shows the system's volume and balance; from another thread, has the next idle call do so.
    void OnVolumeChanged() override;

    void InitOnFirstActivation() override;
    bool IsDragThroughControl(const cControl_X& control) const override;
    void SetSliderTooltipShown(bool shown) override { m_bSliderTooltipShown = shown; }
    bool SetOutputModeSize(uint32_t size) override;
    void ResetAllPresets() override;

private:
    // UltoAudioOnIAlg.cpp. The parameters are those of the active setup.
    CMyGUI* GetPanel() const { return static_cast<CMyGUI*>(GetGUI()); }
    HMODULE GetResourceModule() const { return GetPluginResContainerRef()->GetModule(); }
    EqContext GetEqContext();
    void ShowValue(uint32_t param, double value);
    /// Shows the chosen parameter of a group as on, and the others as off.
    void ShowChoice(std::span<const PanelParameter> group, std::optional<uint32_t> chosen);
    void SetParamEnabled(uint32_t param, bool enabled);

    // DataSetup.cpp
    void InstallResetValues(const CPresetsManager& presets);
    void WidenBandScales();

    // Activation.cpp
    void ShowLauncher();
    void FindEndpoint();
    void ConnectSystemVolume();
    void ReadProcessor();

    // HostWindows.cpp
    HWND GetPluginWindow() const;
    HWND GetParentWindow() const;
    HWND GetTopLevelWindow() const;
    bool IsPanelVisible() const { return IsWindowVisible(GetPluginWindow()); }
    void AttachDraggableClients();
    void DetachDraggableClients();
    void ShowCollapseState();
    void StartStatusTimer();
    void StopStatusTimer();
    static void CALLBACK StatusTimerProc(HWND window, UINT message, UINT_PTR id, DWORD time);
    void OnStatusTimer();

    // Forwarding.cpp
    void ApplyPanelEffect(uint32_t param);
    void UpdateBandOfParam(uint32_t param);
    void ForwardParamToProcessor(uint32_t param);
    /// Answers whether the processor may now have other values than the panel.
    bool CarryOut(uint32_t param, double value);
    void SyncAllParamsFromProcessor(bool defaults);
    bool SyncParamFromProcessor(uint32_t id, uint32_t param, bool defaults, const ParamValues& preset);
    void SyncFeatureToggles();

    // Modes.cpp
    /// While it is, the panel neither edits the active preset nor reads it back.
    bool IsPresetBypassed() const { return IsBypassedType(m_activePresetType); }
    void ReadActivePresetType(PresetAddress address = ActivePreset);
    void BuildSoundModeMap();
    void LoadPresetTypes();
    bool ChooseSoundMode(uint32_t param);
    bool SetSoundMode(uint32_t param, bool bypassed);
    void ShowOutputSize(int32_t output);
    void AnnounceOutputMode(int32_t output);
    void SetMasterActive(bool active);
    void PollActivePreset();
    void RevertPresetToDefault();
    void ConfirmResetSettings();

    // Status.cpp
    void UpdateStatus();
    /// Also settles `m_notSupported`.
    void ShowStatusTexts(std::string presetName);
    bool IsParamAvailable(uint32_t param, int32_t output) const;
    void ShowGroupMember(uint32_t param);
    void EnableEffectControls(bool on, int32_t output);

    // Levels.cpp
    bool OpenMeterBlock();
    void ResetMeterPeaks();
    double ReadOutputGain() const;
    double ReadMeter(const KCMeterManager::sMeter& record, bool reset);
    ChannelLevels ReadChannelLevels() const;
    void ShowSystemBalance();
    void SetSystemBalance(int balance);

    /// First, so that it is left after every COM object has been released.
    ComApartment m_com;
    const DWORD m_guiThread = GetCurrentThreadId();
    const CEdition m_edition;
    const UINT m_outputModeMessage;
    CEqualiser m_equaliser;
    bool m_activated = false;

    CProcessorLink m_processor;
    ApoParamIdMap m_apoParamIds;
    CSoundModeMap m_soundModes;
    /// The active preset as the panel shows it.
    PresetAddress m_activePreset = ActivePreset;
    uint32_t m_activePresetType = 0;

    CPanelLabels m_labels{*this, m_edition, m_processor, m_soundModes};
    /// One for the plug-in's window, and one for the top-level window.
    std::array<CDraggableClient, 2> m_draggableClients;
    bool m_windowVisible = false;
    /// The message that the next idle call posts to the top-level window.
    std::optional<UINT> m_windowRequest;
    /// Null while the status timer is not running.
    HWND m_timerWindow = nullptr;

    std::string m_endpointId;
    CAudioProperties m_audioProperties;
    // The endpoint as the status shows it.
    WAVEFORMATEXTENSIBLE m_shownFormat{};
    bool m_effectsDisabled = false;
    bool m_notSupported = false;
    /// What the user set `PARAM_ULTOAUDIO_ACTIVE` to, which shows as off while nothing is supported.
    double m_masterValue = 0;
    /// Set when the panel shows an unsupported endpoint in a tooltip, not in a label.
    std::optional<std::wstring> m_statusTooltipText;
    CCustomTooltip m_statusTooltip;

    CMeterIPC m_meterBlock;
    uint32_t m_meterIndex = 0;
    bool m_meterBlockUnavailable = false;
    DWORD m_lastReopenAttempt = 0;
    DWORD m_lastMeterReading = GetTickCount();

    CBalance m_balance;
    bool m_bSliderTooltipShown = false;
    std::atomic<bool> m_volumeChanged = false;
    CSystemVolumeControl m_systemVolume;
};
