// The set-up that has to wait for a window, because only the host's window tells which endpoint is meant.

#include "plugin/core/UltoAudioOnIAlg.h"

#include "base/Text.h"
#include "endpoints/EndpointIDStringList.h"
#include "plugin/ResourceIds.h"
#include "plugin/gui/StringTable.h"

#include <cstring>
#include <utility>

namespace
{

struct LauncherProduct
{
    EUltoProduct product;
    PanelParameter logo;
    const char* text;
};

constexpr LauncherProduct LauncherProducts[] = {
    {EUltoProduct::UltoAudio, PARAM_LOGO_ULTO_AUDIO,
     "Korva UltoAudio delivers studio quality\nsound for an enhanced listening experience."},
    {EUltoProduct::UltoVolumeSD, PARAM_LOGO_ULTO_VOLUME_SD,
     "Korva UltoVolume SD delivers studio quality\nsound for an enhanced listening experience."},
    {EUltoProduct::UltoAudioLE, PARAM_LOGO_ULTO_AUDIO_LE,
     "Korva UltoAudio LE delivers studio quality\nsound for an enhanced listening experience."},
};

/// The host leaves an endpoint id or a stream number in the window's user data. Empty for anything else.
std::string ReadEndpointID(HWND window, const CEndpointIDStringList& endpoints)
{
    // The user data is a pointer, so the text behind it must still exist when the window is first
    // activated. Reading stops after MAX_PATH characters if no terminator has come by then.
    const auto* userData = reinterpret_cast<const char*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!userData)
        return {};

    const std::string_view text(userData, strnlen(userData, MAX_PATH));
    // An opening brace marks an endpoint id, which is taken as it stands, without looking it up in
    // the list.
    if (text.starts_with('{'))
        return std::string(text);
    // A number has to begin at the very first character: "2" asks the list for stream 2, whereas "
    // 2", "abc" and an empty text yield an empty id.
    return text.find_first_of("0123456789") == 0 ? endpoints.GetEndpointID(LeadingInt(text)) : std::string();
}

/// Since Vista it is the user-interface language that selects a string table, and no longer the locale.
void SetThreadLanguage(LCID locale)
{
    if (SetThreadLocale(locale))
        SetThreadUILanguage(LANGIDFROMLCID(locale));
}

/// The layouts are drawn from left to right in every language.
void RemoveMirroring(HWND window)
{
    SetWindowLongPtrA(window, GWL_EXSTYLE, GetWindowLongPtrA(window, GWL_EXSTYLE) & ~LONG_PTR{WS_EX_LAYOUTRTL});
}

} // namespace

// Runs once per object, and its order matters. The endpoint is found first because the processor,
// the audio properties and the system volume are all opened with `m_endpointId`. The language is
// set before any localized text is fetched.
void CUltoAudioOnIAlg::InitOnFirstActivation()
{
    // The flag goes up before the work starts, so a nested activation returns here at once.
    // `InitDataSelf` reads the same flag and from then on leaves the start values alone.
    if (std::exchange(m_activated, true))
        return;

    FindEndpoint();
    if (m_edition.Has(VariantFlag::Meters))
        m_meterBlockUnavailable = !OpenMeterBlock();

    if (m_edition.Has(VariantFlag::Launcher))
    {
        ShowLauncher();
    }
    else
    {
        m_processor.Open(m_edition, m_endpointId);
        // A status that was asked for before now has opened the default endpoint.
        m_audioProperties.Reset();
        m_audioProperties.SetDeviceID(m_endpointId);
        m_audioProperties.Update();
    }

    RemoveMirroring(GetPluginWindow());
    StartStatusTimer();

    if (m_edition.IsForOem(EOemId::Cymel))
    {
        // A language of 0 leaves the thread's language as it is.
        if (m_edition.GetLanguage() != 0)
            SetThreadLanguage(m_edition.GetLanguage());
        m_labels.LocalizeEditionLabels();
    }
    if (m_edition.Has(VariantFlag::MetersPanel))
        m_statusTooltipText = LoadText(GetResourceModule(), IDS_STATUS_TOOLTIP).value_or(L"");

    ConnectSystemVolume();
    m_processor.LoadPresetNames();
    if (m_edition.IsFull())
    {
        ShowCollapseState();
        AttachDraggableClients();
        ReadProcessor();
        m_labels.LoadPanelLabels();
    }
    UpdateStatus();
}

void CUltoAudioOnIAlg::ShowLauncher()
{
    for (const LauncherProduct& row : LauncherProducts)
    {
        // A product without a row in the table disables all three logos and leaves the label text
        // untouched.
        const bool shown = row.product == m_edition.GetVariant()->eProduct;
        SetParamEnabled(row.logo, shown);
        if (shown)
            GetParam(PARAM_LABEL_LAUNCHER_TEXT).SetLabelString(row.text);
    }
}

void CUltoAudioOnIAlg::FindEndpoint()
{
    // Without a parent window, `m_endpointId` and `m_meterIndex` keep the values they had, and the
    // set-up carries on with those.
    const HWND parent = GetParentWindow();
    if (!parent)
        return;

    const CEndpointIDStringList endpoints(EAPOType::RenderA);
    m_endpointId = ReadEndpointID(parent, endpoints);
    // An id that the list of render endpoints lacks is no error: the meters then fall back to
    // `AnyIndex`.
    m_meterIndex = endpoints.FindEndpointID(m_endpointId).value_or(CMeterIPC::AnyIndex);
}

void CUltoAudioOnIAlg::ConnectSystemVolume()
{
    const bool full = m_edition.IsFull();
    const bool listens =
        m_edition.Has(VariantFlag::MetersPanel) || (full && m_edition.Has(VariantFlag::MasterAndBalance));

    if (listens || full || m_edition.Has(VariantFlag::SystemVolume))
        m_systemVolume.Init(m_endpointId);
    if (listens)
    {
        m_systemVolume.SetListener(this);
        // Called directly once, so that the present volume is handled without waiting for a
        // change.
        OnVolumeChanged();
    }
}

void CUltoAudioOnIAlg::ReadProcessor()
{
    m_apoParamIds = BuildApoParamIdMap();
    LoadPresetTypes();
    SyncAllParamsFromProcessor(false);
    RecalcAllBandsSelf();

    // When the processor reports no active preset, `ActivePreset` stands in, so the type is always
    // read for some preset.
    m_activePreset = m_processor.GetActive().value_or(ActivePreset);
    ReadActivePresetType(m_activePreset);
    BuildSoundModeMap();
}
