/*
 * Puts texts from the string resources, or names from the processor, on the labels of the panel's
 * parameters. Tables pair parameters with string ids, and most texts pass through SetParamLabelW,
 * which swaps the label for one that can show wide characters. The sound modes also depend on the
 * edition and on m_soundModes, which must be filled before their labels are loaded from presets.
 * Popups get their entries and their number of states together.
 */
#include "plugin/core/PanelLabels.h"

#include "base/Table.h"
#include "base/TextConversion.h"
#include "framework/controls/Popup.h"
#include "plugin/ResourceIds.h"
#include "plugin/gui/StringTable.h"
#include "plugin/gui/UnicodeText.h"

namespace
{

constexpr LANGID English = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

struct Label
{
    uint32_t param;
    UINT stringId;
    bool capitals = false;
};

constexpr bool InCapitals = true;

// Loaded by LocalizeEditionLabels in whatever language the thread has at the time, unlike the
// fixed labels, for which English is set first.
constexpr Label EditionLabels[] = {
    {PARAM_LABEL_HEADPHONES_SMALL, IDS_EARPHONES},
    {PARAM_LABEL_HEADPHONES_MEDIUM, IDS_MEDIUM},
    {PARAM_LABEL_HEADPHONES_LARGE, IDS_LARGE},
    {PARAM_LABEL_SOUNDMODE_CINEMA, IDS_CINEMA},
    {PARAM_LABEL_SOUNDMODE_MUSIC, IDS_MUSIC},
    {PARAM_LABEL_SOUNDMODE_GAMES, IDS_GAMING},
    {PARAM_SHOW_ON_HEADPHONES_PLUGGED, IDS_DETECT_HEADPHONES},
    {PARAM_LABEL_COPYRIGHT, IDS_COPYRIGHT},
    {PARAM_RESET, IDS_RESET},
};

constexpr Label FixedLabels[] = {
    {PARAM_CLOSE, IDS_OK},
    {PARAM_COLLAPSE, IDS_CONTROLS},
    {PARAM_RESET, IDS_RESET},
    {PARAM_OUTPUT_MODE_TYPE_EXTERNAL_SPEAKERS, IDS_EXTERNAL_SPEAKERS, InCapitals},
    {PARAM_OUTPUT_MODE_TYPE_INTERNAL_SPEAKERS, IDS_SPEAKERS, InCapitals},
    {PARAM_OUTPUT_MODE_TYPE_HEADPHONES, IDS_HEADPHONES, InCapitals},
    {PARAM_OUTPUT_MODE_SIZE_SMALL, IDS_SMALL, InCapitals},
    {PARAM_OUTPUT_MODE_SIZE_MEDIUM, IDS_MEDIUM, InCapitals},
    {PARAM_OUTPUT_MODE_SIZE_LARGE, IDS_LARGE, InCapitals},
    {PARAM_ON_STANDBY, IDS_ON_STANDBY},
    {PARAM_COLLAPSE_BASIC, IDS_BASIC},
    {PARAM_COLLAPSE_ADVANCED, IDS_ADVANCED},
    {PARAM_BALANCE, IDS_BALANCE},
    {PARAM_ULTO_BASS_INTENSITY, IDS_INTENSITY},
    {PARAM_ULTO_TREBLE_INTENSITY, IDS_INTENSITY},
    {PARAM_ULTO_STEREO_INTENSITY, IDS_INTENSITY},
    {PARAM_ULTO_BASS_FREQUENCY, IDS_CUTOFF_FREQUENCY},
    {PARAM_ULTO_TREBLE_FREQUENCY, IDS_FREQUENCY},
    {PARAM_STEREO_SPAN, IDS_SPAN},
    {PARAM_STEREO_LOW_FREQ, IDS_LOW_FREQUENCY},
    {PARAM_LEVELER_LOUD, IDS_LOUD},
    {PARAM_LEVELER_QUIET, IDS_QUIET},
    {PARAM_ULTO_VOLUME_SLIDER, IDS_GAIN},
    {PARAM_VOLUME_HARD_KNEE, IDS_KNEE_TYPE},
    {PARAM_VOLUME_DYN_RANGE, IDS_DYNAMIC_RANGE},
    {PARAM_VOLUME_LOW_GAIN, IDS_LOW_LEVEL_GAIN},
    {PARAM_VOLUME_GATE, IDS_NOISE_GATE},
    {PARAM_CENTER_GAIN_C, IDS_CENTER},
    {PARAM_CENTER_GAIN_LR, IDS_SIDES},
};

// The position is the state's number: narrow is 0, normal 1 and wide 2. A change of order would
// put the wrong text beside a state.
constexpr UINT SpanLabels[] = {IDS_NARROW, IDS_NORMAL, IDS_WIDE};
constexpr UINT KneeLabels[] = {IDS_SOFT, IDS_HARD};

// One row holds the texts that a sound mode can have, of which SoundModeLabelId picks one. The
// tooltip is used by game series editions only.
struct SoundModeLabels
{
    uint32_t param;
    UINT capitals;
    UINT twoLines;
    UINT gameSeries;
    UINT gameSeriesTooltip;
};

constexpr SoundModeLabels SoundModeLabelTable[] = {
    {PARAM_SOUND_MODE_MUSIC, IDS_CAPITAL_MUSIC, IDS_MUSIC_MODE, IDS_MULTIMEDIA, IDS_MULTIMEDIA_TOOLTIP},
    {PARAM_SOUND_MODE_MOVIES, IDS_CAPITAL_MOVIES, IDS_MOVIES_MODE, IDS_WAR_ROOM, IDS_WAR_ROOM_TOOLTIP},
    {PARAM_SOUND_MODE_RECORDING, IDS_CAPITAL_RECORDING, IDS_RECORDING_MODE, IDS_BATTLEFIELD, IDS_BATTLEFIELD_TOOLTIP},
    {PARAM_SOUND_MODE_GAMING, IDS_CAPITAL_GAMING, IDS_GAMING_MODE, IDS_SOUNDSCAPE, IDS_SOUNDSCAPE_TOOLTIP},
    {PARAM_SOUND_MODE_SPEECH, IDS_CAPITAL_SPEECH, IDS_SPEECH_MODE, IDS_ACTION, IDS_ACTION_TOOLTIP},
};

UINT SoundModeLabelId(const SoundModeLabels& row, const CEdition& edition)
{
    // The game series goes first, so its names win even where the variant asks for the first
    // column.
    if (edition.IsGameSeries())
        return row.gameSeries;
    return edition.Has(VariantFlag::FirstLabelColumn) ? row.capitals : row.twoLines;
}

/// 0 for a parameter that is no sound mode.
UINT SoundModeTooltipId(uint32_t param)
{
    // SetParamLabelW asks this for whatever parameter it labels, so finding no row is the usual
    // case and not an error.
    const SoundModeLabels* row = FindRow(SoundModeLabelTable, &SoundModeLabels::param, param);
    return row ? row->gameSeriesTooltip : 0;
}

} // namespace

