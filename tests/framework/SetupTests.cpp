/*
 * Tests how a plugin keeps two setups, saves and restores them, and loads presets. Edits go in
 * through UpdateParamRealWorld, and TakeChanges hands over the changes reported since it was last
 * called, so a test calls it first to drop its own edits and again to see what an operation
 * caused. The Setups tests move state through chunks, buffers and undo commands. The Presets tests
 * go through a manager, where a preset's data has to be read before it can be loaded.
 */
#include "framework/plugin/TestPlugin.h"
#include "framework/presets/PresetsManager.h"
#include "framework/undo/PresetCommand.h"

namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum EPluginSetup;

constexpr unsigned StateChunk = cALGORITHM::STATE_CHUNK.Value();

class Setups : public PluginTest
{
protected:
    // Also checks that the announced size matches the data really written. It uses EXPECT
    // throughout because the ASSERT macros return without a value, which a function returning a
    // string does not allow.
    std::string Chunk(bool activeSetupOnly = false)
    {
        std::string data;
        unsigned long size = 0;
        EXPECT_EQ(plugin.GetChunk(StateChunk, data, activeSetupOnly), KT_OK);
        EXPECT_EQ(plugin.GetChunkSize(StateChunk, activeSetupOnly, size), KT_OK);
        EXPECT_EQ(size, data.size());
        return data;
    }
};

TEST_F(Setups, SwitchingChangesTheSoundAndLeavesThePanel)
{
    struct : KCAlgorithmListener
    {
        void ActiveSetupChanged(EPluginSetup setup) override { heard.push_back(setup); }
        std::vector<EPluginSetup> heard;
    } listener;
    plugin.Broadcaster()->insert(&listener);
    plugin.UpdateParamRealWorld(Gain, 3);
    plugin.UpdateParamRealWorld(Button, 1);
    plugin.GetParam(Signal).UpdateDisabledMode(true, A);
    plugin.GetParam(Range).UpdateDisabledMode(true, A);
    plugin.TakeChanges();

    EXPECT_FALSE(plugin.ChangeActiveSetup(A));
    EXPECT_FALSE(plugin.ChangeActiveSetup(None));
    EXPECT_TRUE(plugin.ChangeActiveSetup(B));
    // Gain goes from 3 in A to the 0.5 still held by B. Range is equal in both setups and so is
    // not reported, and Button keeps its 1 because it is not switched.
    EXPECT_THAT(plugin.TakeChanges(), ElementsAre(Pair(Gain, 0.5)));
    EXPECT_EQ(plugin.GetParamRealWorld(Button), 1);
    // Disabled mode was set through A, yet it holds for B too.
    EXPECT_TRUE(plugin.GetParam(Signal).GetDisabledMode(B));
    EXPECT_TRUE(plugin.GetParam(Range).GetDisabledMode(B));

    // None is refused by ChangeActiveSetup, but here it means the setup that is not active.
    EXPECT_EQ(plugin.ToggleActiveSetup(None), A);
    EXPECT_THAT(plugin.TakeChanges(), ElementsAre(Pair(Gain, 3)));
    EXPECT_THAT(listener.heard, ElementsAre(B, A));
}

TEST_F(Setups, AChunkRestoresBothWithoutPressingButtons)
{
    plugin.UpdateParamRealWorld(Gain, 3.14159);
    plugin.ChangeActiveSetup(B);
    plugin.UpdateParamRealWorld(Range, -50);
    plugin.UpdateParamRealWorld(Button, 1);
    plugin.SetSetupName("Night", B);
    const std::string chunk = Chunk();

    TestPlugin other(resources);
    other.FinishCreate();
    ASSERT_EQ(other.SetChunk(StateChunk, chunk.data(), chunk.size()), KT_OK);
    // Only Range differs from the new plugin's values in the active setup B. Gain was edited in A,
    // which is not sounding, and Button is restored without being reported as a change.
    EXPECT_THAT(other.TakeChanges(), ElementsAre(Pair(Range, -50)));
    EXPECT_EQ(other.GetActiveSetup(), B);
    EXPECT_EQ(other.GetParamState(Range), 30);
    EXPECT_EQ(other.GetParamRealWorld(Button), 1);
    // The exact value comes back, not one rounded to a position of the scale.
    EXPECT_EQ(other.GetParam(Gain).GetRealWorld(A), 3.14159);
    EXPECT_EQ(other.GetSetupName(B), "Night");
}

