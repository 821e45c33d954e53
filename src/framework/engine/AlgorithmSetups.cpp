/*
 * Keeps the parameter values of two setups and switches, copies, names, saves and restores them.
 * Values travel as one number per parameter, in the order of m_params, with NAN for a parameter
 * that is not saved. LoadSetupValues applies the sound settings, and RestoreSetup adds the other
 * savable parameters and the name. Buffers and chunks share SaveState for writing and
 * DecodeOwnState for reading.
 */
#include "framework/engine/Algorithm.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

bool cALGORITHM::ChangeActiveSetup(EPluginSetup setup)
{
    if (!IsSetup(setup) || setup == m_activeSetup)
        return false;

    // The new setup starts as a copy of the old one and is then loaded, so that the plug-in sees each difference as
    // one change, and may read other parameters back from its processor in between.
    const SetupValues values = GetSetupValues(setup);
    // Switched before the values are loaded, because LoadSetupValues informs the plug-in only
    // about the active setup. Parameters that are no sound settings are skipped there, so they
    // keep the value copied from the previous setup.
    const EPluginSetup previous = std::exchange(m_activeSetup, setup);
    for (sCONTROL_PARAM& param : m_params)
    {
        param.SetRealWorld(param.GetRealWorld(previous), setup);
        param.SetState(param.GetState(previous), setup);
        param.MarkChanged();
        if (param.GetDisabledMode(setup) != param.GetDisabledMode(previous))
            param.UpdateDisabledMode(param.GetDisabledMode(previous), setup);
    }
    LoadSetupValues(values, setup);
    m_broadcaster.Broadcast(&KCAlgorithmListener::ActiveSetupChanged, setup);
    return true;
}

// None means the other setup. The answer is the setup that is active afterwards, which is the old
// one if the request was refused.
EPluginSetup cALGORITHM::ToggleActiveSetup(EPluginSetup setup)
{
    ChangeActiveSetup(setup == EPluginSetup::None ? OtherSetup(m_activeSetup) : setup);
    return m_activeSetup;
}

void cALGORITHM::CopySetup(EPluginSetup from, EPluginSetup to)
{
    if (!IsSetup(from) || to != OtherSetup(from))
        return;
    LoadSetupValues(GetSetupValues(from), to);
    CopySetupSelf(static_cast<long>(from), static_cast<long>(to));
}

void cALGORITHM::SetSetupName(std::string_view name, EPluginSetup setup)
{
    const std::string title(name.substr(0, LongestSetupName));
    // None names both setups. Listeners get a pointer to the local title, so they must copy
    // whatever they want to keep.
    for (const EPluginSetup each : BothSetups)
    {
        if (setup != each && setup != EPluginSetup::None)
            continue;
        m_setupNames[each] = title;
        m_broadcaster.Broadcast(&KCAlgorithmListener::SetupTitleChanged, each, &title);
    }
}

SetupValues cALGORITHM::GetSetupValues(EPluginSetup setup) const
{
    SetupValues values;
    values.reserve(m_params.size());
    // NAN holds the place of an unsaved parameter, so that an index means the same parameter in
    // both lists. A parameter that is no sound setting is read from the active setup, whichever
    // setup was asked for.
    for (const sCONTROL_PARAM& param : m_params)
        values.push_back(param.IsSavable() ? param.GetRealWorld(param.IsSoundSetting() ? setup : m_activeSetup) : NAN);
    return values;
}

// Extra values are ignored, and parameters without a finite value keep theirs. Equal values are
// skipped, so ParamChangedSelf is called only for real changes. InitAlg runs once, after the whole
// list, and only for the active setup.
void cALGORITHM::LoadSetupValues(std::span<const double> values, EPluginSetup setup)
{
    for (size_t index = 0; index < std::min(values.size(), m_params.size()); ++index)
    {
        sCONTROL_PARAM& param = m_params[index];
        if (!param.IsSoundSetting() || !std::isfinite(values[index]) || param.GetRealWorld(setup) == values[index])
            continue;
        param.SetRealWorldAndUpdate(values[index], setup);
        if (setup == m_activeSetup)
            ParamChangedSelf(param.GetIndex());
    }
    if (setup == m_activeSetup)
        InitAlg(m_processActive);
}

SavedState cALGORITHM::SaveState(std::span<const EPluginSetup> setups) const
{
    SavedState state{m_korvaInfo.GetAlgType(), m_activeSetup, {}};
    for (const EPluginSetup setup : setups)
        state.setups.push_back({m_setupNames[setup], GetSetupValues(setup)});
    return state;
}