void CPanelLabels::LocalizeEditionLabels()
{
    for (const Label& label : EditionLabels)
        SetParamLabelFromString(label.param, label.stringId);
}

void CPanelLabels::LoadPanelLabels()
{
    // Must come before the first string is loaded, since Windows picks the resource's language by
    // the thread's setting.
    SetThreadUILanguage(English);
    LoadSoundModeLabels();
    for (const Label& label : FixedLabels)
        SetParamLabelFromString(label.param, label.stringId, label.capitals);
    SetParamStateLabels(PARAM_STEREO_SPAN, SpanLabels);
    SetParamStateLabels(PARAM_VOLUME_HARD_KNEE, KneeLabels);
}

void CPanelLabels::LoadSoundModeLabels()
{
    // With this option the processor's own preset names replace the texts of the table, in the
    // game series too. That is why the off label below then falls back to the plain one.
    const bool presetNames = m_edition.HasOption(OPTION_PRESET_NAMES);
    SetParamLabelFromString(PARAM_MASTERBP, m_edition.IsGameSeries() && !presetNames ? IDS_GAME_SERIES_OFF : IDS_OFF);
    for (const SoundModeLabels& row : SoundModeLabelTable)
    {
        // A mode that no preset was registered for passes MODE_NONE on, and an empty name from the
        // processor is shown as "<None>".
        if (presetNames)
            SetSoundModeLabelFromPreset(row.param, m_soundModes.PresetOfParam(row.param).value_or(MODE_NONE));
        else
            SetParamLabelFromString(row.param, SoundModeLabelId(row, m_edition));
    }
}

