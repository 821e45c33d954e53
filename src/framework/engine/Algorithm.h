#pragma once

#include "framework/engine/AlgorithmListener.h"
#include "framework/engine/KorvaInfo.h"
#include "framework/engine/MeterManager.h"
#include "framework/engine/MidiEvent.h"
#include "framework/engine/PluginInstance.h"
#include "framework/engine/ProcessBuffers.h"
#include "framework/engine/ProcessCode.h"
#include "framework/engine/SavedState.h"
#include "framework/parameters/ParamList.h"
#include "framework/resources/ResContainer.h"
#include "framework/values/Mutex.h"
#include "framework/values/Path.h"

class CPresetInfo;
class CPresetsManager;
class KCGraphData;

// Records of the host's, which the engine only passes on.
struct LocateInfo;
struct sKorvaTimeCodeType;

/// A folder of further factory presets.
struct KCDynamicFactoryPreset
{
    kvFM::KCStPath directory;
    std::string groupName;
};

enum class EQueryPresetFilter
{
    MayLoad
};

enum class EReplyFromPresetFilter
{
    Accept = 0,
    Reject = 1
};

// Where a plug-in keeps its descriptions.
inline constexpr KCFourCC ALGORITHM_RESOURCE("XALG");
inline constexpr KCFourCC PARAMETERS_RESOURCE("XPRM");
inline constexpr KCFourCC PRESETS_RESOURCE("XPRS");
inline constexpr KCFourCC LAYOUT_RESOURCE("XGUI");
inline constexpr uint16_t DESCRIPTION_RESOURCE_ID = 1000;

/// The base of every plug-in: it owns the parameters with their two setups, the meters, the process buffers and the
/// presets manager. A plug-in overrides the hooks, whose names end in `Self`.
///
/// A host constructs it, then calls `FinishCreate`, `InitProcessCode` and `InitData`, and `Dispose` before it deletes
/// it. All calls come on the GUI thread, except those that take or release the process lock. An operation on a
/// parameter that does not exist changes nothing.
class cALGORITHM : public CXMLable, public KCMeterManager::Listener
{
public:
    enum class EUndoTypes
    {
        None,
        Preset
    };

    /// Bit numbers of what a plug-in can do.
    enum class Feature
    {
        TempoListener = 1,
        MidiListener = 2,
        MidiBroadcaster = 3,
        TrackInfoListener = 4,
        BeatInfoListener = 5,
        UsesFunctionFromProcess = 6,
        UsesVecLibSetup = 7,
        ProcessesVariableIO = 8
    };

    /// The one chunk. It holds both setups or, on request, only the active one.
    static constexpr KCFourCC STATE_CHUNK{std::string_view("STAT")};

    /// The container must outlive the algorithm.
    cALGORITHM(const KorvaComponentInfo* componentInfo, KTResContainerType* resources);
    ~cALGORITHM() override;

    // Life cycle.

    /// Reads the plug-in's descriptions. After a failure there are no parameters, and `InitData` fails likewise.
    long FinishCreate();
    /// What was wrong with the descriptions, and where.
    const std::string& GetCreateError() const { return m_createError; }
    long InitProcessCode();
    /// Runs `InitDataSelf`; both setups then start from the values that it left in the active one.
    long InitData();
    /// Recomputes everything that follows from the parameters.
    void InitAlg(bool sendToHost);
    void Dispose();

    // Identity and surroundings.

    KCFourCC GetAlgSubType() const { return m_componentInfo.subType; }
    bool IsNative() const { return m_componentInfo.native; }
    const CKorvaInfo* GetKorvaInfo() const { return &m_korvaInfo; }
    KTResContainerType* GetPluginResContainerRef() const { return m_resources; }
    uint16_t GetPresetResourceNumber() const { return DESCRIPTION_RESOURCE_ID; }

    /// Null while there is no GUI.
    CStandardGUI_X* GetGUI() const { return m_gui; }
    void SetGUI(CStandardGUI_X* gui) { m_gui = gui; }

    /// Null for a host that wants no calls.
    long SetExecCallBack(ExecCallBack callBack, long refCon);
    ExecCallBack GetExecCallBack() const { return m_execCallBack; }
    long GetlExecRefCon() const { return m_execRefCon; }