std::optional<SavedState> cALGORITHM::DecodeOwnState(ByteView bytes) const
{
    std::optional<SavedState> state = DecodeSavedState(bytes);
    // A state that decodes well but belongs to another algorithm type is refused like a damaged
    // one.
    return state && state->algType == m_korvaInfo.GetAlgType() ? std::move(state) : std::nullopt;
}

void cALGORITHM::RestoreSetup(const SavedSetup& saved, EPluginSetup setup)
{
    // These parameters go first, so that they are in place when LoadSetupValues runs InitAlg for
    // the active setup. They are set without a call to ParamChangedSelf from here.
    for (size_t index = 0; index < std::min(saved.values.size(), m_params.size()); ++index)
    {
        sCONTROL_PARAM& param = m_params[index];
        if (param.IsSavable() && !param.IsSoundSetting() && std::isfinite(saved.values[index]))
            param.SetRealWorldAndUpdate(saved.values[index], setup);
    }
    LoadSetupValues(saved.values, setup);
    SetSetupName(saved.name, setup);
}

// The size of the buffer is not passed in, so the caller must provide room for the encoded state
// of one setup.
long cALGORITHM::SaveSetupToBuffer(char* buffer, KCFourCC setupCode) const
{
    const EPluginSetup setup = SetupOfCode(setupCode);
    if (!buffer || !IsSetup(setup))
        return KT_BAD_ARGUMENT;

    const Bytes bytes = EncodeSavedState(SaveState({&setup, 1}));
    std::memcpy(buffer, bytes.data(), bytes.size());
    return KT_OK;
}

long cALGORITHM::LoadSetupFromBuffer(const void* buffer, KCFourCC setupCode, long size)
{
    const EPluginSetup setup = SetupOfCode(setupCode);
    if (!buffer || size < 0 || !IsSetup(setup))
        return KT_BAD_ARGUMENT;

    // The code chooses the destination, not the source: a state saved from one setup can be loaded
    // into the other. A state with both setups is refused here, though SetChunk takes it.
    const std::optional<SavedState> state = DecodeOwnState(ViewBytes(buffer, size));
    if (!state || state->setups.size() != 1)
        return KT_DAMAGED_DATA;
    RestoreSetup(state->setups.front(), setup);
    m_broadcaster.Broadcast(&KCAlgorithmListener::PresetLoaded);
    return KT_OK;
}

long cALGORITHM::SetChunk(unsigned id, const char* data, unsigned long size)
{
    if (id != STATE_CHUNK.Value() || !data)
        return KT_BAD_ARGUMENT;
    const std::optional<SavedState> state = DecodeOwnState(ViewBytes(data, size));
    if (!state)
        return KT_DAMAGED_DATA;

    if (state->setups.size() == 1)
    {
        // A single setup goes into the active one, whichever setup it was saved from.
        RestoreSetup(state->setups.front(), m_activeSetup);
    }
    else
    {
        // In this order the plug-in hears only the values that stay active.
        const EPluginSetup active = state->activeSetup;
        const SavedSetup& saved = state->setups[static_cast<size_t>(active)];
        if (active != m_activeSetup)
        {
            // If the first setup is active and the state names the second, the second is filled
            // while still inactive, without calls to ParamChangedSelf. ChangeActiveSetup then
            // reports the differences, and RestoreSetup below finds the sound settings in place
            // and adds the remaining parameters and the name.
            LoadSetupValues(saved.values, active);
            ChangeActiveSetup(active);
        }
        RestoreSetup(saved, active);
        RestoreSetup(state->setups[static_cast<size_t>(OtherSetup(active))], OtherSetup(active));
    }
    m_broadcaster.Broadcast(&KCAlgorithmListener::PresetLoaded);
    return KT_OK;
}

long cALGORITHM::GetChunk(unsigned id, std::string& data, bool activeSetupOnly)
{
    if (id != STATE_CHUNK.Value())
        return KT_BAD_ARGUMENT;
    data = AsText(EncodeSavedState(activeSetupOnly ? SaveState({&m_activeSetup, 1}) : SaveState(BothSetups)));
    return KT_OK;
}

long cALGORITHM::GetIndexedChunkID(unsigned long index, KCFourCC& id)
{
    if (index != 0)
        return KT_BAD_ARGUMENT;
    id = STATE_CHUNK;
    return KT_OK;
}

long cALGORITHM::GetChunkSize(unsigned id, bool activeSetupOnly, unsigned long& size)
{
    if (id != STATE_CHUNK.Value())
        return KT_BAD_ARGUMENT;
    // Worked out from the number of setups and parameters alone, without encoding anything. It
    // must agree with what GetChunk produces for the same flag.
    size = static_cast<unsigned long>(SavedStateSize(activeSetupOnly ? 1 : BothSetups.size(), m_params.size()));
    return KT_OK;
}
