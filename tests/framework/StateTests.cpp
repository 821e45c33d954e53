/*
 * Tests three ways of keeping state: the encoded form of saved setups, the comparison of preset
 * data, and the undo stack. The undo tests work on a single integer. Edit records its present
 * value in a command before changing it, and the manager later runs that command to go back or
 * forward.
 */
#include "framework/engine/SavedState.h"
#include "framework/presets/PresetData.h"
#include "framework/undo/UndoManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(SavedState, AnyAlteredByteOrLengthIsRefused)
{
    const Bytes bytes = EncodeSavedState({KCFourCC("TEST"), EPluginSetup::B, {{"Day", {1, 2}}, {"Night", {3, 0.1}}}});
    // The size follows from the counts alone, two setups of two values, although the names differ
    // in length.
    EXPECT_EQ(bytes.size(), SavedStateSize(2, 2));
    const SavedState state = DecodeSavedState(bytes).value();
    EXPECT_EQ(state.activeSetup, EPluginSetup::B);
    EXPECT_EQ(state.setups.at(1).name, "Night");
    EXPECT_EQ(state.setups.at(1).values, (SetupValues{3, 0.1}));

    for (size_t index = 0; index < bytes.size(); ++index)
    {
        Bytes altered = bytes;
        altered[index] ^= 0x80;
        EXPECT_FALSE(DecodeSavedState(altered)) << index;
        // Tries each shorter length, starting with no bytes at all.
        EXPECT_FALSE(DecodeSavedState(Bytes(bytes.begin(), bytes.begin() + index))) << index;
    }
}

sPresetData Payload(std::vector<std::optional<double>> values)
{
    sPresetData payload(nullptr);
    payload.SetValues(EPresetValueType::RealWorld, std::move(values));
    return payload;
}

TEST(PresetData, ComparesTheValuesThatBothHaveAndAllRecords)
{
    // The third value has no partner and is ignored.
    EXPECT_TRUE(sPresetData::IsSameData(Payload({1, 2}), Payload({1, 2, 3})));
    EXPECT_FALSE(sPresetData::IsSameData(Payload({1, 2}), Payload({1, 5})));
    // NaN is unequal to itself, so such data never counts as the same.
    EXPECT_FALSE(sPresetData::IsSameData(Payload({NAN}), Payload({NAN})));

    sPresetData left = Payload({});
    sPresetData right = Payload({});
    left.AddPluginSpecific(sPluginSpecific(kvXML::CXMLElement("PluginSpecific", "left")));
    EXPECT_FALSE(sPresetData::IsSameData(left, right));
    right.AddPluginSpecific(sPluginSpecific(kvXML::CXMLElement("PluginSpecific", "right")));
    EXPECT_FALSE(sPresetData::IsSameData(left, right));
    right = left;
    EXPECT_TRUE(sPresetData::IsSameData(left, right));
    // The records were copied in depth: the added child reaches right but not left.
    right.GetPluginSpecificXML().AddChild("Extra");
    EXPECT_FALSE(sPresetData::IsSameData(left, right));
}

class Undo : public testing::Test
{
protected:
    void Edit(int next, const char* event, kvUndo::EInsertToStackType how = kvUndo::EInsertToStackType::Push)
    {
        manager.addEvent(event);
        // Must come before the assignment, because the command captures the old value when it is
        // constructed.
        manager.InsertCommand(std::make_unique<Exchange>(event, value), how);
        value = next;
    }

    kvUndo::KCUndoManager manager{2};
    int value = 0;

private:
    struct Exchange : kvUndo::Command
    {
        Exchange(const char* name, int& present) : Command(name, 0), target(present), held(present) {}

        bool IsSameType(const Command*) const override { return true; }
        bool operator==(const Command& other) const override { return this == &other; }
        // Swapping makes one command serve both ways: after an undo it holds the newer value,
        // ready for the redo.
        void Execute() override { std::swap(target, held); }

        int& target;
        int held;
    };
};

TEST_F(Undo, KeepsTheNewestStepsAndMergesOneThatContinues)
{
    Edit(1, "bass");
    Edit(2, "treble");
    // Treble is on top, so this gain starts a step of its own; the next gain joins it, and the
    // merged step leads from 2 to 4. With room for two steps, bass is dropped.
    Edit(3, "gain", kvUndo::EInsertToStackType::Merge);
    Edit(4, "gain", kvUndo::EInsertToStackType::Merge);
    EXPECT_EQ(manager.getNumPendingEvents(), 0u);
    EXPECT_EQ(manager.GetUndoCommandName(1), "treble");
    EXPECT_EQ(manager.GetUndoCommandName(2), "");

    // The third undo finds nothing left and changes nothing.
    for (const int expected : {2, 1, 1})
    {
        manager.Undo();
        EXPECT_EQ(value, expected);
    }
    manager.Redo();
    manager.Redo();
    EXPECT_EQ(value, 4);
}

TEST_F(Undo, IsCleanOnlyInTheStateThatWasCalledClean)
{
    Edit(1, "bass");
    manager.SetClean();
    manager.Undo();
    EXPECT_TRUE(manager.IsDirty());
    manager.Redo();
    EXPECT_FALSE(manager.IsDirty());

    manager.Undo();
    // The new edit discards the redo step that led to the clean state. The stack is as deep as it
    // was when clean, yet it must stay dirty, since that state can't be reached again.
    Edit(2, "bass");
    EXPECT_FALSE(manager.CanRedo());
    EXPECT_TRUE(manager.IsDirty());
    manager.Undo();
    EXPECT_TRUE(manager.IsDirty());
}

} // namespace