void CPanelLabels::SetParamLabelW(uint32_t param, const std::wstring& text)
{
    const UINT tooltipId = m_edition.IsGameSeries() ? SoundModeTooltipId(param) : 0;
    // A tooltip whose string is missing becomes empty, and the label is still set.
    const std::wstring tooltip = tooltipId != 0 ? Load(tooltipId).value_or(L"") : L"";

    for (KCParamRegistrationData* registration : FindLabelled(param))
    {
        KCStaticText& previous = *registration->GetLabelWin();
        previous.SetText({});
        // The new label is built from the old one, which therefore has to be alive until
        // SetLabelWin puts the new one in its place. After that call `previous` must not be used.
        auto label = std::make_unique<CUnicodeText>(previous);
        label->SetWideText(text);
        label->SetTooltip(tooltip);
        registration->SetLabelWin(std::move(label));
        registration->GetParam().MarkChanged();
    }
}

void CPanelLabels::SetParamLabelA(uint32_t param, std::string_view text)
{
    SetParamLabelW(param, ToWide(text));
}

void CPanelLabels::SetParamLabelFromString(uint32_t param, UINT stringId, bool capitals)
{
    // A missing string leaves the label as it was, where SetParamStateLabels puts in a substitute.
    if (const std::optional<std::wstring> text = Load(stringId))
        SetParamLabelW(param, capitals ? ToCapitals(*text) : *text);
}

void CPanelLabels::SetParamStateLabels(uint32_t param, std::span<const UINT> stringIds)
{
    sCONTROL_PARAM& record = m_algorithm.GetParam(param);
    for (cControl_X* control : record.GetControls())
    {
        // The cast below is unchecked and rests on this name alone, so other kinds of control must
        // be skipped here.
        if (control->GetControlClass() != "Popup")
            continue;
        auto& popup = static_cast<CPopup_X&>(*control);
        // Without this a second call would add the same entries again behind the first ones.
        popup.ClearPopupItems();
        short state = 0;
        // A missing string still takes up its state, so the following ones keep their numbers: if
        // the first of three is missing, the entries are "<Unknown>" 0, then 1 and 2.
        for (const UINT stringId : stringIds)
            popup.GetMenu().Append(Load(stringId).value_or(L"<Unknown>"), state++);
    }
    // The number of states follows the list, 3 for the span and 2 for the knee, so the parameter
    // has no state without an entry.
    record.SetScaleToggle(static_cast<long>(stringIds.size()));
}

void CPanelLabels::SetSoundModeLabelFromPreset(uint32_t param, int32_t presetIndex)
{
    const std::string name = m_processor.GetPresetName({OUTPUT_INTERNAL_SPEAKERS, presetIndex});
    SetParamLabelA(param, name.empty() ? "<None>" : name);
}

void CPanelLabels::SetParamTextColor(uint32_t param, const KCRGBAColor& colour)
{
    // Colours the labels in place and does not replace them, so it acts on whichever label each
    // control has at the moment.
    for (KCParamRegistrationData* registration : FindLabelled(param))
        registration->GetLabelWin()->SetTextColor(colour);
}

std::optional<std::wstring> CPanelLabels::Load(UINT stringId) const
{
    return LoadText(m_algorithm.GetPluginResContainerRef()->GetModule(), stringId);
}

std::vector<KCParamRegistrationData*> CPanelLabels::FindLabelled(uint32_t param) const
{
    std::vector<KCParamRegistrationData*> labelled;
    for (cControl_X* control : m_algorithm.GetParam(param).GetControls())
    {
        KCParamRegistrationData* registration = control->FindParamData(param);
        // A control can lack data for this parameter, or have data without a label. Both are left
        // out, which is why the callers use GetLabelWin without testing it.
        if (registration && registration->GetLabelWin())
            labelled.push_back(registration);
    }
    return labelled;
}
