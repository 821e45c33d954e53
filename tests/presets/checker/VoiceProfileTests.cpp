/*
 * Builds sets for the voice profiles and checks the lines that single changes draw from them.
 * MakeVoiceSet walks two output modes with three sound modes each and leaves the presets of an
 * address to a function it is given: AddCallPresets for the Version 1 and 2 profiles,
 * AddVideoPresets for the video profile. Version 2 needs more parameters, which are added once the
 * set is complete. Each test then passes its set and a table of independent rows to ExpectReports.
 */
#include "catalog/ParamIds.h"
#include "presets/checker/Changes.h"

#include <gtest/gtest.h>

namespace
{

using AddAddress = void(CUltoAudioPresetSet& set, int32_t output, int32_t sound);

// The product change is called directly on the set, since it is a function like the changes in the
// tables. The function passed in must add all presets of one address, the base included.
CUltoAudioPresetSet MakeVoiceSet(uint8_t major, AddAddress& add)
{
    CUltoAudioPresetSet set;
    Product(PRODUCT_TYPE_VOICE, major)(set);
    for (const int32_t output : {0, 1})
    {
        for (const int32_t sound : {0, 1, 2})
            add(set, output, sound);
    }
    return set;
}

// Beam forming is on only for output mode 0, in the base and in the sub-presets with masks 4 and
// 8. The first sound mode is the default. The parameter counts matter as well: a fourth parameter
// in [0, 1, 3] is reported.
void AddCallPresets(CUltoAudioPresetSet& set, int32_t output, int32_t sound)
{
    const char* const names[] = {"Private Chat", "Conference Call", "Noisy Background"};
    const bool isConference = sound == 1;
    const double beamForming = output == 0;
    const CUltoAudioPreset base = MakePreset(output, sound, 0, {{1005, beamForming}, {1063, isConference ? 1. : 0.}});
    set.AddPresetCopy(AsDefault(Named(base, names[sound]), sound == 0));
    set.AddPresetCopy(MakePreset(output, sound, 1, {{1002, 0}, {1003, 0}, {1005, 0}, {1034, 0}}));
    set.AddPresetCopy(MakePreset(output, sound, 2, {{1002, 0}, {1003, 0}, {1005, 0}}));
    for (const uint32_t mask : {4, 8})
    {
        const CUltoAudioPreset beam = MakePreset(output, sound, mask, {{1005, beamForming}, {1002, 1}, {1003, 1}});
        // The conference has mask 8 as its default and the other two sound modes have mask 4,
        // because the comparison is true when both sides are true or both are false.
        set.AddPresetCopy(AsDefault(beam, (mask == 8) == isConference));
    }
}

// Bases and default sub-presets get the same 0.5, because a default sub-preset on output mode 0 is
// compared with its base. The flags must therefore be in place before this loop runs.
CUltoAudioPresetSet MakeVersion2Set()
{
    CUltoAudioPresetSet set = MakeVoiceSet(2, AddCallPresets);
    for (const auto& preset : set.m_Presets)
    {
        for (uint32_t id = UVAP_BEAMFORMING_FOCUS; id <= UVAP_BEAMFORMING_OOBSDIRECT; ++id)
        {
            // This id lies inside the range but already has its own value in the base, 1 for the
            // conference and 0 otherwise, which 0.5 would overwrite.
            if (id != UVAP_BEAMFORMING_SELECT && (preset->IsBase() || preset->IsDefault()))
                preset->SetParam(id, 0.5);
        }
    }
    return set;
}

// The base has its leveler on, so mask 8 is the default and mask 4, with 153 at 0, is not. The
// presets with masks 2 and 32 are empty and still needed, since each sound mode must have six sub
// types.
void AddVideoPresets(CUltoAudioPresetSet& set, int32_t output, int32_t sound)
{
    const char* const names[] = {"Video", "Music", "Voice"};
    const CUltoAudioPreset base = MakePreset(output, sound, 0, {{153, 1}, {154, -20}, {27, 0}, {26, 0}, {17, -80}});
    set.AddPresetCopy(AsDefault(Named(base, names[sound]), sound == 2));
    set.AddPresetCopy(MakePreset(output, sound, 1, {{UAAP_MULTIBAND_ACTIVE, 0}}));
    set.AddPresetCopy(MakePreset(output, sound, 2));
    set.AddPresetCopy(MakePreset(output, sound, 4, {{153, 0}, {27, 0}}));
    set.AddPresetCopy(AsDefault(MakePreset(output, sound, 8, {{153, 1}, {27, 0}})));
    // The base trim is 0, so these values equal the offsets, -9 on output mode 0 and -6 on output
    // mode 1.
    set.AddPresetCopy(MakePreset(output, sound, 16, {{153, 1}, {27, output == 0 ? -9. : -6.}}));
    set.AddPresetCopy(MakePreset(output, sound, 32));
}

} // namespace

