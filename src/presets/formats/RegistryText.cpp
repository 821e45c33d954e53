// The text that the registry editor exports: a key in brackets, then its values, one to a line. A backslash at the end
// of a line continues its value on the next.

#include "base/Text.h"
#include "presets/PresetSet.h"
#include "presets/formats/TextScanner.h"

#include <utility>

namespace
{

constexpr size_t MaxFieldLength = 1023;
constexpr std::string_view NameEnd = "\"=hex:";
constexpr std::string_view HexSeparators = ", \t\\";
constexpr size_t HexDigitsInByte = 2;
constexpr char ParameterSetTitle[] = "Parameter - Presets";

std::optional<std::string_view> ScanKeyLine(TextScanner line)
{
    if (!line.Skip("["))
        return std::nullopt;
    line.SkipWhiteSpace();
    return line.Until(']', MaxFieldLength);
}

std::optional<SPresetParam> ScanParameterLine(TextScanner line)
{
    const auto id = line.Skip("\"Param") ? line.Decimal(UINT32_MAX) : std::nullopt;
    if (!id || !line.Skip(NameEnd))
        return std::nullopt;
    if (const auto value = line.HexDouble())
        return SPresetParam{*id, *value};
    return std::nullopt;
}

struct BlobLine
{
    std::string valueName;
    std::string_view hexBytes;
};

std::optional<BlobLine> ScanBlobLine(TextScanner line)
{
    if (!line.Skip("\"") || !line.Skip(DefaultPresetValue))
        return std::nullopt;
    const auto suffix = line.Rest().starts_with('"') ? std::string_view() : line.Until('"', MaxFieldLength);
    if (!suffix || !line.Skip(NameEnd))
        return std::nullopt;
    return BlobLine{std::string(DefaultPresetValue).append(*suffix), line.Rest()};
}

class RegistryTextReader
{
public:
    explicit RegistryTextReader(PresetSetList& sets) : m_sets(sets) {}

    void Read(std::string_view text)
    {
        for (const std::string_view line : Split(text, "\n"))
            ReadLine(Trim(line));
        FinishBlob();
        FinishParameters();
    }

private:
    struct Blob
    {
        std::string title;
        Bytes bytes;
    };

    void ReadLine(std::string_view line)
    {
        const TextScanner scanner(line);
        if (const auto keyPath = ScanKeyLine(scanner))
        {
            FinishBlob();
            m_keyPath = *keyPath;
        }
        else if (const auto param = ScanParameterLine(scanner))
        {
            FinishBlob();
            SetParameter(*param);
        }
        else if (const auto blobLine = ScanBlobLine(scanner))
        {
            FinishBlob();
            m_blob = Blob{RegKeyToTitle(m_keyPath, blobLine->valueName), {}};
            ContinueBlob(blobLine->hexBytes);
        }
        else if (m_blob && !line.empty())
        {
            ContinueBlob(line);
        }
    }

    void ContinueBlob(std::string_view hexBytes)
    {
        for (const std::string_view piece : Split(hexBytes, HexSeparators))
        {
            const auto byte = TextScanner(piece.substr(0, HexDigitsInByte)).Hex();
            if (!byte)
            {
                m_blob.reset();
                return;
            }
            m_blob->bytes.push_back(static_cast<uint8_t>(*byte));
        }
        if (!hexBytes.ends_with('\\'))
            FinishBlob();
    }

    void FinishBlob()
    {
        const auto blob = std::exchange(m_blob, std::nullopt);
        if (auto set = blob ? CUltoAudioPresetSet::CreateFromHexBlob(blob->bytes, blob->title) : nullptr)
            m_sets.push_back(std::move(set));
    }

    void SetParameter(const SPresetParam& param)
    {
        const std::string_view name = m_keyPath.empty() ? ParameterSetTitle : m_keyPath;
        m_parameters->FindOrCreateByName(name).SetParam(param.nID, param.dValue);
    }

    void FinishParameters()
    {
        if (m_parameters->IsEmpty())
            return;
        m_parameters->m_strTitle = ParameterSetTitle;
        m_parameters->SortByID();
        m_sets.push_back(std::move(m_parameters));
    }

    PresetSetList& m_sets;
    std::string_view m_keyPath;
    /// The value whose lines are being read.
    std::optional<Blob> m_blob;
    std::unique_ptr<CUltoAudioPresetSet> m_parameters = std::make_unique<CUltoAudioPresetSet>();
};

} // namespace

std::string RegKeyToTitle(std::string_view keyPath, std::string_view valueName)
{
    TextScanner scanner(keyPath);
    if (!scanner.SkipPast("HKEY_LOCAL_MACHINE\\SOFTWARE\\Korva Audio\\"))
        return {};
    const size_t productLength = scanner.Rest().find("\\Presets\\Default");
    if (productLength == std::string_view::npos)
        return {};
    return std::string(scanner.Rest().substr(0, productLength)).append(" - ").append(valueName);
}

bool CUltoAudioPresetSet::ParseRegText(std::string_view text, PresetSetList& sets)
{
    const size_t countBefore = sets.size();
    RegistryTextReader(sets).Read(UpToTerminator(text));
    return sets.size() > countBefore;
}

std::unique_ptr<CUltoAudioPresetSet> CUltoAudioPresetSet::CreateFromHexBlob(ByteView blob, std::string_view title)
{
    auto set = std::make_unique<CUltoAudioPresetSet>();
    set->m_strTitle = title;
    if (!set->Parse(blob, {}) || set->GetPresetCount() == 0)
        return nullptr;
    return set;
}
