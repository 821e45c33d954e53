/*
 * Opens the processors that the edition calls for and carries preset reads and writes to them.
 * Open comes first, then LoadPresetNames, which fills the name map and the counts from which the
 * name, count and list queries answer; the active preset, the values and the types are asked of
 * the processor on each call. Edits go through the primary handle alone, and the secondary is only
 * told which preset to activate. A feature switch is changed by reading the present switches,
 * replacing one and writing the type that results.
 */
#include "plugin/core/ProcessorLink.h"

#include "base/Table.h"
#include "catalog/ParamIds.h"
#include "presets/Preset.h"

namespace
{

// Both the size of the buffer and the limit passed with it, so the two must stay equal.
constexpr uint32_t PresetNameCapacity = 200;

struct ExternalModule
{
    UltoAudioOptionBits option;
    const char* fileName;
};

/// The first whose option is set takes the place of the render processors.
constexpr ExternalModule ExternalModules[] = {
    {OPTION_EXTERNAL_MODULE_SUNDALE, "UltoAudioMirrelSundale64.dll"},
    {OPTION_EXTERNAL_MODULE_FERNLOW, "UltoAudioMirrelFernlow64.dll"},
    {OPTION_EXTERNAL_MODULE_DVR, "UltoAudioDVR64.dll"},
};

// Joins the two with a semicolon, as in "ExternalModule;UltoAudioDVR64.dll"; an empty argument
// adds none.
KorvaFXHandle OpenProcessor(std::string name, std::string_view argument)
{
    if (!argument.empty())
        name.append(";").append(argument);
    return KorvaFXHandle(KorvaFX_Initialize(name.c_str()));
}

// A failed call and an empty name look the same to the caller: LoadPresetNames takes either as the
// end of the output's presets.
std::string ReadPresetName(KORVAFX handle, PresetAddress address)
{
    char name[PresetNameCapacity] = {};
    return KorvaFX_Preset_GetName(handle, name, PresetNameCapacity, address.output, address.sound, SUBTYPE_BASE) ? name
                                                                                                                 : "";
}

} // namespace

// Keeps a plain copy of the primary handle, so the link must not be reopened or destroyed while
// this lives.
CProcessorLink::Smoothing::Smoothing(const CProcessorLink& link) : m_handle(link.m_primary.get())
{
    KorvaFX_SetDoubleBufferingMode(m_handle, SMOOTHING_BEGIN, 0);
}

CProcessorLink::Smoothing::~Smoothing()
{
    KorvaFX_SetDoubleBufferingMode(m_handle, SMOOTHING_END, 0);
}

// An external module wins over the variant, and the endpoint id is then not used. Only the last
// branch opens a secondary processor; the others leave that handle as it was.
void CProcessorLink::Open(const CEdition& edition, std::string_view endpointId)
{
    const auto isChosen = [&](const ExternalModule& module) { return edition.HasOption(module.option); };
    if (const ExternalModule* module = FindRow(ExternalModules, isChosen))
    {
        m_primary = OpenProcessor("ExternalModule", module->fileName);
    }
    else if (edition.GetVariant() && IsUltoVolumeSDVariant(*edition.GetVariant()))
    {
        m_primary = OpenProcessor("APOVSDRenderGFX", endpointId);
    }
    else
    {
        m_primary = OpenProcessor("APORenderGFX", endpointId);
        m_secondary = OpenProcessor("APORenderB", endpointId);
    }
}

void CProcessorLink::LoadPresetNames()
{
    // Emplace does not overwrite, so without this a renamed preset would keep its old name.
    m_presetNames.clear();
    m_presetsPerOutput.clear();

    // Stays 0 if the call writes nothing, and then no output is read.
    uint32_t outputs = 0;
    KorvaFX_Preset_GetCount(m_primary.get(), &outputs, nullptr);
    for (int32_t output = 0; output < static_cast<int32_t>(outputs); ++output)
    {
        PresetAddress address{output, 0};
        for (std::string name; !(name = ReadPresetName(m_primary.get(), address)).empty(); ++address.sound)
            m_presetNames.emplace(address, name);
        // The index has stopped at the first sound mode without a name, which makes it the count:
        // names at 0, 1 and 2 leave 3. An output without names still adds its 0, so that positions
        // here match output numbers.
        m_presetsPerOutput.push_back(address.sound);
    }
}

// The address is looked up as it stands: ActivePreset is not resolved to the preset in use, so
// pass what GetActive returns.
std::string CProcessorLink::GetPresetName(PresetAddress address) const
{
    return FindValue(m_presetNames, address).value_or("");
}

std::optional<int32_t> CProcessorLink::GetPresetCount(int32_t output) const
{
    // With two outputs read, -1 and 2 both give nothing.
    if (output < 0 || output >= std::ssize(m_presetsPerOutput))
        return std::nullopt;
    return m_presetsPerOutput[output];
}

std::vector<PresetAddress> CProcessorLink::ListPresets() const
{
    std::vector<PresetAddress> addresses;
    for (const auto& [address, name] : m_presetNames)
        addresses.push_back(address);
    return addresses;
}

