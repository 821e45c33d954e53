// Gives every input to each reader that builds natively. CTest runs it briefly; for a longer run:
//
//   cd build/native/bin && ./presets_fuzzer -max_total_time=600 preset_seeds

#include "base/Text.h"
#include "presets/Samples.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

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
}

std::vector<std::string> MakeSeeds()
{
    CUltoAudioPresetSet set = MakeDescribedSet();
    set.AddPresetCopy(MakePreset(0, 1, SUBTYPE_BASE, {{44, 1.0}, {20, 0.0}, {44, -0.5}}));
    const Bytes flat = set.WriteSVUXBlob().value(), sectioned = set.WriteBPAUBlob().value();
    const std::string value = ToHexList(BytesOf(1.0)) + "\r\n";
    const std::string key = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Korva Audio\\UltoAudio\\Presets\\Default]\r\n";
    return {
        std::string(AsText(flat)),
        std::string(AsText(sectioned)),
        "[CusEffectSettings2a.AddReg]\r\nHKR,EffectSettings,SVKORVA20,1," + ToHexList(flat) + "\r\n",
        "HKLM,SOFTWARE\\Gemmit\\ULTO\\Music,44,0x00000001," + value,
        key + "\"DefaultPreset\"=hex:" + ToHexList(flat) + "\r\n\"Param44\"=hex:" + value,
        key + "\"DefaultPresetB\"=hex:\\\r\n  " + ToHexList(sectioned) + "\r\n",
        "-1.5e+300dB",
    };
}

} // namespace

/// Starts the folder preset_seeds afresh, so that a run with a fixed seed repeats the one before.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::filesystem::path folder = "preset_seeds";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    int number = 0;
    for (const std::string& seed : MakeSeeds())
        std::ofstream(folder / std::to_string(++number), std::ios::binary) << seed;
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

    // The XML parser is not part of this build, but what reads the numbers of its value lists is.
    LeadingDouble(text);
    return 0;
}
