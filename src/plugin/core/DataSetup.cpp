// The parameters' scales, texts and start values, and what process code would be given.

#include "plugin/core/UltoAudioOnIAlg.h"

#include "framework/values/Numbers.h"
#include "plugin/core/MyPresetsManager.h"

#include <cmath>

namespace
{

// Matched letter for letter against the factory presets' names, both for the reset values and for
// the start values.
constexpr std::string_view FullResetName = "Full Reset";

// The bands of the full edition.
constexpr double GreatestBandGain = 18;
constexpr double BandGainStep = 0.1;
constexpr long BandTypeCount = 5;
constexpr double LowestBandQ = 0.4;
constexpr double HighestBandQ = 6;
constexpr double BandQStep = 0.01;

/// What one section costs on each model of fixed-point processor.
constexpr long CyclesPerSection[] = {40, 40, 25};
// Marks a model in a cycle list that can't run the code. It must survive as it is, so nothing may
// be added to it.
constexpr long ModelNotSupported = -1;

// The fraction is dropped first, so 1.9 still reads "Normal". Whatever is neither 1 nor 2 reads
// "Narrow".
void DisplayStereoSpan(double /*state*/, double value, std::string& text)
{
    const double span = std::trunc(value);
    text = span == 1 ? "Normal" : span == 2 ? "Wide" : "Narrow";
}

// The sign is turned for display: a value of 12.7 is shown from -12.
void DisplayDynamicRange(double /*state*/, double value, std::string& text)
{
    text = PDoubleWithPrecision(-std::trunc(value), 0).ToText();
}

void DisplayKnee(double /*state*/, double value, std::string& text)
{
    text = std::trunc(value) == 1 ? "Hard" : "Soft";
}

/// The first factory preset of that name that can be read.
std::optional<CPresetInfo> ReadFactoryPreset(const CPublicAlg& algorithm, const CPresetsManager& presets,
                                             std::string_view name)
{
    // A preset of the right name that can't be read doesn't end the search, and a later one of the
    // same name may still serve.
    for (unsigned long index = 0; index < presets.GetNumFactoryPresets(); ++index)
    {
        if (presets.GetFactoryPresetName(index) != name)
            continue;
        std::optional<CPresetInfo> preset = presets.GetFactoryPreset(index);
        preset->SetAllLoadFlags(true);
        if (CPresetAPI::ReadPresetInfo(algorithm, *preset) == KT_OK)
            return preset;
    }
    return std::nullopt;
}

void AddSectionCycles(std::vector<long>& cycles, uint32_t sections)
{
    // The shorter of the two lists sets the limit, so models beyond the table are left alone. Ten
    // sections add 400, 400 and 250 cycles.
    for (size_t model = 0; model < std::min(cycles.size(), std::size(CyclesPerSection)); ++model)
    {
        if (cycles[model] != ModelNotSupported)
            cycles[model] += CyclesPerSection[model] * sections;
    }
}

} // namespace

// Built at the first request, and only for the full edition. The others get null, which callers
// must test for.
CPresetsManager* CUltoAudioOnIAlg::GetPresetsManager()
{
    if (m_edition.IsFull() && !m_presetsManager)
        m_presetsManager = std::make_unique<CMyPresetsManager>(CPublicAlg(this));
    return m_presetsManager.get();
}

// The reset values and scales are in place before the start preset is loaded, and the equaliser
// curve comes last, so that it is set up after all of these. A missing preset is not reported: the
// answer is `KT_OK` in every case.
long CUltoAudioOnIAlg::InitDataSelf()
{
    GetParam(PARAM_VOLUME_HARD_KNEE).SetDisplayFunc(DisplayKnee);
    SetSetupName("", EPluginSetup::None);

    if (CPresetsManager* presets = GetPresetsManager())
    {
        InstallResetValues(*presets);
        WidenBandScales();
        GetParam(PARAM_STEREO_SPAN).SetDisplayFunc(DisplayStereoSpan);
        GetParam(PARAM_VOLUME_DYN_RANGE).SetDisplayFunc(DisplayDynamicRange);
        // Once connected, these start values would overwrite the user's stored preset.
        if (!m_activated)
            presets->LoadFactoryPresetToPlugin(CPublicAlg(this), FullResetName);
    }

    // Before the first activation the endpoint is not yet known. `InitOnFirstActivation` therefore
    // opens the block again after `FindEndpoint`, and overwrites this result.
    if (m_edition.Has(VariantFlag::Meters))
        m_meterBlockUnavailable = !OpenMeterBlock();
    m_equaliser.InitEqCurve(GetEqContext());
    return KT_OK;
}

