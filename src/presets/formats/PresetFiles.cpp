#include "presets/PresetSet.h"
#include "presets/formats/WholeFile.h"

namespace
{

bool SaveBlob(const std::string& path, const std::optional<Bytes>& blob)
{
    return blob && WriteWholeFile(path, *blob);
}

} // namespace

bool CUltoAudioPresetSet::LoadFile(const std::string& path)
{
    const auto contents = ReadWholeFile(path);
    return contents ? Parse(*contents, path) : Fail("Failed to open file: " + path);
}

bool CUltoAudioPresetSet::LoadRegFile(const std::string& path, PresetSetList& sets)
{
    const auto contents = ReadWholeFile(path);
    return contents && ImportText(path, *contents, sets);
}

bool CUltoAudioPresetSet::SaveSVUXFile(const std::string& path) const
{
    return SaveBlob(path, WriteSVUXBlob());
}

bool CUltoAudioPresetSet::SaveBPAUFile(const std::string& path) const
{
    return SaveBlob(path, WriteBPAUBlob());
}

bool CUltoAudioPresetSet::SaveCsvFile(const std::string& path, uint32_t filter) const
{
    return WriteWholeFile(path, WriteCsv(filter));
}
