#pragma once

#include "presets/Preset.h"

#include <map>
#include <memory>
#include <set>

inline constexpr uint32_t PRODUCT_TYPE_RENDER = 0;
inline constexpr uint32_t PRODUCT_TYPE_VOICE = 3;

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

/// All presets of one product, in the order they were added, with the product's header and output-mode names.
///
/// The set owns its presets. A pointer or reference to one lasts until it is removed, or the set is cleared, assigned
/// to or destroyed. Every search takes the first match and gives null without one. One thread at a time may use a set.
class CUltoAudioPresetSet
{
public:
    CUltoAudioPresetSet() = default;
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
