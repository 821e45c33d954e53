// Gives every input to each reader that builds natively and to the selector, and what was read to the checker. CTest
// runs it briefly; for a longer run, on one core or on several:
//
//   cd build/native/bin && ./presets_fuzzer -max_total_time=600 preset_seeds
//   cd build/native/bin && ./presets_fuzzer -jobs=8 -workers=8 -max_total_time=600 preset_seeds

#include "base/Text.h"
#include "presets/Samples.h"
#include "presets/checker/PresetSelector.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace
{

void Require(bool condition, const char* expectation)
{
    if (!condition)
    {
        std::fprintf(stderr, "Expected: %s\n", expectation);
        std::abort();
    }
}

const std::function<std::string(CUltoAudioPresetSet&)> Profiles[] = {
    &CUltoAudioPresetSet::CheckUltoAudio3Named,
    &CUltoAudioPresetSet::CheckUltoAudio3x,
    [](CUltoAudioPresetSet& set) { return set.CheckUltoAudio3(set.m_nMinor); },
    &CUltoAudioPresetSet::CheckUltoAudio4x,
    &CUltoAudioPresetSet::CheckUltoAudio4xB,
    &CUltoAudioPresetSet::CheckUltoVoicePro1,
    &CUltoAudioPresetSet::CheckUltoVoicePro2,
    &CUltoAudioPresetSet::CheckUltoVoiceProVideo,
    &CUltoAudioPresetSet::CheckNonDiscreteEq,
};

/// All of the profiles would take far longer than the readers, so the set's own header picks one.
void Check(const CUltoAudioPresetSet& set)
{
    CUltoAudioPresetSet checked = set, unchecked = set;
    const std::string report = Profiles[set.m_nRevision % std::size(Profiles)](checked);
    Require(report.empty() || report.ends_with("\r\n"), "a report of whole lines");

    checked.SortByID();
    unchecked.SortByID();
    Require(checked.WriteBPAUBlob() == unchecked.WriteBPAUBlob(), "a profile does no more to a set than sort it");
}

/// Kept short, and to one field when it lists what is missing: a few characters can name a great many presets.
void ExamineSelector(std::string_view text)
{
    const std::string start(text.substr(0, 32));
    CUltoAudioPresetSet set = MakeDescribedSet();
    std::string report;
    Require(set.CheckParamListsMatch(report, start, {.bCompareValues = true}) == report.empty(),
            "a line for each mismatch");
    Require(CPresetSelector("0|0|" + start).ListMissing(set).size() <= 32, "no more sub-presets than a mask has bits");
}

/// Whatever a reader leaves behind, also after a failure, must be a sound set.
void Examine(const CUltoAudioPresetSet& set)
{
    Require(set.m_OutputModeIDs.size() == set.m_OutputModeNames.size(), "a name for each output mode");
    for (const auto& preset : set.m_Presets)
    {
        Require(preset->m_ParamIDs.size() == preset->m_ParamValues.size(), "a value for each parameter");
        Require(preset->m_ChunkIDs.size() == preset->m_Chunks.size(), "contents for each chunk");
    }

    if (const auto blob = set.WriteBPAUBlob())
    {
        CUltoAudioPresetSet readBack;
        Require(readBack.ReadBPAUBlob(*blob, true), "a sectioned blob can be read back");
        Require(readBack.WriteBPAUBlob() == blob, "a sectioned blob is written again with the same bytes");
    }
    if (set.GetPresetCount() > 0)
        Check(set);
}

/// An address with all of its sub-presets, for the profile of that number.
std::string MakeCheckerSeed(uint8_t profile)
{
    CUltoAudioPresetSet set;
    set.SetVersion(3, 0, profile);
    for (const uint32_t mask : {0, 1, 2, 4, 8, 16, 32})
    {
        CUltoAudioPreset preset =
            MakePreset(0, 0, mask, {{153, 1}, {20, NAN}, {27, -9}, {154, 0}, {176, -1}, {44, 1}, {344, 0}, {27, 0}});
        preset.m_strName = "%s%n";
        preset.m_wFlags = mask % 8 == 0 ? PRESET_FLAG_DEFAULT : 0;
        set.AddPresetCopy(preset);
    }
    return std::string(AsText(set.WriteBPAUBlob().value()));
}

std::vector<std::string> MakeSeeds()
{
    CUltoAudioPresetSet set = MakeDescribedSet();
    set.AddPresetCopy(MakePreset(0, 1, SUBTYPE_BASE, {{44, 1.0}, {20, 0.0}, {44, -0.5}}));
    const Bytes flat = set.WriteSVUXBlob().value(), sectioned = set.WriteBPAUBlob().value();
    const std::string value = ToHexList(BytesOf(1.0)) + "\r\n";
    const std::string key = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Korva Audio\\UltoAudio\\Presets\\Default]\r\n";
    std::vector<std::string> seeds = {
        std::string(AsText(flat)),
        std::string(AsText(sectioned)),
        "[CusEffectSettings2a.AddReg]\r\nHKR,EffectSettings,SVKORVA20,1," + ToHexList(flat) + "\r\n",
        "HKLM,SOFTWARE\\Gemmit\\ULTO\\Music,44,0x00000001," + value,
        key + "\"DefaultPreset\"=hex:" + ToHexList(flat) + "\r\n\"Param44\"=hex:" + value,
        key + "\"DefaultPresetB\"=hex:\\\r\n  " + ToHexList(sectioned) + "\r\n",
        "-1.5e+300dB",
        "*|0, 2|0,3-5|27,153",
    };
    for (uint8_t profile = 0; profile < std::size(Profiles); ++profile)
        seeds.push_back(MakeCheckerSeed(profile));
    return seeds;
}

} // namespace

/// Starts the folder preset_seeds afresh, so that a run with a fixed seed repeats the one before. The jobs that
/// `-jobs`, `-workers` or `-fork` starts inherit the environment, and so find the folder made: they share it, and
/// each adds to it while the others read it.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    constexpr const char* Seeded = "PRESETS_FUZZER_SEEDED";
    if (std::getenv(Seeded))
        return 0;

    const std::filesystem::path folder = "preset_seeds";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    int number = 0;
    for (const std::string& seed : MakeSeeds())
        std::ofstream(folder / std::to_string(++number), std::ios::binary) << seed;
    Require(setenv(Seeded, "1", 1) == 0, "the jobs to be told that the seeds are there");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const ByteView data(bytes, size);
    const std::string_view text = AsText(data);

    CUltoAudioPresetSet set;
    const auto examineBlob = [&](bool accepted) {
        Require(accepted || !set.m_strError.empty(), "a refused blob leaves an error text");
        Examine(set);
    };
    examineBlob(set.ReadSVUXBlob(data, "C:\\Fuzz.bin", true));
    examineBlob(set.ReadBPAUBlob(data, true));
    set.ReadSarvoInf(text);
    Examine(set);
    set.ReadGemmitInf(text);
    Examine(set);

    PresetSetList imported;
    Require(CUltoAudioPresetSet::ImportText({}, data, imported) != imported.empty(), "an import gives a set");
    for (const auto& importedSet : imported)
    {
        Examine(*importedSet);
        importedSet->WriteCsv(UINT32_MAX);
    }

    ExamineSelector(text);

    // The XML parser is not part of this build, but what reads the numbers of its value lists is.
    LeadingDouble(text);
    return 0;
}