TEST_F(Setups, AChunkLeavesWhatThePluginSetsItself)
{
    const std::string chunk = Chunk(true);
    plugin.UpdateParamRealWorld(Gain, 3);
    plugin.UpdateParamRealWorld(Range, -50);
    // Set after the chunk was made, so it is loading that passes over the flagged parameter: Gain
    // returns to 0.5 while Range stays at -50.
    plugin.GetParam(Range).SetFlag(ParamFlag::SetByPlugin);

    ASSERT_EQ(plugin.SetChunk(StateChunk, chunk.data(), chunk.size()), KT_OK);
    EXPECT_EQ(Value(Gain, A), 0.5);
    EXPECT_EQ(Value(Range, A), -50);
}

TEST_F(Setups, ABufferCarriesOneSetupToTheOther)
{
    plugin.UpdateParamRealWorld(Gain, 3);
    plugin.TakeChanges();
    std::string buffer(plugin.GetSetupBufferSize(), '\0');
    EXPECT_EQ(plugin.SaveSetupToBuffer(buffer.data(), {}), KT_BAD_ARGUMENT);
    ASSERT_EQ(plugin.SaveSetupToBuffer(buffer.data(), SETUP_A_CODE), KT_OK);

    ASSERT_EQ(plugin.LoadSetupFromBuffer(buffer.data(), SETUP_B_CODE, buffer.size()), KT_OK);
    EXPECT_EQ(Value(Gain, B), 3);
    // B received the value while A is active, so nothing audible changed.
    EXPECT_THAT(plugin.TakeChanges(), IsEmpty());
}

TEST_F(Setups, DamagedOrForeignDataChangesNothing)
{
    std::string damaged = Chunk(true);
    // A single flipped bit in the middle is enough for the data to be refused.
    damaged[damaged.size() / 2] ^= 1;
    // This state is encoded correctly but carries another plugin's code.
    const std::string foreign(AsText(EncodeSavedState({KCFourCC("ELSE"), A, {{"", {1, 1, 1, 1, 1}}}})));
    // The damaged chunk was taken at a Gain of 0.5, so if any part of it were applied, the final
    // comparison with before would fail.
    plugin.UpdateParamRealWorld(Gain, 3);
    const std::string before = Chunk();

    for (const std::string& data : {damaged, foreign, std::string()})
    {
        EXPECT_EQ(plugin.SetChunk(StateChunk, data.data(), data.size()), KT_DAMAGED_DATA);
        EXPECT_EQ(plugin.LoadSetupFromBuffer(data.data(), SETUP_A_CODE, data.size()), KT_DAMAGED_DATA);
    }
    EXPECT_EQ(plugin.SetChunk(StateChunk + 1, before.data(), before.size()), KT_BAD_ARGUMENT);
    EXPECT_EQ(plugin.LoadSetupFromBuffer(before.data(), SETUP_A_CODE, -1), KT_BAD_ARGUMENT);
    EXPECT_EQ(Chunk(), before);
}

TEST_F(Setups, APresetCommandUndoesAndRedoes)
{
    kvUndo::KCUndoCommandPreset command("Gain", 1, plugin);
    // The two differ only in their second argument, so equality rests on the captured plugin
    // state. After the edit below, a new command captures 3 and no longer matches.
    EXPECT_TRUE(command == kvUndo::KCUndoCommandPreset("Gain", 2, plugin));
    plugin.UpdateParamRealWorld(Gain, 3);
    EXPECT_FALSE(command == kvUndo::KCUndoCommandPreset("Gain", 2, plugin));

    // Each call exchanges the held state with the plugin's present one, so the first undoes, 3 to
    // 0.5, and the second redoes, 0.5 to 3.
    command.Execute();
    command.Execute();
    EXPECT_THAT(plugin.TakeChanges(), ElementsAre(Pair(Gain, 3), Pair(Gain, 0.5), Pair(Gain, 3)));
}

class Presets : public PluginTest
{
protected:
    // Must stay above manager, which is constructed from it.
    CPublicAlg handle{&plugin};
    CPresetsManager manager{handle};
};

