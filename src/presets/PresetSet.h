#pragma once

#include "catalog/APOType.h"
#include "presets/Preset.h"
#include "presets/checker/RuleArguments.h"

#include <map>
#include <memory>
#include <set>

inline constexpr uint32_t PRODUCT_TYPE_RENDER = 0;
inline constexpr uint32_t PRODUCT_TYPE_VOICE = 3;

/// Every registry value whose name starts with this holds a blob of default presets.
inline constexpr std::string_view DefaultPresetValue = "DefaultPreset";

struct SPresetSetVersion
{
    uint8_t nMajor;
    uint8_t nMinor;
    uint8_t nRevision;

    bool operator==(const SPresetSetVersion&) const = default;
};

using ModeSet = std::set<int32_t>;
/// The sound modes of each output mode.
using ModeMap = std::map<int32_t, ModeSet>;

/// The kinds of `CopyToClipboard`. Each has a registered format of its own, and all three carry the whole set.
inline constexpr uint32_t CLIPBOARD_PARAMETERS = 1;
inline constexpr uint32_t CLIPBOARD_PRESETS = 2;
inline constexpr uint32_t CLIPBOARD_OUTPUT_MODES = 3;

/// What an HWND points to.
struct HWND__;

class CUltoAudioPresetSet;
using PresetSetList = std::vector<std::unique_ptr<CUltoAudioPresetSet>>;

/// All presets of one product, in the order they were added, with the product's header and output-mode names.
///
/// The set owns its presets. A pointer or reference to one lasts until it is removed, or the set is cleared, assigned
/// to or destroyed. Every search takes the first match and gives null without one. One thread at a time may use a set.
class CUltoAudioPresetSet
{
public:
    CUltoAudioPresetSet() { RegisterClipboardFormats(); }
    /// A copy takes everything but the title.
    CUltoAudioPresetSet(const CUltoAudioPresetSet& other);
    CUltoAudioPresetSet& operator=(const CUltoAudioPresetSet& other);
    virtual ~CUltoAudioPresetSet() = default;

    size_t GetPresetCount() const { return m_Presets.size(); }
    const CUltoAudioPreset* GetPreset(size_t index) const;
    CUltoAudioPreset* GetPreset(size_t index);
    /// The position of that very object.
    std::optional<size_t> IndexOf(const CUltoAudioPreset* preset) const;

    /// The sub-type mask is compared whole.
    const CUltoAudioPreset* Find(int32_t output, int32_t sound, uint32_t subType = SUBTYPE_BASE) const;
    CUltoAudioPreset* Find(int32_t output, int32_t sound, uint32_t subType = SUBTYPE_BASE);

    /// Finds a preset of any sub-type. A new one is named after the source, without its folder and extension.
    CUltoAudioPreset& FindOrCreate(int32_t output, int32_t sound, std::string_view source = {});
    CUltoAudioPreset& FindOrCreateByName(std::string_view name);

    /// The presets of the address whose sub-type shares a bit with the mask.
    std::vector<const CUltoAudioPreset*> CollectBySubType(int32_t output, int32_t sound, uint32_t mask) const;

    /// The sub-type bits of all default presets of the address.
    uint32_t GetDefaultSubType(int32_t output, int32_t sound) const;

    /// Merges into the target, in order, the address's sub-presets whose bits are all set in the active mask.
    void ApplySubPresets(int32_t output, int32_t sound, uint32_t activeMask, CUltoAudioPreset& target) const;

    /// Gives the position of the copy.
    size_t AddPresetCopy(const CUltoAudioPreset& preset);
    /// Takes only the presets of the other set.
    void AppendCopies(const CUltoAudioPresetSet& other);
    /// Takes only the name, the product header and the output modes of the other set.
    void CopyDescription(const CUltoAudioPresetSet& other);
    bool RemovePreset(size_t index);

    /// Sorts the parameters of every preset.
    void SortByID();

    /// Empties everything but the title.
    void Clear();
    /// True when no preset holds a parameter or a chunk.
    bool IsEmpty() const;

    void SetVersion(uint8_t major, uint8_t minor, uint8_t revision);
    SPresetSetVersion GetVersion() const { return {m_nMajor, m_nMinor, m_nRevision}; }

    /// The modes that an argument addresses: a mode of 0 or more itself, MODE_ALL every mode that has a preset, and any
    /// other value none.
    ModeSet GetOutputModes(int32_t mode) const;
    ModeSet GetSoundModes(int32_t output, int32_t mode) const;
    ModeMap BuildModeMap() const;

    /// Compares the presets, in order, and nothing else.
    bool operator==(const CUltoAudioPresetSet& other) const;

