/*
 * Keeps the list of factory presets, which is fetched once at construction, and carries presets
 * between it and a plug-in. Loading by name and stepping to a neighbour end in the same path: the
 * preset's payloads are read first, then each is turned into real-world values and loaded into its
 * setup. Each loaded payload leaves a copy of the preset under that setup, and stepping starts
 * from the copy of the active setup. Saving goes the other way and builds a single payload from
 * the active setup.
 */
#include "framework/presets/PresetsManager.h"

#include "base/Table.h"
#include "framework/engine/Algorithm.h"

#include <cmath>

namespace
{

struct SaveItem
{
    const wchar_t* text;
    EMenuItemType kind;
    // Such an item is enabled only while the user presets file has a valid path.
    bool needsFile;
};

constexpr SaveItem SaveItems[] = {
    {L"Save to New File...", EMenuItemType::SaveToNewFile, false},
    {L"Save Active Setup", EMenuItemType::SaveActiveSetup, true},
    {L"Save to File As...", EMenuItemType::SaveToFileAs, true},
    {L"Save as Default Preset", EMenuItemType::SaveAsDefaultPreset, false},
};

SetupValues RealWorldValues(const cALGORITHM& algorithm, const sPresetData& payload)
{
    // NaN marks a parameter for which the payload holds no value.
    SetupValues values(algorithm.GetNumParams(), NAN);
    const bool holdsStates = payload.GetValueType() == EPresetValueType::State;
    for (unsigned long param = 0; param < values.size(); ++param)
    {
        // Only states need converting, each by its own parameter; other values pass through as
        // they are.
        if (const std::optional<double> value = payload.GetValue(param))
            values[param] = holdsStates ? algorithm.GetParam(param).StateToRealWorld(*value) : *value;
    }
    return values;
}

// The sound settings go in first, then the plug-in's own XML, then what it keeps in the owning
// preset. A failure of the XML step skips the last one.
long LoadPayload(cALGORITHM& algorithm, sPresetData& payload, EPluginSetup setup)
{
    algorithm.LoadSetupValues(RealWorldValues(algorithm, payload), setup);
    const long status = algorithm.LoadFromPresetSelf(payload.GetPluginSpecificXML(), setup);
    return status == KT_OK ? algorithm.LoadFromPresetSelf(payload.GetOwner(), setup) : status;
}

} // namespace

CPresetsManager::CPresetsManager(const CPublicAlg& algorithm)
    : m_factoryPresets(CPresetAPI::ListFactoryPresets(algorithm))
{
}

std::string CPresetsManager::GetFactoryPresetName(unsigned long index) const
{
    return index < m_factoryPresets.size() ? m_factoryPresets[index].GetPresetName() : std::string();
}

std::optional<CPresetInfo> CPresetsManager::GetFactoryPreset(unsigned long index) const
{
    return index < m_factoryPresets.size() ? std::optional(m_factoryPresets[index]) : std::nullopt;
}

long CPresetsManager::LoadFactoryPresetToPlugin(const CPublicAlg& algorithm, std::string_view name)
{
    const CPresetInfo* found = FindRow(m_factoryPresets, &CPresetInfo::GetPresetName, name);
    if (!found)
        return KT_BAD_ARGUMENT;
    // Works on a copy, so that the load flags and payloads set on the way do not stay in the list.
    CPresetInfo preset = *found;
    return LoadMenu_LoadPreset(algorithm, &preset);
}

long CPresetsManager::SaveMenu_PrepareMenu(CMenuDescription& menu)
{
    for (const SaveItem& item : SaveItems)
    {
        if (!menu.Append(item.text, item.kind, !item.needsFile || m_userPresetsFile.path.IsValid()))
            return KT_FAILED;
    }
    return KT_OK;
}