    uint32_t GetUndoLevel() const { return m_undoLevel; }
    void SetUndoLevel(uint32_t level) { m_undoLevel = level; }
    EUndoTypes GetUndoType() const { return m_undoType; }
    void SetUndoType(EUndoTypes type) { m_undoType = type; }

    bool IsTempoListener() const { return m_features.Test(Feature::TempoListener); }
    bool IsMidiListener() const { return m_features.Test(Feature::MidiListener); }
    bool IsMidiBroadcaster() const { return m_features.Test(Feature::MidiBroadcaster); }
    bool IsTrackInfoListener() const { return m_features.Test(Feature::TrackInfoListener); }
    bool IsBeatInfoListener() const { return m_features.Test(Feature::BeatInfoListener); }
    bool IsUsesFunctionFromProcess() const { return m_features.Test(Feature::UsesFunctionFromProcess); }
    bool IsUsesVecLibSetup() const { return m_features.Test(Feature::UsesVecLibSetup); }
    bool CanProcessVarIO() const { return m_features.Test(Feature::ProcessesVariableIO); }

    // Parameters, in the active setup.

    unsigned long GetNumParams() const { return static_cast<unsigned long>(m_params.size()); }
    bool IsParam(unsigned long param) const { return param < m_params.size(); }
    std::vector<sCONTROL_PARAM>* GetParamVector() { return &m_params; }
    /// The parameter must exist.
    sCONTROL_PARAM& GetParam(unsigned long param) { return m_params.at(param); }
    const sCONTROL_PARAM& GetParam(unsigned long param) const { return m_params.at(param); }
    /// Null when no parameter has that name.
    sCONTROL_PARAM* FindParam(std::string_view name);

    double GetParamState(unsigned long param) const;
    double GetParamRealWorld(unsigned long param) const;

    /// Both set the parameter and run `ParamChangedSelf`, even when it is unchanged, disabled or without a scale. A
    /// state is clamped to the scale, a value is taken as it is. The host is not told.
    BUFFER_HEADER* UpdateParamState(unsigned long param, double state);
    BUFFER_HEADER* UpdateParamRealWorld(unsigned long param, double value);

    /// These tell the host of an edit, and do nothing else.
    void Touch(unsigned long param);
    void NotifyParamValue(unsigned long param);
    void Release(unsigned long param);

    /// When the parameter is marked changed, makes it ready to be shown and answers true.
    bool PrepareParamDisplay(unsigned long param);

    KCMeterManager& GetMeterManager() { return m_meterManager; }

    // Setups. Whatever is loaded into the active one reaches `ParamChangedSelf`, for each sound setting that it
    // changes. Other parameters never do, because some of them are buttons.

    EPluginSetup GetActiveSetup() const { return m_activeSetup; }
    /// Answers whether the setup changed. What was disabled stays so, until the plug-in says otherwise.
    bool ChangeActiveSetup(EPluginSetup setup);
    void CopySetup(EPluginSetup from, EPluginSetup to);

    const std::string& GetSetupName(EPluginSetup setup) const { return m_setupNames[setup]; }
    /// `EPluginSetup::None` names both.
    void SetSetupName(std::string_view name, EPluginSetup setup);

    SetupValues GetSetupValues(EPluginSetup setup) const;
    /// Takes the sound settings among the values.
    void LoadSetupValues(std::span<const double> values, EPluginSetup setup);

    size_t GetSetupBufferSize() const { return SavedStateSize(1, m_params.size()); }
    /// The buffer has room for `GetSetupBufferSize` bytes.
    long SaveSetupToBuffer(char* buffer, KCFourCC setupCode) const;
    /// Damaged data changes nothing.
    long LoadSetupFromBuffer(const void* buffer, KCFourCC setupCode, long size);

    // Processing.

    long GetSampleRate() const { return m_sampleRate; }
    /// Only stores the rate, if it is positive.
    void SetSampleRate(long sampleRate);
    long ChangeSampleRate(long sampleRate);

    bool IsProcessActive() const { return m_processActive; }
    long SetProcessActive(long active);
    bool IsBypassed() const { return m_bypassed; }
    void SetBypass(short bypass);

