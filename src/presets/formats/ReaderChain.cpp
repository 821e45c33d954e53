#include "presets/PresetSet.h"
#include "presets/formats/Blob.h"

bool CUltoAudioPresetSet::Parse(ByteView data, std::string_view source)
{
    const std::string_view text = AsText(data);
    if (ReadSVUXBlob(data, source, true) || ReadXml(text, source) || ReadSarvoInf(text) || ReadGemmitInf(text) ||
        ReadBPAUBlob(data, true))
    {
        SortByID();
        return true;
    }
    Clear();
    return Fail(CorruptedError);
}

bool CUltoAudioPresetSet::ImportText(std::string_view source, ByteView data, PresetSetList& sets)
{
    if (ParseRegText(AsText(data), sets))
        return true;
    auto set = std::make_unique<CUltoAudioPresetSet>();
    if (!set->Parse(data, source))
        return false;
    sets.push_back(std::move(set));
    return true;
}