// Of two presets at one address the later one is judged: the conference copied to [0, 0] brings
// its own name, its missing default flag and its 1063 of 1, and each is reported. Likewise the
// warning names sound mode 2, the last of three defaults.
TEST(VoiceProfiles, Version1)
{
    // Some rows change both output modes and expect a line only for output mode 0, as with a
    // fourth parameter in mask 8 or 1006 at 1. The rule for 1126 depends on the version stored in
    // the set and not on the check called: the same two values pass in version 1 and are reported
    // once the set says 2.
    ExpectReports(
        MakeVoiceSet(1, AddCallPresets), &CUltoAudioPresetSet::CheckUltoVoicePro1,
        {
            {{Product(5, 0, 1), Duplicate({1, 1})},
             {"[1, 1, 0] has 2 presets for the same output/sound/type combination",
              "Product Type should be \"UltoVoicePro\"", "Product Major version should be 1",
              "Product Minor version should be 0"}},
            {{Duplicate({0, 1}, Place{0, 0})},
             {"[0, 0, 0] has 2 presets for the same output/sound/type combination",
              "[0, x] Default flag was not defined to any of the sound modes",
              "[0, 0] Preset name mismatch, should be \"Private Chat\"", "[0, 0] Preset must be set to default",
              "[0, 0] Parameter \"BEAMFORMING SELECT\" (param 1063) value must be 0"}},
            {{ToggleDefault({1, 2}), ToggleDefault({1, 1})},
             {"[1, x] Default flag was defined to more than one sound mode",
              "WARNING : Sound Mode (2) is default Sound Mode for Output Mode (1). It should be (0).",
              "[1, 1] Preset must NOT be set to default", "[1, 2] Preset must NOT be set to default"}},
            {{Put({0, 1, 8}, 1051, 0), Put({1, 1, 8}, 1051, 0)},
             {"[0, 1, 3] Preset does not contain 3 number of parameters. It must contain exactly 3 number of "
              "parameters."}},
            {{Remove({0, 0, 1}), Remove({1, 2, 8})},
             {"[0, 0] preset has (3) number of Sub Types. It should be (4).",
              "[1, 2] preset has (3) number of Sub Types. It should be (4).", "[0, 0] Preset does not exists",
              "[1, 2, 3] Preset does not exists"}},
            {{ToggleDefault({0, 0, 4}), ToggleDefault({0, 0, 8}), ToggleDefault({0, 1, 4}), ToggleDefault({0, 1, 8}),
              ToggleDefault({0, 2, 4}), ToggleDefault({0, 2, 8}), ToggleDefault({1, 2, 2}), ToggleDefault({1, 2, 1})},
             {"[1, 2, 1] Preset must NOT be set to default", "[0, 0, 2] Preset must be set to default",
              "[0, 0, 3] Preset must NOT be set to default", "[0, 1, 2] Preset must NOT be set to default",
              "[0, 1, 3] Preset must be set to default", "[0, 2, 2] Preset must be set to default",
              "[0, 2, 3] Preset must NOT be set to default"}},
            {{Put({0, 2, 8}, 1005, 0), Put({0, 1}, 1006, 1), Put({1, 1}, 1006, 1), Put({1, 0}, 1005, 1),
              Drop({0, 0, 1}, 1034), Drop({0, 0, 2}, 1003), Put({0, 0, 2}, 1002, 1), Drop({1, 1}, 1063)},
             {"[0, 2, 3] Parameter \"BEAMFORMING ACTIVE\" (param 1005) value must be 1",
              "[0, 1] Parameter \"DEESSER ACTIVE\" (param 1006) value must be 0",
              "[1, 0] Parameter \"BEAMFORMING ACTIVE\" (param 1005) value must be 0",
              "[0, 0, 0] Parameter CNS ENVIRONMENT ACTIVE (param 1034) does not exist",
              "[0, 0, 1] Parameter \"CNS ACTIVE\" (param 1002) value must be 0",
              "[0, 0, 1] Parameter AEC ACTIVE (param 1003) does not exist",
              "[1, 1] Parameter BEAMFORMING SELECT (param 1063) does not exist"}},
            {{Put({0, 0}, 1126, 0), Put({1, 0}, 1126, 1)}, {}},
            {{Put({0, 0}, 1126, 0), Put({1, 0}, 1126, 1), Product(PRODUCT_TYPE_VOICE, 2)},
             {"Product Major version should be 1", "[0, 0] Parameter \"KEYBOARD ACTIVE\" (param 1126) value must be 1",
              "[1, 0] Parameter \"KEYBOARD ACTIVE\" (param 1126) value must be 0"}},
        });
}