    kvThread::ThreadMutexInited* GetProcessSemaphoreIDPtr() { return &m_processLock; }
    void LockAlg() { m_processLock.obtain(); }
    void UnLockAlg() { m_processLock.release(); }
    bool TryLockAlg() { return m_processLock.try_obtain(); }

    CProcessCodeManager& GetProcessCodeManager() { return m_processCodes; }

    // The sizes are those of the process code's external buffers, from `InitProcessCode` on.
    uint32_t GetCoefsNum() const { return m_coefsCount; }
    uint32_t GetCoefsSize() const { return m_coefsCount * m_wordFormat.size; }
    uint32_t GetStatesNum() const { return m_statesCount; }
    uint32_t GetStatesSize() const { return m_statesCount * m_wordFormat.size; }
    CoefWriter GetCoefWriter() const { return m_wordFormat.write; }

    /// The `target` of every buffer.
    uint32_t GetBufferTarget() const { return static_cast<uint32_t>(m_execRefCon); }
    /// The states lie behind the coefficients.
    uint32_t GetStatesAddress() const { return m_coefsCount; }
    /// An empty block when the process code has no such buffer.
    ExternalBuffer GetExternalBuffer(size_t index) const;

    /// A buffer of `count` zero words, or null for none. The algorithm owns one buffer of each type, and uses it again.
    BUFFER_HEADER* NewBuffer(uint32_t type, uint32_t target, uint32_t offset, uint32_t address, uint32_t count,
                             uint32_t memorySpace);
    /// Hangs the second chain on the end of the first. Either may be null.
    static BUFFER_HEADER* ChainBufs(BUFFER_HEADER* first, BUFFER_HEADER* second);
    /// Hands a chain, if there is one, to the host.
    void SendBuffers(BUFFER_HEADER* buffers);

    /// Writes `GetStatesSize` bytes; false without a buffer.
    bool GetInitialStates(char* buffer) const;
    /// Writes `GetCoefsSize` bytes.
    long GetDSPCoefs(char* buffer);
    void UpdateDSPCoefs(bool sendToHost);

    void PreScanData(char* data, long size, long position, char* first, char* second, char* third, char* fourth);
    long TransportChange(bool playing, bool recording, long start, long end);
    long ReceiveMessage(char* message, KCFourCC type);
    long MidiProcessInput(kvMIDI::KorvaMidiEvent& event);

    // The engine has no ports, and carries no process code to other processors.
    long GetIOPortStatus(long /*direction*/, unsigned long /*port*/, long* /*status*/) const
    {
        return KT_NOT_SUPPORTED;
    }
    long SetIOPortStatus(long /*direction*/, unsigned long /*port*/, long /*status*/) { return KT_NOT_SUPPORTED; }
    long GetTRProcessSize(ProcessorType, EOSType) const { return 0; }
    long RetrieveTRProcessCode(ProcessorType, EOSType, char* /*code*/) const { return KT_NO_PROCESS_CODE; }

    // What a plug-in may override.

    /// Reads and writes a `cALGORITHM` element.
    void ReadFromXML(const kvXML::CXMLElement* element) override;
    kvXML::CXMLElement* WriteToXML(kvXML::CXMLElement* parent) const override;

    virtual KCAlgorithmBroadcaster* Broadcaster() { return &m_broadcaster; }

    /// Goes through `TranslateTextToRealWorld`.
    virtual ETranslateTextRetType TranslateTextToState(unsigned long param, const std::string& text, double& state);
    /// The value of the state that a typed text means.
    virtual ETranslateTextRetType TranslateTextToRealWorld(unsigned long param, const std::string& text, double& value);
    /// Activates that setup or, for `EPluginSetup::None`, the other one. Answers the active setup.
    virtual EPluginSetup ToggleActiveSetup(EPluginSetup setup);