TEST_F(Presets, AreReadAsFarAsTheLoadFlagsAsk)
{
    ASSERT_EQ(manager.GetNumFactoryPresets(), 4u);
    EXPECT_EQ(manager.GetFactoryPresetName(1), "Deep in B");
    EXPECT_FALSE(manager.GetFactoryPreset(4));

    CPresetInfo preset = manager.GetFactoryPreset(0).value();
    EXPECT_TRUE(preset.GetFlag(EPresetInfoFlags::ReadOnly));
    ASSERT_EQ(CPresetAPI::ReadPresetInfo(handle, preset), KT_OK);
    // Without load flags the preset's entry exists, but its parameter values are not read.
    EXPECT_EQ(preset.GetPresetDataVec().at(0).GetNumParametersData(), 0u);

    preset.SetAllLoadFlags(true);
    EXPECT_EQ(CPresetAPI::ReadPresetInfo(handle, preset, KCFourCC("ELSE")), KT_BAD_ARGUMENT);
    ASSERT_EQ(CPresetAPI::ReadPresetInfo(handle, preset), KT_OK);
    const CPresetInfo copy = preset;
    const sPresetData& payload = copy.GetPresetDataVec().at(0);
    // The payload points back to the preset that holds it, so copying a preset must redirect that
    // pointer to the copy.
    EXPECT_EQ(payload.GetOwner(), &copy);
    EXPECT_EQ(payload.GetValue(Gain), 6);
    EXPECT_EQ(payload.GetValue(Range), std::nullopt);
    EXPECT_EQ(payload.GetNumPluginSpecific(), 1u);
}

TEST_F(Presets, LoadOnlySoundSettingsAndOnlyWhenWholeAndOurs)
{
    EXPECT_EQ(manager.LoadFactoryPresetToPlugin(handle, "Damaged"), KT_BAD_XML);
    EXPECT_EQ(manager.LoadFactoryPresetToPlugin(handle, "Foreign"), KT_BAD_ARGUMENT);
    EXPECT_EQ(manager.LoadFactoryPresetToPlugin(handle, "loud"), KT_BAD_ARGUMENT);
    CPresetInfo unread = manager.GetFactoryPreset(0).value();
    // A preset fetched by index has no data yet, and loading does not read it on demand.
    EXPECT_EQ(manager.LoadPresetToPlugin(handle, unread), KT_BAD_ARGUMENT);
    EXPECT_THAT(plugin.TakeChanges(), IsEmpty());

    EXPECT_EQ(manager.LoadFactoryPresetToPlugin(handle, "Loud"), KT_OK);
    EXPECT_EQ(manager.GetCurrentPreset().GetPresetName(), "Loud");
    EXPECT_EQ(manager.LoadPresetFromCurrentPresetSection(handle, true), KT_OK);
    // The second load finds Gain at 6 already, so just one change is reported.
    EXPECT_THAT(plugin.TakeChanges(), ElementsAre(Pair(Gain, 6)));
    EXPECT_EQ(Value(Button, A), 0);
    EXPECT_EQ(Value(Range, B), -80);

    unsigned long index = 0;
    // Stepping back from index 0 wraps round to the last of the four presets.
    manager.ComputePresetIndex(index, false, 1);
    EXPECT_EQ(index, 3u);
}

TEST_F(Presets, OneSavedFromThePluginLoadsAgain)
{
    CPresetInfo preset;
    ASSERT_EQ(manager.SavePresetFromPlugin(handle, preset), KT_OK);
    plugin.UpdateParamRealWorld(Gain, 3);
    // A saved preset already carries its data, so it loads without ReadPresetInfo.
    ASSERT_EQ(manager.LoadPresetToPlugin(handle, preset), KT_OK);
    EXPECT_EQ(Value(Gain, A), 0.5);
}

TEST_F(Presets, TheSaveMenuAndItsWindowsMenuAgree)
{
    CMenuDescription menu;
    ASSERT_EQ(manager.SaveMenu_PrepareMenu(menu), KT_OK);
    const std::vector<CMenuItem>& items = menu.GetMenuItems();
    // Stops the test on a mismatch, as the loop below uses the same positions for both menus.
    ASSERT_EQ(GetMenuItemCount(menu.GetMenuHandle()), static_cast<int>(items.size()));
    EXPECT_THAT(items, testing::Contains(testing::Field(&CMenuItem::kind, EMenuItemType::SaveAsDefaultPreset)));
    for (size_t position = 0; position < items.size(); ++position)
        EXPECT_EQ(GetMenuItemID(menu.GetMenuHandle(), position), items[position].command);
}

} // namespace