void CUltoAudioOnIAlg::InstallResetValues(const CPresetsManager& presets)
{
    // Without a readable preset the parameters keep the reset values they already have.
    const std::optional<CPresetInfo> preset = ReadFactoryPreset(CPublicAlg(this), presets, FullResetName);
    if (!preset || preset->GetPresetDataVec().empty())
        return;

    for (sCONTROL_PARAM& param : *GetParamVector())
    {
        const ParamFlags flags = param.GetFlags();
        const std::optional<double> value = preset->GetPresetDataVec().front().GetValue(param.GetIndex());
        // Parameters that the preset has no value for, or that are kept out of presets, are
        // skipped and not marked as changed.
        if (!value || flags.Test(ParamFlag::DontSaveToPreset) || flags.Test(ParamFlag::NotSavable))
            continue;
        param.SetResetValue(*value);
        param.MarkChanged();
    }
}

void CUltoAudioOnIAlg::WidenBandScales()
{
    for (uint32_t band = 0; band < m_equaliser.GetBandCount(); ++band)
    {
        // Every band gets the same scales: gain from -18 to 18, five types, and Q from 0.4 to 6.
        GetParam(GetEqParamOfBand(band, PARAM_BAND_1_GAIN))
            .SetScaleLin(-GreatestBandGain, GreatestBandGain, BandGainStep);
        GetParam(GetEqParamOfBand(band, PARAM_BAND_1_TYPE)).SetScaleToggle(BandTypeCount);
        GetParam(GetEqParamOfBand(band, PARAM_BAND_1_Q)).SetScaleLin(LowestBandQ, HighestBandQ, BandQStep);
    }
}

BUFFER_HEADER* CUltoAudioOnIAlg::BuildDSPBuffersSelf()
{
    const ExternalBuffer block = GetExternalBuffer(0);
    BUFFER_HEADER* coefficients =
        NewBuffer(COEFFICIENTS_BUFFER, GetBufferTarget(), 0, block.address, block.count, block.memorySpace);
    if (coefficients)
    {
        // The coefficients start as zeros in the writer's own format. The writer returns how far
        // to advance, so the loop needs no knowledge of the size of a word.
        char* position = coefficients->data.data();
        for (uint32_t word = 0; word < coefficients->count; ++word)
            position += GetCoefWriter()(0.0, position);
    }

    BUFFER_HEADER* states = NewBuffer(STATES_BUFFER, GetBufferTarget(), 0, GetStatesAddress(), GetStatesNum(), 0);
    if (states)
        GetInitialStates(states->data.data());
    return ChainBufs(states, coefficients);
}

// Adds the equaliser's needs to each process code description. The Y memory and the cycles are
// added to what is there, so a second run over the same descriptions would count them twice, while
// the buffer sizes are simply replaced.
void CUltoAudioOnIAlg::ScaleExternalBuffersSelf()
{
    const uint32_t sections = m_equaliser.GetSectionCount();
    for (CProcCodeDesc& description : GetProcessCodeManager().ProcCodeDescs())
    {
        description.InternalY() += m_equaliser.GetCoefficientCount();
        if (!description.ExternBuffDescs().empty())
        {
            CProcCodeDesc::SExternBuffDesc& buffer = description.ExternBuffDescs().front();
            // Ten sections take 96 coefficient words and 58 state words. The arithmetic is
            // unsigned and relies on there being at least one section, for which the sizes are 6
            // and 4.
            buffer.coefficientWords = 10 * (sections - 1) + 6;
            buffer.stateWords = 6 * sections - 2;
        }
        if (description.ProcessorFamily() == EProcessorFamily::FixedPoint)
            AddSectionCycles(description.CyclesList(), sections);
    }
}