    virtual void SetBypassSelf() {}
    virtual void SetBypassCoefsSelf() {}
    virtual long MidiProcessInputSelf(kvMIDI::KorvaMidiEvent& /*event*/, bool& /*handled*/) { return KT_OK; }
    virtual long TransportChangeSelf(bool, bool, long, long) { return KT_NOT_SUPPORTED; }
    virtual void CopySetupSelf(long /*from*/, long /*to*/) {}
    virtual void FinishCreateSelf() {}
    virtual long ChangeSampleRateSelf() { return KT_OK; }
    virtual long InitDataSelf() { return KT_OK; }
    virtual void InitProcessCodeSelf() {}
    virtual void ActivatePluginSpecificToolBarSelf(std::string& /*name*/) {}
    virtual long ReceiveMessageSelf(char* /*message*/, KCFourCC /*type*/) { return KT_OK; }
    virtual void ChangeStreamOutInSizeSelf(long* /*size*/) {}
    virtual void PreScanSelf(char*, long, long, char*, char*, char*, char*) {}
    virtual void SetTimeCodeDataSelf(sKorvaTimeCodeType* /*timeCode*/) {}
    virtual void SetTrimModeRatioSelf(double /*ratio*/) {}
    virtual void SetTempoSelf() {}

    /// Answers the buffers that carry the change to the process code.
    virtual BUFFER_HEADER* ParamChangedSelf(unsigned long /*param*/) { return nullptr; }
    virtual long RecalcAllBandsSelf() { return KT_OK; }
    virtual BUFFER_HEADER* BuildDSPBuffersSelf() { return nullptr; }
    /// Marks the parameter shown, as an override must too.
    virtual long PrepareParamDisplaySelf(unsigned long param);
    virtual long ReturnTrueSelf() { return true; }
    virtual BUFFER_HEADER* DragParamSelf(unsigned long /*param*/, double /*delta*/) { return nullptr; }

    /// The text that a state would have.
    virtual std::string& TranslateParam(unsigned long param, double state, std::string& text);
    virtual long GetParamNumStates(unsigned long param);

    // A plug-in adds its own functions and classes to these maps, under the names that its descriptions use.
    virtual long PrepareMouseDeltaFunctionsMapSelf(std::map<std::string, double (*)(double)>&) { return KT_OK; }
    virtual long PrepareScaleFunctionsMapSelf(std::map<std::string, sUserScaleFunctions>&) { return KT_OK; }
    virtual long PrepareDrawClassFactoryMapSelf(std::map<std::string, KCGraphData* (*)()>&) { return KT_OK; }
    virtual long PrepareDisplayFunctionsMapSelf(std::map<std::string, DisplayFunction>&) { return KT_OK; }
    virtual long PrepareParamExtensionFactoryMapSelf(std::map<std::string, ParamExtensionFactory>&) { return KT_OK; }

    virtual void DisposeSelf() {}
    /// Fits the process-code descriptions to the plug-in's variant. It runs once.
    virtual void ScaleExternalBuffersSelf() {}
    virtual bool GetDefaultProcessorForComponentSelf(SProcessorSpec& processor);

    /// Reads a meter word from the processor's state, leaving the reset value in its place. The engine runs no process
    /// code, so all that it can find there is the reset value.
    virtual long ReadVU(long /*offset*/, short /*reset*/, long resetValue) { return resetValue; }
    virtual double ReadVU(long /*offset*/, short /*reset*/, double resetValue) { return resetValue; }
    /// May alter a reading before the meter takes it.
    virtual void ReadMeterSelf(unsigned long /*param*/, KCParamExtensionMeter* /*meter*/, double& /*value*/) {}
    /// Writes the external buffers' places and sizes to the debugger output.
    virtual void DumpAllExternals();

    /// Null unless the plug-in has made one.
    virtual CPresetsManager* GetPresetsManager() { return m_presetsManager.get(); }
    /// Rejects the presets of other algorithms, and leaves the rest to the hook.
    virtual EReplyFromPresetFilter QueryPresetFilter(EQueryPresetFilter query, std::string* reason, CPresetInfo* preset,
                                                     long argument);
    virtual EReplyFromPresetFilter QueryPresetFilterSelf(EQueryPresetFilter, std::string*, CPresetInfo*, long)
    {
        return EReplyFromPresetFilter::Accept;
    }
    virtual long GetPluginDynamicFactoryPresetsDirectories(std::vector<KCDynamicFactoryPreset>&) { return KT_FAILED; }
    virtual long LoadFromPresetSelf(kvXML::CXMLElement& /*pluginSpecific*/, EPluginSetup) { return KT_OK; }
    virtual long LoadFromPresetSelf(CPresetInfo* /*preset*/, EPluginSetup) { return KT_OK; }
    virtual long SaveToPresetSelf(kvXML::CXMLElement& /*pluginSpecific*/, EPluginSetup) { return KT_OK; }
    virtual long SaveToPresetSelf(CPresetInfo* /*preset*/, EPluginSetup) { return KT_OK; }

