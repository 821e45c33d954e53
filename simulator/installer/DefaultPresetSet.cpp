/*
 * Builds the preset set of an imaginary machine from two tables: one holds what each sound mode
 * asks for, the other what each output needs. MakeDefaultPresetSet pairs every output with every
 * sound mode, and AddAddress turns a pair into one base preset, filled by SetEffects and
 * SetEqualiser, and one sub-preset per row of SubPresets. DefaultType picks the sub-presets
 * flagged as default from the same values that SetEffects turns into switches, so the two must
 * change together. Seven outputs, five sound modes and six presets a pair make 210 presets.
 */
#include "simulator/installer/DefaultPresetSet.h"

#include "catalog/ParamIds.h"
#include "catalog/PresetType.h"

#include <array>

namespace
{

// A row with fewer gains than this still compiles and gets 0 dB for the rest, so raising the count
// means extending the rows of both tables.
constexpr uint32_t BandCount = 10;
// The distance between the IDs of one field in neighbouring bands. SetEqualiser relies on it being
// the same for every field and every pair of neighbours.
constexpr uint32_t BandIdStride = UAAP_PEQ2_BAND2_TYPE - UAAP_PEQ2_BAND1_TYPE;
constexpr uint32_t LowestBandHz = 32;
constexpr double BellBand = 0;
// Close to the square root of 2, the Q at which a peaking filter is about an octave wide, which
// matches the spacing of the bands.
constexpr double OctaveQ = 1.4;

/// The panel's volume slider moves in steps of this many decibels.
constexpr double VolumeStepDb = 0.78125;

/// In decibels, an octave apart.
using BandGains = std::array<double, BandCount>;

// Off clears the leveler's switch. The two modes leave it on and differ only in the selector,
// which is 0 for the first and 1 for the second.
enum class Leveler
{
    Off,
    FirstMode,
    SecondMode
};

/// What a sound mode asks for, whatever plays it. The effects are in per cent, and 0 switches one off.
struct SoundTuning
{
    ESoundMode mode;
    const char* name;
    const char* gameSeriesName;
    double bass;
    double treble;
    double width;
    /// 50 leaves the centre as it is.
    double dialogue;
    // Counted in slider steps so that the gain falls on a position of the slider: 8 steps are 8 *
    // 0.78125 = 6.25 dB. 0 also switches the volume effect off.
    double volumeSteps;
    Leveler leveler;
    // Added band by band to the gains of the output, so an empty list leaves the output's own
    // curve.
    BandGains gains;
};

/// What a transducer needs, whatever it plays.
struct OutputTuning
{
    EOutputMode mode;
    const char* name;
    bool speakers;
    double bassHz;
    /// Scales the sound mode's bass effect.
    double bassShare;
    double trebleHz;
    double span;
    BandGains gains;
};

// clang-format off
constexpr SoundTuning SoundTunings[] = {
    {SOUND_MOVIES, "Movies", "War Room", 72, 32, 70, 68, 8, Leveler::SecondMode,
     {4.5, 5.0, 2.0, -1.0, -1.5, 0.5, 2.5, 2.0, 1.0, 1.5}},
    {SOUND_MUSIC, "Music", "Multimedia", 56, 44, 40, 54, 6, Leveler::FirstMode,
     {3.0, 4.0, 2.0, -0.5, -2.5, -1.5, 0.5, 2.5, 3.5, 2.5}},
    {SOUND_GAMING, "Gaming", "Soundscape", 64, 60, 85, 58, 7, Leveler::Off,
     {3.5, 2.5, 0.0, -2.5, -1.0, 1.0, 3.5, 4.5, 2.0, 0.5}},
    {SOUND_SPEECH, "Speech", "Action", 12, 24, 10, 85, 10, Leveler::FirstMode,
     {-6.0, -4.5, -2.0, 0.5, 2.0, 3.5, 4.5, 2.5, -0.5, -3.0}},
    {SOUND_RECORDING, "Recording", "Battlefield", 8, 8, 0, 50, 0, Leveler::Off,
     {}},
};

// The order of the rows is the order in which the outputs enter the set. The effects are
// percentages, so a share must keep its product with the largest bass effect within 100: at
// present 72 * 1.25 = 90.
constexpr OutputTuning OutputTunings[] = {
    {OUTPUT_INTERNAL_SPEAKERS, "Internal Speakers", true, 280, 1.25, 4000, 2,
     {-6.0, -4.0, -0.5, 2.0, 1.0, -1.0, -1.5, 0.0, 1.0, 1.5}},
    {OUTPUT_HEADPHONES_SMALL, "Small Headphones", false, 120, 1.25, 6000, 0,
     {1.5, 1.5, 1.0, 0.0, 0.0, 0.0, -0.5, -1.5, -1.0, 0.5}},
    {OUTPUT_EXTERNAL_SPEAKERS_SMALL, "Small External Speakers", true, 180, 1.25, 5000, 2,
     {-3.0, -0.5, 2.0, 1.0, 0.0, -0.5, 0.0, 0.0, 0.5, 1.0}},
    {OUTPUT_HEADPHONES_MEDIUM, "Medium Headphones", false, 90, 1.0, 7000, 1,
     {1.0, 0.5, 0.0, -0.5, 0.0, 0.0, 0.0, -0.5, 0.0, 0.5}},
    {OUTPUT_EXTERNAL_SPEAKERS_MEDIUM, "Medium External Speakers", true, 110, 1.0, 6500, 1,
     {-1.0, 1.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.5, 0.5}},
    {OUTPUT_HEADPHONES_LARGE, "Large Headphones", false, 60, 0.75, 8000, 1,
     {0.0, -0.5, -1.0, -0.5, 0.0, 0.0, 0.5, 0.0, 0.0, 0.0}},
    {OUTPUT_EXTERNAL_SPEAKERS_LARGE, "Large External Speakers", true, 55, 0.75, 9000, 1,
     {0.5, -0.5, -1.5, -1.0, 0.0, 0.0, 0.0, 0.5, 0.0, 0.0}},
};
// clang-format on

/// It holds its switch and nothing else: the panel cannot change a parameter that an active sub-preset holds.
struct SubPreset
{
    // Used twice: as the sub-type of the preset, and as the bit that is looked for in DefaultType.
    uint32_t mask;
    const char* name;
    SPresetParam setting;
};

constexpr SubPreset SubPresets[] = {
    {PresetType::Bypassed, "Bypass", {UAAP_BYPASS_ALL, 1}},
    {PresetType::VolumeOff, "Volume Off", {UAAP_IVOLUME_ACTIVE, 0}},
    {PresetType::LevelerOff, "Leveler Off", {UAAP_LEVELER_ACTIVE, 0}},
    {PresetType::FirstLevelerMode, "Leveler A", {UAAP_IVOLUME_LEVELER_SELECT, 0}},
    {PresetType::SecondLevelerMode, "Leveler B", {UAAP_IVOLUME_LEVELER_SELECT, 1}},
};

/// The type that the panel would derive from the base preset's switches.
uint32_t DefaultType(const SoundTuning& sound)
{
    // The volume bit and the leveler bits are independent. Recording, with 0 steps and no leveler,
    // gives VolumeOff | LevelerOff, while Movies, with 8 steps and the second mode, gives
    // SecondLevelerMode alone.
    const uint32_t volume = sound.volumeSteps == 0 ? PresetType::VolumeOff : 0;
    // A leveler that is off has no mode bit, so neither mode's sub-preset becomes a default.
    if (sound.leveler == Leveler::Off)
        return volume | PresetType::LevelerOff;
    return volume |
           (sound.leveler == Leveler::FirstMode ? PresetType::FirstLevelerMode : PresetType::SecondLevelerMode);
}

// Writes the switches and amounts of the effects. A switch is derived from its amount, so a 0 in
// the table turns the effect off without a separate flag: Recording has width 0 and therefore no
// 3D effect. Only the bass amount depends on the output as well: Music's 56 becomes 70 on small
// headphones and 42 on large ones.
void SetEffects(CUltoAudioPreset& preset, const OutputTuning& output, const SoundTuning& sound)
{
    // Parameters are stored as doubles, switches included.
    const auto toggle = [](bool on) { return on ? 1.0 : 0.0; };
    const SPresetParam settings[] = {
        {UAAP_BYPASS_ALL, 0},
        {UAAP_SYSTEM_TYPE, toggle(output.speakers)},
        {UAAP_TRIM_INPUT, -2},
        {UAAP_ULTO_BASS_ACTIVE, toggle(sound.bass != 0)},
        {UAAP_ULTO_BASS_EFFECT, sound.bass * output.bassShare},
        {UAAP_ULTO_BASS_FREQUENCY, output.bassHz},
        {UAAP_ULTO_HF_ACTIVE, toggle(sound.treble != 0)},
        {UAAP_ULTO_HF_EFFECT, sound.treble},
        {UAAP_ULTO_HF_FREQUENCY, output.trebleHz},
        {UAAP_ULTO_3D_ACTIVE, toggle(sound.width != 0)},
        {UAAP_ULTO_3D_EFFECT, sound.width},
        {UAAP_ULTO_3D_SPAN, output.span},
        {UAAP_ULTO_3D_LOW_FREQUENCY, 6},
        {UAAP_CENTER_ACTIVE, 1},
        {UAAP_CENTER_GAIN_CENTER, sound.dialogue},
        {UAAP_CENTER_GAIN_LEFTRIGHT, 50},
        {UAAP_IVOLUME_ACTIVE, toggle(sound.volumeSteps != 0)},
        {UAAP_IVOLUME_GAIN, sound.volumeSteps * VolumeStepDb},
        {UAAP_IVOLUME_DYNAMIC, -50},
        {UAAP_IVOLUME_LOW_LEVEL_GAIN, 6},
        {UAAP_IVOLUME_GATE, -90},
        {UAAP_IVOLUME_HARDKNEE, 0},
        {UAAP_IVOLUME_TRIM_OUTPUT, -1},
        {UAAP_LEVELER_ACTIVE, toggle(sound.leveler != Leveler::Off)},
        {UAAP_IVOLUME_LEVELER_SELECT, toggle(sound.leveler == Leveler::SecondMode)},
    };
    for (const SPresetParam& setting : settings)
        preset.SetParam(setting.nID, setting.dValue);
}

// The curve of the sound mode and that of the output are both in decibels, so adding them applies
// one after the other. Movies on the internal speakers gets 4.5 - 6.0 = -1.5 dB in the lowest
// band.
void SetEqualiser(CUltoAudioPreset& preset, const OutputTuning& output, const SoundTuning& sound)
{
    preset.SetParam(UAAP_IPEQ_2_ACTIVE, 1);
    for (uint32_t band = 0; band < BandCount; ++band)
    {
        // The offset is 0 for the first band, so the IDs of band 1 serve as the base for all ten.
        const uint32_t offset = band * BandIdStride;
        preset.SetParam(UAAP_PEQ2_BAND1_ACTIVE + offset, 1);
        preset.SetParam(UAAP_PEQ2_BAND1_TYPE + offset, BellBand);
        // Each shift doubles the frequency: band 0 is at 32 Hz, band 1 at 64 Hz and band 9 at
        // 16384 Hz.
        preset.SetParam(UAAP_PEQ2_BAND1_FREQ + offset, LowestBandHz << band);
        preset.SetParam(UAAP_PEQ2_BAND1_GAIN + offset, sound.gains[band] + output.gains[band]);
        preset.SetParam(UAAP_PEQ2_BAND1_Q + offset, OctaveQ);
    }
}

// Adds all presets for one pair of output and sound mode. They share both modes and differ in
// name, sub-type, flag and parameters.
void AddAddress(CUltoAudioPresetSet& set, const OutputTuning& output, const SoundTuning& sound, SoundModeNames names)
{
    const auto makePreset = [&](const char* name, uint32_t subType, bool isDefault) {
        CUltoAudioPreset preset;
        preset.m_strName = name;
        preset.m_nOutputMode = output.mode;
        preset.m_nSoundMode = sound.mode;
        preset.m_dwSubType = subType;
        preset.m_wFlags = isDefault ? PRESET_FLAG_DEFAULT : 0;
        return preset;
    };

    CUltoAudioPreset base = makePreset(names == SoundModeNames::GameSeries ? sound.gameSeriesName : sound.name,
                                       SUBTYPE_BASE, sound.mode == SOUND_MUSIC);
    SetEffects(base, output, sound);
    SetEqualiser(base, output, sound);
    // The parameters were set by topic, not in the order of their IDs, so they are sorted once
    // both setters are done and before the preset goes into the set.
    base.SortByID();
    set.AddPresetCopy(base);

    for (const SubPreset& row : SubPresets)
    {
        // A sub-preset is a default when its bit is part of the type derived from the base preset.
        // DefaultType does not return the bypass bit, so Bypass is not one.
        CUltoAudioPreset subPreset = makePreset(row.name, row.mask, (DefaultType(sound) & row.mask) != 0);
        subPreset.SetParam(row.setting.nID, row.setting.dValue);
        set.AddPresetCopy(subPreset);
    }
}

} // namespace

// The choice of names changes only what the base presets are called; their modes and parameters
// stay the same.
CUltoAudioPresetSet MakeDefaultPresetSet(SoundModeNames names)
{
    CUltoAudioPresetSet set;
    set.m_strName = "UltoAudio Simulator";
    set.SetVersion(1, 0, 0);
    for (const OutputTuning& output : OutputTunings)
    {
        // IDs and names go into two parallel lists, so both must be extended together to keep one
        // index valid for both.
        set.m_OutputModeIDs.push_back(static_cast<uint8_t>(output.mode));
        set.m_OutputModeNames.push_back(output.name);
        for (const SoundTuning& sound : SoundTunings)
            AddAddress(set, output, sound, names);
    }
    return set;
}