// The values of the beam forming range are compared with the base only on output mode 0, so the
// changed 1051 in [1, 0, 2] draws no line. Taking the default flag from mask 4 is reported for
// sound mode 2 but not for sound mode 0. This check also leaves a 1126 of 0 in [0, 0] unreported.
TEST(VoiceProfiles, Version2)
{
    ExpectReports(MakeVersion2Set(), &CUltoAudioPresetSet::CheckUltoVoicePro2,
                  {
                      {{Product(PRODUCT_TYPE_VOICE, 1)}, {"Product Major version should be 2"}},
                      {{ToggleDefault({0, 0, 4}), ToggleDefault({0, 2, 4}), Put({0, 0}, 1126, 0)},
                       {"[0, 2, 2] Preset must be set to default"}},
                      {{Put({0, 0, 4}, 1051, 1), Drop({0, 1, 8}, 1066), Drop({0, 2}, 1062), Put({1, 0, 4}, 1051, 1)},
                       {"[0, 0, 2] BEAMFORMING FOCUS (param 1051) value (=1) is different then base value (=0.5).",
                        "[0, 1, 3] Parameter BEAMFORMING OOBSDIRECT (param 1066) does not exist.",
                        "[0, 2] Parameter BEAMFORMING LOWTHROUGH (param 1062) does not exist."}},
                  });
}

// The default leveler sub-preset must hold the same 153 as its base. With the base at 0, mask 8 is
// a default that holds 1, and mask 4 is not a default though it should be, so two lines appear.
// Moving the flag from mask 8 to mask 4 settles both.
TEST(VoiceProfiles, Video)
{
    // Dropping the trim from mask 16 draws three lines, because its value, its presence and its
    // match with the sibling lists are checked separately. The minor version is not checked, and
    // 175 must be 1 only on output mode 0. Unlike in CheckUltoAudio4x, the minimum of -80 for 17
    // holds on output mode 0 too.
    ExpectReports(
        MakeVoiceSet(1, AddVideoPresets), &CUltoAudioPresetSet::CheckUltoVoiceProVideo,
        {
            {{Product(PRODUCT_TYPE_VOICE, 2, 7)}, {"Product Major version should be 1"}},
            {{Remove({1, 0, 2}), Remove({0, 1})},
             {"[1, 0] preset has (5) number of Sub Types. It should be (6).", "[1, 0, 1] Preset does not exists",
              "[0, 1] Preset does not exist", "[1, 0, 1] Sub-preset does not exist"}},
            {{Rename({1, 0}, "Movie"), ToggleDefault({0, 0, 2})},
             {"[1, 0] Preset name mismatch, should be \"Video\"", "[0, 0, 1] Preset must NOT be set to default"}},
            {{Put({1, 1, 1}, 9, 1), Put({0, 0}, 1006, 1), Put({1, 0}, 1005, 1), Put({0, 0}, 175, 0),
              Put({1, 0}, 175, 0), Put({0, 2, 32}, 13, 1), Put({0, 2, 32}, 150, 1), Put({0, 0}, 17, -81)},
             {"[1, 1, 0] Parameter \"ULTO HF ACTIVE\" (param 9) value must be 0",
              "[0, 0] Parameter \"DEESSER ACTIVE\" (param 1006) value must be 0",
              "[1, 0] Parameter \"BEAMFORMING ACTIVE\" (param 1005) value must be 0",
              "[0, 0] Parameter \"ECHO CANCELLER SUPPORT\" (param 175) value must be 1",
              "[0, 2, 5] Parameter \"CENTER ACTIVE\" (param 150) value must be 0",
              "[0, 2, 5] Parameter \"ULTO 3D ACTIVE\" (param 13) value must be 0",
              "[0, 0] IVOLUME GATE (param 17) value (=-81) should be equal or greater than -80."}},
            {{Drop({0, 1, 16}, 27)},
             {"[0, 1, 4] Parameter IVOLUME TRIM OUTPUT (param 27) does not exist.",
              "[0, 1, 4] preset MUST contain (27) parameters.",
              "[0, 1, 2] preset contains (27, 153) parameters while [0, 1, 4] preset contains (153) parameters. Their "
              "parameters MUST match."}},
            {{Drop({0, 1}, 153), Put({1, 1}, 153, 0)},
             {"LEVELER ACTIVE (param 153, value = 1) exists in [0, 1, 3] preset but does not exists in [0, 1] "
              "base-preset.",
              "LEVELER ACTIVE (param 153, value = 1) in [1, 1, 3] preset must have the same value (0) as in [1, 1] "
              "base-preset.",
              "[1, 1, 2] preset MUST be set to default as [1, 1] base-preset has LEVELER ACTIVE (param 153) = 0."}},
            {{Put({1, 1}, 153, 0), ToggleDefault({1, 1, 4}), ToggleDefault({1, 1, 8})}, {}},
            {{Put({1, 2, 1}, 154, -18), Drop({1, 0}, 26), Put({0, 0, 1}, 180, 1)},
             {"[1, 2, 0] LEVELER TARGET (param 154) value (=-18) is different than base value (=-20)",
              "[1, 0] Parameter IVOLUME LEVELER SELECT (param 26) does not exist",
              "[0, 0, 0] Parameter \"MULTIBAND ACTIVE\" (param 180) value must be 0"}},
        });
}