std::optional<PresetAddress> CProcessorLink::GetActive() const
{
    uint32_t output = 0;
    uint32_t sound = 0;
    if (!KorvaFX_Preset_GetActive(m_primary.get(), &output, &sound))
        return std::nullopt;
    return PresetAddress{static_cast<int32_t>(output), static_cast<int32_t>(sound)};
}

// The secondary is switched even if the primary refuses, and its own result is dropped.
bool CProcessorLink::SetActive(PresetAddress address)
{
    const bool switched = KorvaFX_Preset_SetActive(m_primary.get(), address.output, address.sound);
    KorvaFX_Preset_SetActive(m_secondary.get(), address.output, address.sound);
    return switched;
}

void CProcessorLink::ActivateAgain()
{
    KorvaFX_Preset_SetActive(m_primary.get(), MODE_ACTIVE, MODE_ACTIVE);
    // Asked after the switch, so that the secondary gets the indices the primary really settled
    // on.
    if (const std::optional<PresetAddress> active = GetActive())
        KorvaFX_Preset_SetActive(m_secondary.get(), active->output, active->sound);
}

std::optional<double> CProcessorLink::GetParameter(uint32_t id, PresetAddress address) const
{
    double value = 0;
    if (!KorvaFX_Preset_GetParameter(m_primary.get(), id, &value, address.output, address.sound))
        return std::nullopt;
    return value;
}

std::optional<double> CProcessorLink::GetDefaultParameter(uint32_t id, PresetAddress address) const
{
    double value = 0;
    if (!KorvaFX_Preset_GetDefaultParameter(m_primary.get(), id, &value, address.output, address.sound))
        return std::nullopt;
    return value;
}

void CProcessorLink::UpdateParameter(uint32_t id, double value)
{
    // The comparison is exact, so even a tiny difference is written.
    if (const std::optional<double> current = GetParameter(id, ActivePreset); current && *current != value)
        KorvaFX_Preset_SetParameter(m_primary.get(), id, value, MODE_ACTIVE, MODE_ACTIVE);
}

std::optional<uint32_t> CProcessorLink::GetType(PresetAddress address) const
{
    uint32_t type = 0;
    if (!KorvaFX_Preset_GetType(m_primary.get(), address.output, address.sound, &type))
        return std::nullopt;
    return type;
}

// The bypass switch comes from the type word, the other three from parameters. If volumeActive is
// 1 and both leveler parameters are missing, both become 1, which ComputePresetType turns into
// SecondLevelerMode.
PresetFeatureState CProcessorLink::ReadPresetFeatureState(PresetAddress address) const
{
    // A switch that the preset lacks follows the one before it.
    PresetFeatureState state;
    state.bypassAll = IsBypassedType(GetType(address).value_or(0));
    state.volumeActive = GetParameter(UAAP_IVOLUME_ACTIVE, address).value_or(0);
    state.levelerActive = GetParameter(UAAP_LEVELER_ACTIVE, address).value_or(state.volumeActive);
    state.levelerSelect = GetParameter(UAAP_IVOLUME_LEVELER_SELECT, address).value_or(state.levelerActive);
    return state;
}

bool CProcessorLink::SetPresetFeatureType(uint32_t type, PresetAddress address)
{
    const std::optional<uint32_t> current = GetType(address);
    // The new bits are added as given, without being masked.
    return current && KorvaFX_Preset_SetType(m_primary.get(), address.output, address.sound,
                                             (*current & ~PresetType::FeatureBits) | type);
}

// A non-zero bypassAll hides the other switches in the result; once it is set to 0, the type
// follows from those three again.
void CProcessorLink::SetFeature(PresetAddress address, double PresetFeatureState::*feature, double value)
{
    const std::optional<uint32_t> current = GetType(address);
    if (!current)
        return;

    PresetFeatureState state = ReadPresetFeatureState(address);
    state.*feature = value;
    if (const uint32_t type = ComputePresetType(state); type != *current)
        SetPresetFeatureType(type, address);
}

void CProcessorLink::RestoreDefaultType(PresetAddress address)
{
    // Stands if the call supplies no default, which leaves the preset bypassed.
    uint32_t type = PresetType::Bypassed;
    KorvaFX_Preset_GetDefaultType(m_primary.get(), address.output, address.sound, &type);
    SetPresetFeatureType(type, address);
}

void CProcessorLink::RevertActivePreset()
{
    // It needs a name: a temporary would end the collecting before the two calls below.
    const Smoothing smoothing(*this);
    KorvaFX_Preset_RevertToDefault(m_primary.get(), MODE_ACTIVE, MODE_ACTIVE);
    RestoreDefaultType(ActivePreset);
}

void CProcessorLink::RegisterPresetsAgain()
{
    const Smoothing smoothing(*this);
    KorvaFX_Preset_RegisterFile(m_primary.get(), nullptr, "", REGISTER_AGAIN);
    // Must follow the registration, because the names and counts held here describe the earlier
    // presets.
    LoadPresetNames();
}