    virtual unsigned long GetNumChunks() { return 1; }
    /// Damaged data changes nothing.
    virtual long SetChunk(unsigned id, const char* data, unsigned long size);
    virtual long GetChunk(unsigned id, std::string& data, bool activeSetupOnly);
    virtual long GetIndexedChunkID(unsigned long index, KCFourCC& id);
    virtual long GetChunkSize(unsigned id, bool activeSetupOnly, unsigned long& size);

    virtual void GetMidiPortName(std::string& name) { name.clear(); }
    virtual void DoIdle(short visible);

    /// The caller owns the GUI.
    virtual CStandardGUI_X* CreateStandardGUI(KTResContainerType* resources);
    virtual long DefaultGUIFinishCreateSelf(CStandardGUI_X* /*gui*/) { return KT_OK; }
    virtual long SetProcessActiveSelf(long /*active*/) { return KT_OK; }
    virtual long InitDefaultGUISelf(CStandardGUI_X* /*gui*/) { return KT_OK; }
    virtual long DestroyDefaultGUISelf(CStandardGUI_X* /*gui*/) { return KT_OK; }
    /// Is asked for each class of control that the framework does not know. The GUI owns the control.
    virtual cControl_X* CreateSpecificControls(CStandardGUI_X* /*gui*/, std::string& /*className*/) { return nullptr; }

    /// Places the process code on a processor.
    virtual long Locate(LocateInfo*, long*, long*) { return KT_NO_PROCESS_CODE; }
    virtual long GetSessionChunk(std::string& /*data*/, bool /*activeSetupOnly*/) { return KT_OK; }
    virtual long SetSessionChunk(char* /*data*/) { return KT_OK; }
    virtual long DisplayMessageSelf(const std::string& /*message*/) { return KT_OK; }
    virtual void ClearTextSelf(std::string& text) { text.clear(); }

    /// Makes the meter's level, in decibels, the value of its parameter.
    void UpdateMeterDisplay(unsigned long param, KCParamExtensionMeter* meter) override;

protected:
    void SetFeature(Feature feature, bool on = true) { m_features.Set(feature, on); }

    std::unique_ptr<CPresetsManager> m_presetsManager;

private:
    long ReadDescriptions();
    long FailToCreate(long status, std::string error);

    BUFFER_HEADER* ParamChanged(sCONTROL_PARAM& param);
    void TellHost(ExecMessage message, unsigned long param);

    SavedState SaveState(std::span<const EPluginSetup> setups) const;
    std::optional<SavedState> DecodeOwnState(ByteView bytes) const;
    void RestoreSetup(const SavedSetup& saved, EPluginSetup setup);

    KorvaComponentInfo m_componentInfo;
    KTResContainerType* m_resources;
    CKorvaInfo m_korvaInfo;
    TBitVector<uint32_t> m_features;
    uint32_t m_undoLevel = 0;
    EUndoTypes m_undoType = EUndoTypes::Preset;
    long m_createStatus = KT_INSTANCE_NOT_CREATED;
    std::string m_createError;

    ExecCallBack m_execCallBack = nullptr;
    long m_execRefCon = 0;
    CStandardGUI_X* m_gui = nullptr;
    KCAlgorithmBroadcaster m_broadcaster;

    std::vector<sCONTROL_PARAM> m_params;
    EPluginSetup m_activeSetup = EPluginSetup::A;
    PerSetup<std::string> m_setupNames;
    KCMeterManager m_meterManager{*this};

    /// Holds until the host gives its own.
    long m_sampleRate = 48000;
    bool m_processActive = false;
    bool m_bypassed = false;
    kvThread::ThreadMutexInited m_processLock;
    CProcessCodeManager m_processCodes;
    bool m_processCodeReady = false;
    WordFormat m_wordFormat;
    uint32_t m_coefsCount = 0;
    uint32_t m_statesCount = 0;
    std::vector<ExternalBuffer> m_externalBuffers;
    std::map<uint32_t, BUFFER_HEADER> m_buffers;
};