long CPresetsManager::LoadMenu_LoadPreset(const CPublicAlg& algorithm, CPresetInfo* preset)
{
    if (!preset)
        return KT_BAD_ARGUMENT;
    preset->SetAllLoadFlags(true);
    const long status = CPresetAPI::ReadPresetInfo(algorithm, *preset);
    return status == KT_OK ? LoadPresetToPlugin(algorithm, *preset) : status;
}

void CPresetsManager::ComputePresetIndex(unsigned long& index, bool forward, int steps)
{
    const auto count = static_cast<int64_t>(m_factoryPresets.size());
    const int64_t moved = int64_t{index} + (forward ? 1 : -1) * int64_t{steps};
    // The remainder of a negative number is negative in C++, hence the added count. With 5
    // presets, one step back from 0 gives -1, then 4; an empty list gives 0.
    index = count > 0 ? static_cast<unsigned long>((moved % count + count) % count) : 0;
}

long CPresetsManager::LoadPresetToPlugin(const CPublicAlg& algorithm, CPresetInfo& preset)
{
    cALGORITHM& plugin = algorithm.GetAlg();
    // The plug-in's filter judges the whole preset before any payload is loaded.
    if (preset.GetPresetDataVec().empty() ||
        plugin.QueryPresetFilter(EQueryPresetFilter::MayLoad, nullptr, &preset, 0) != EReplyFromPresetFilter::Accept)
        return KT_BAD_ARGUMENT;

    for (sPresetData& payload : preset.GetPresetDataVec())
    {
        // A payload that names no setup goes to the active one.
        const EPluginSetup setup = IsSetup(payload.GetSetup()) ? payload.GetSetup() : plugin.GetActiveSetup();
        if (const long status = LoadPayload(plugin, payload, setup); status != KT_OK)
            return status;
        m_presets[setup] = preset;
        m_currentPreset = setup;
    }
    // Listeners hear once, after the last payload, and not at all when one has failed.
    plugin.Broadcaster()->Broadcast(&KCAlgorithmListener::PresetLoaded);
    return KT_OK;
}

long CPresetsManager::SavePresetFromPlugin(const CPublicAlg& algorithm, CPresetInfo& preset)
{
    cALGORITHM& plugin = algorithm.GetAlg();
    const EPluginSetup setup = plugin.GetActiveSetup();

    std::vector<std::optional<double>> values;
    // A parameter that is no sound setting still gets an empty entry, so that each position stays
    // equal to the parameter's index.
    for (const sCONTROL_PARAM& param : *plugin.GetParamVector())
        values.push_back(param.IsSoundSetting() ? std::optional(param.GetRealWorld(setup)) : std::nullopt);

    sPresetData payload(&preset);
    payload.SetValues(EPresetValueType::RealWorld, std::move(values));
    // The preset's old payloads are cleared only after this step has succeeded.
    if (const long status = plugin.SaveToPresetSelf(payload.GetPluginSpecificXML(), setup); status != KT_OK)
        return status;

    preset.SetGenericType(plugin.GetKorvaInfo()->GetAlgType());
    preset.SetPluginName(plugin.GetKorvaInfo()->GetPluginName());
    preset.GetPresetDataVec().clear();
    preset.SetPresetData(std::move(payload));
    return plugin.SaveToPresetSelf(&preset, setup);
}

long CPresetsManager::LoadPresetFromCurrentPresetSection(const CPublicAlg& algorithm, bool next)
{
    const CPresetInfo& current = m_presets[algorithm.GetAlg().GetActiveSetup()];
    const bool inSection = current.GetChosenMenuItemType() == EMenuItemType::FactoryPreset;
    unsigned long index = inSection ? current.GetPresetIndex() : 0;
    // Coming from anything but a factory preset, next takes index 0 itself, while previous steps
    // back from 0 to the last: index 7 of 8.
    if (inSection || !next)
        ComputePresetIndex(index, next, 1);

    std::optional<CPresetInfo> preset = GetFactoryPreset(index);
    return preset ? LoadMenu_LoadPreset(algorithm, &*preset) : KT_RESOURCE_NOT_FOUND;
}