    /// The flat blob holds only what a processor needs: each preset's modes, parameters and chunks.
    /// Both writers give nothing when an id, a count, a size or a text does not fit its field.
    std::optional<Bytes> WriteSVUXBlob() const;
    /// Adds each record to the preset that `FindOrCreate` gives for its modes and the source. Data of another format
    /// leaves the set as it is; a damaged record leaves the records before it. False too when the set ends up empty.
    bool ReadSVUXBlob(ByteView data, std::string_view source, bool clear);

    /// The sectioned blob holds the whole set, but for the title and the presets' plug-in names and sources.
    std::optional<Bytes> WriteBPAUBlob() const;
    /// Clears, when asked to, before it looks at the data. Damage leaves the whole presets that came before it.
    bool ReadBPAUBlob(ByteView data, bool clear);

    /// Replaces the presets by those of one of the framework's preset documents; a failure leaves them. The calling
    /// thread must have entered COM. Like the other text readers, it stops at a NUL but needs none.
    bool ReadXml(std::string_view text, std::string_view source);

    /// A codec vendor's driver setup file. Both clear first, and neither leaves an error text.
    bool ReadSarvoInf(std::string_view text);
    bool ReadGemmitInf(std::string_view text);

    /// Replaces the set by data of any of the five formats above, each preset sorted by id. A failure empties it.
    bool Parse(ByteView data, std::string_view source);

    /// Appends a set for each default-preset value of a registry export, then one for all its parameter values, with a
    /// preset for each key. False when there was none.
    static bool ParseRegText(std::string_view text, PresetSetList& sets);
    /// Null unless `Parse` finds a preset in the blob.
    static std::unique_ptr<CUltoAudioPresetSet> CreateFromHexBlob(ByteView blob, std::string_view title);
    /// Appends the sets of a registry export, or else the one that `Parse` finds.
    static bool ImportText(std::string_view source, ByteView data, PresetSetList& sets);

    /// A table of the base presets and of the sub-presets that share a bit with the filter. It ends with a NUL.
    Bytes WriteCsv(uint32_t filter) const;

    /// `Parse` and `ImportText` for a file.
    bool LoadFile(const std::string& path);
    static bool LoadRegFile(const std::string& path, PresetSetList& sets);

    /// A failed save leaves an existing file as it was.
    bool SaveSVUXFile(const std::string& path) const;
    bool SaveBPAUFile(const std::string& path) const;
    bool SaveCsvFile(const std::string& path, uint32_t filter) const;

    /// Replaces the set by the presets of all default-preset values of a key below HKEY_LOCAL_MACHINE, with the last
    /// value's name, header and output modes. A value that does not parse makes the result false, but the others are
    /// still loaded; when there are none, the set keeps what it held.
    bool LoadRegistryKey(const std::string& keyPath);
    /// `Parse` for one such value. One that cannot be read leaves the set as it is.
    bool LoadDefaultPresetValue(const std::string& keyPath, std::string_view suffix);
    /// The same two for the key of an APO index: see "presets/transports/ApoIndex.h".
    bool LoadDefaultPresets(uint32_t index);
    bool LoadDefaultPresetValueOfIndex(uint32_t index, std::string_view suffix);
    /// Nothing for a type that has no product key.
    static std::optional<std::vector<std::string>> ListDefaultPresetSuffixes(EAPOType type);

    /// Makes the set the default presets of that APO index. It is part of the `control` library.
    bool SaveDefaultToApo(uint32_t index) const;

    /// Also zeroes the product header.
    void RegisterClipboardFormats();
    /// A number that is no kind is taken for a format's id.
    uint32_t GetClipboardFormat(uint32_t kind) const;
    /// The format of the first kind that is on the clipboard, else CF_UNICODETEXT, else 0.
    uint32_t GetAvailableClipboardFormat() const;
    /// Replaces the clipboard's contents by the sectioned blob.
    bool CopyToClipboard(HWND__* owner, uint32_t kind) const;
    /// `ReadBPAUBlob` and `ImportText` for the available format. Text arrives in the ANSI code page.
    bool PasteBinary(HWND__* owner);
    bool PasteText(HWND__* owner, PresetSetList& sets) const;

    // The checker's product profiles. Each runs all of its rules and gives a report with a line, ended by "\r\n", for
    // every failure; an empty report means that the set passed. Whatever is not const sorts the parameters of the
    // presets that it compares, and changes nothing else.

