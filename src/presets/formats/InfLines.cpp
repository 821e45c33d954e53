// Default presets as two codec vendors write them into their drivers' setup files.

#include "base/Text.h"
#include "presets/PresetSet.h"
#include "presets/formats/TextScanner.h"

namespace
{

constexpr std::string_view LineEnds = "\r\n";
constexpr std::string_view SarvoTag = "HKR,EffectSettings,SVKORVA20,1,";
constexpr std::string_view GemmitPrefix = "HKLM,SOFTWARE\\Gemmit\\ULTO\\";
constexpr size_t MaxGemmitNameLength = 31;

/// 0 for the header of any other section.
uint32_t SarvoSectionNumber(std::string_view header)
{
    TextScanner scanner(header);
    const auto number = scanner.Skip("[CusEffectSettings") ? scanner.Hex() : std::nullopt;
    return number && scanner.Skip(".AddReg]") ? *number : 0;
}

/// Takes the section from the last bracket of the text, if it has one.
void FollowSarvoSection(std::string_view text, uint32_t& section)
{
    if (const size_t bracket = text.rfind('['); bracket != text.npos)
        section = SarvoSectionNumber(text.substr(bracket));
}

Bytes ScanSarvoBytes(TextScanner& scanner)
{
    Bytes bytes;
    while (const auto number = scanner.Hex())
    {
        bytes.push_back(static_cast<uint8_t>(*number));
        scanner.Skip(",");
    }
    return bytes;
}

struct GemmitValue
{
    std::string_view presetName;
    SPresetParam param;
};

/// "name,id,0xtype,byte,byte,..."
std::optional<GemmitValue> ScanGemmitValue(TextScanner scanner)
{
    const auto name = scanner.Until(',', MaxGemmitNameLength);
    const auto id = name && scanner.Skip(",") ? scanner.Decimal(INT32_MAX) : std::nullopt;
    if (!id || !scanner.Skip(",0x") || !scanner.Hex() || !scanner.Skip(","))
        return std::nullopt;
    if (const auto value = scanner.HexDouble())
        return GemmitValue{*name, {*id, *value}};
    return std::nullopt;
}

} // namespace

bool CUltoAudioPresetSet::ReadSarvoInf(std::string_view text)
{
    Clear();
    uint32_t section = 0;
    for (std::string_view line : Split(UpToTerminator(text), LineEnds))
    {
        for (size_t tag; (tag = line.find(SarvoTag)) != line.npos;)
        {
            FollowSarvoSection(line.substr(0, tag), section);
            TextScanner scanner(line.substr(tag + SarvoTag.size()));
            CUltoAudioPresetSet presetsOfLine;
            const bool valid = presetsOfLine.ReadSVUXBlob(ScanSarvoBytes(scanner), Format("SrvInf:%x", section), true);
            AppendCopies(presetsOfLine);
            if (!valid)
                return false;
            line = scanner.Rest();
        }
        FollowSarvoSection(line, section);
    }
    return !IsEmpty();
}

bool CUltoAudioPresetSet::ReadGemmitInf(std::string_view text)
{
    Clear();
    for (const std::string_view line : Split(UpToTerminator(text), LineEnds))
    {
        for (TextScanner scanner(line); scanner.SkipPast(GemmitPrefix);)
        {
            if (const auto value = ScanGemmitValue(scanner))
                FindOrCreateByName(value->presetName).SetParam(value->param.nID, value->param.dValue);
        }
    }
    return !IsEmpty();
}