    /// Version 3 with three sound modes for the internal speakers, and one preset for each other output.
    std::string CheckUltoAudio3Named() const;
    /// No set passes these two: they want UAAP_BYPASS_ALL in every preset, and leave no room for it among the seven
    /// parameters of a VolumeOff sub-preset. The sound-mode sets 3 and 4 have the alternative names.
    std::string CheckUltoAudio3x() const;
    std::string CheckUltoAudio3(uint32_t soundModeSet) const;
    std::string CheckUltoAudio4x();
    /// Lets any sound mode be the default, and wants the all-off sub-presets to turn the upmix off.
    std::string CheckUltoAudio4xB();
    std::string CheckUltoVoicePro1() const;
    std::string CheckUltoVoicePro2();
    std::string CheckUltoVoiceProVideo();

    // The render product's rules that give a report of their own.

    /// Unless a preset is in discrete mode, its equaliser's active bands have to be the same left and right.
    std::string CheckNonDiscreteEq() const;
    /// All seven output modes have to be complete, with valid sub-presets, and no preset may mute or bypass.
    std::string CheckOutputModes(int32_t soundModeCount, int32_t subTypeCount) const;
    /// The internal speakers' sound modes have to bear the five names, in any order and letter case.
    std::string CheckSoundModeNames(bool alternativeNames) const;

    // The rules that add to a report. A result says that no line was added. For selectors, see `CPresetSelector`.

    bool CheckVoiceProductType(std::string& report) const;
    bool CheckVersion(std::string& report, uint32_t major, std::optional<uint32_t> minor) const;
    /// The first four sub-presets of two output modes with three sound modes each.
    bool CheckAllPresetsExist(std::string& report) const;
    bool CheckPresetName(std::string& report, std::string_view selector, const char* name) const;
    bool CheckDefaultFlag(std::string& report, std::string_view selector, DefaultFlag flag) const;
    void CheckOneDefaultPerOutput(std::string& report) const;
    /// Output mode 0's sub-presets of masks 4, 8 and 16 have to hold three parameters.
    bool CheckExactParamCount(std::string& report) const;
    void CheckParamOnSelection(std::string& report, std::string_view selector, Presence presence, uint32_t id,
                               double value) const;
    void CheckParamTableOnSelection(std::string& report, std::string_view selector,
                                    std::span<const SParamRule> table) const;
    bool CheckModeCounts(std::string& report, const SModeCountRule& rule) const;
    /// Compares each selected preset with the first.
    bool CheckParamListsMatch(std::string& report, std::string_view selector, const SParamListComparison& comparison);
    /// The listed values of a sub-preset have to be its base preset's minus the offset, to six decimals.
    void CheckSubPresetValuesAgainstBase(std::string& report, std::string_view selector, double offset);
    /// Bounds the base preset's gate where the normal leveller is the default.
    void CheckBaseMinimumWhenSubPresetDefault(std::string& report, double minimum);
    /// The leveller's sub-presets have to hold its switch and the output trim.
    void CheckPresetsContainListedParams(std::string& report);
    /// The leveller's sub-presets of one address have to hold the same parameters.
    void CheckSubPresetParamSetsMatch(std::string& report);
    /// Fixes the base preset's volume switch where the VolumeOff sub-preset has that flag; a missing one's is clear.
    void CheckBaseValueBySubPresetDefault(std::string& report, double expected, DefaultFlag when);
    /// A default leveller sub-preset must change nothing of its base preset.
    void CheckDefaultSubPresetMatchesBase(std::string& report);
    /// Where the base preset has the leveller off, the sub-preset that turns it off has to be a default.
    void CheckSubPresetDefaultWhenBaseOff(std::string& report);

    std::string m_strName;

    // The product header.
    uint32_t m_nProductType = PRODUCT_TYPE_RENDER;
    uint8_t m_nHeaderByte = 0;
    uint8_t m_nMajor = 0;
    uint8_t m_nMinor = 0;
    uint8_t m_nRevision = 0;
    uint16_t m_wHeaderWord = 0;

    std::vector<std::string> m_OutputModeNames;
    /// Parallel to the names.
    std::vector<uint8_t> m_OutputModeIDs;
    /// What an import calls the set.
    std::string m_strTitle;
    /// No entry is null.
    std::vector<std::unique_ptr<CUltoAudioPreset>> m_Presets;
    /// Why the last reader or transport failed.
    std::string m_strError;

private:
    /// Sets the error text and gives false.
    bool Fail(std::string error);

    void ClearHeader();
    CUltoAudioPreset& AddPreset();
    CUltoAudioPreset& AddPreset(int32_t output, int32_t sound, std::string_view source);
};

/// The sizes of the set's flat and sectioned blobs.
size_t GetSVUXSize(const CUltoAudioPresetSet& set);
size_t GetBPAUSize(const CUltoAudioPresetSet& set);

/// "product - value name" for a product's key of default presets; empty for any other key.
std::string RegKeyToTitle(std::string_view keyPath, std::string_view valueName);
