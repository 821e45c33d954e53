// The panel opens on a damaged store, or loses its endpoint.

#include "catalog/KeyPaths.h"
#include "catalog/ParamIds.h"
#include "control/ControlSupport.h"
#include "plugin/core/ApoParamIdMap.h"
#include "support/MessagePump.h"
#include "system/faults/FaultTest.h"

namespace
{

constexpr double OwnTreble = 93;

StoredValue Binary(ByteView data)
{
    return {REG_BINARY, {data.begin(), data.end()}};
}

StoredValue Binary(double number)
{
    return Binary(BytesOf(number));
}

/// None of them is a parameter's value.
const StoredValue DamagedValues[] = {
    {REG_SZ, {'l', 'o', 'u', 'd', 0}},
    {REG_DWORD, {17, 0, 0, 0}},
    {REG_NONE, {}},
    Binary(Bytes(sizeof(double) - 1, 0x40)),
    Binary(Bytes(sizeof(double) + 1, 0x40)),
    Binary(NAN),
    Binary(INFINITY),
};

/// The user has set the treble of the active preset, and everything else is at its default.
class StoreFaults : public FaultTest
{
protected:
    // The order matters. The meters are stopped so that pictures can be compared, and the treble
    // is set before the picture and the store are recorded. The store is read last, when the panel
    // has closed, so it includes anything that opening a panel writes.
    StoreFaults()
    {
        processor.SetMetersMoving(false);
        processor.Start();
        KorvaFX_Preset_SetParameter(client.get(), UAAP_ULTO_HF_EFFECT, OwnTreble, MODE_ACTIVE, MODE_ACTIVE);
        healthyLook = ShownPanel(library).Look();
        healthy = ReadStore();
    }

    /// Answers the values that have stayed good.
    Store Damage(const Store& damage) const
    {
        // The answer is worked out from the healthy store and not read back. With A, B and C
        // healthy and B damaged it is A and C, whatever the panel later makes of B.
        WriteStore(damage);
        Store good = healthy;
        std::erase_if(good, [&](const auto& entry) { return damage.contains(entry.first); });
        return good;
    }

    Picture healthyLook;
    Store healthy;
};

using EndpointFaults = StoreFaults;

TEST_F(StoreFaults, ADamagedValueGivesWayToItsDefaultOnThePanelAndInTheProcessor)
{
    const auto [output, sound] = ActiveAddress(client.get());
    const std::string presetKey =
        GetUserPresetsKeyPath(EAPOType::RenderA, 0).value() + Format("\\Mode %d,%d,0", output, sound);

    for (const StoredValue& value : DamagedValues)
    {
        SCOPED_TRACE(testing::PrintToString(value.data));
        Store damage;
        for (const auto& [param, id] : BuildApoParamIdMap())
        {
            // The treble is spared because it alone has been moved from its default. With the
            // others falling back to theirs, the panel must look just as it did when healthy.
            if (id != UAAP_ULTO_HF_EFFECT)
                damage[{presetKey, Format("Param%u", id)}] = value;
        }
        const Store good = Damage(damage);

        ShownPanel panel(library);
        EXPECT_EQ(panel.Look(), healthyLook);
        EXPECT_TRUE(StoreHolds(good));

        // The good values include those that the processor was last sent.
        panel.Click("ModeMovies");
        panel.Click("ModeMusic");
        EXPECT_EQ(panel.Value(PARAM_ULTO_TREBLE_INTENSITY), OwnTreble);
        EXPECT_TRUE(StoreHolds(good));
    }
}

TEST_F(StoreFaults, CorruptDefaultsShowTheStatusAndCostTheUserNothing)
{
    const Store::key_type place{GetDefaultPresetsKeyPath(EAPOType::RenderA, 0).value(), DefaultPresetValue};
    const ByteView blob = healthy.at(place).data;
    // In turn: the first half, five bytes, garbage of the full length, a text and an empty value.
    // The last two are picked by index, so the order of DamagedValues matters here.
    const StoredValue corrupt[] = {Binary(blob.first(blob.size() / 2)), Binary(blob.first(5)),
                                   Binary(dice.Garbage(blob.size())), DamagedValues[0], DamagedValues[2]};
    for (const StoredValue& value : corrupt)
    {
        SCOPED_TRACE(value.data.size());
        const Store good = Damage({{place, value}});
        ShownPanel panel(library);
        EXPECT_TRUE(panel.ShowsStatus());
        for (const char* control : {"Reset", "ModeMovies", "Master", "BassActive"})
            panel.Click(control);
        EXPECT_TRUE(StoreHolds(good));
    }

    WriteStore(healthy);
    EXPECT_EQ(ShownPanel(library).Look(), healthyLook);
}

TEST_F(StoreFaults, ThePanelOpensOnAnyDamageAndLeavesTheGoodValuesAlone)
{
    const auto damaged = [&](StoredValue value) {
        if (dice.Flag())
            return dice.Pick(DamagedValues);
        // One byte is overwritten, and one more for each full 1000 bytes: 1 for a size of 8, 3 for
        // 2500. An empty value stays empty. A new byte may equal the old one, but the place still
        // counts as damaged.
        for (size_t bytes = 1 + value.data.size() / 1000; bytes > 0 && !value.data.empty(); --bytes)
            value.data[dice.Below(value.data.size())] = dice.Below(256);
        return value;
    };

    for (int round = 0; round < 30 && GoesOn(); ++round)
    {
        SCOPED_TRACE(round);
        Store damage;
        for (const auto& [place, value] : healthy)
        {
            if (dice.OneIn(4))
                damage[place] = damaged(value);
        }
        Store good = Damage(damage);
        // These follow the active preset, which is applied anew when its type has to be restored.
        std::erase_if(good, [](const auto& entry) {
            return entry.first.first == MainGeneralKeyPath && entry.first.second.starts_with("Param");
        });

        ShownPanel panel(library, dice.Pick(ShownPanel::SubTypes));
        for (const uint32_t param : {PARAM_PRESET_CHANGE_NOTIFICATION, PARAM_PARAMETER_CHANGE_NOTIFICATION})
            EXPECT_EQ(panel.UpdateParam(param, 0), KT_OK);
        panel.Idle();
        EXPECT_TRUE(StoreHolds(good));
        // Each round damages other places, so without this the damage would pile up and the next
        // round would expect good values where there are none.
        WriteStore(healthy);
    }
}

TEST_F(EndpointFaults, OneThatVanishesShowsTheStatusUntilItIsBack)
{
    ShownPanel panel(library);
    // The button is down when the endpoint goes, so the drag below has to go on and end without
    // one, and write nothing.
    panel.Press("Band1Marker");
    SimulatedSpeakers().Remove();
    ASSERT_TRUE(PumpUntil([&] { return panel.ShowsStatus(); }));

    panel.DragBy(0, -20);
    panel.Release();
    for (const char* control : {"Reset", "ModeMovies", "Master", "SystemVolume"})
        panel.Click(control);
    EXPECT_TRUE(StoreHolds(healthy));

    InstallSimulatedMachine();
    ASSERT_TRUE(PumpUntil([&] { return !panel.ShowsStatus(); }));
    // The same panel, never reopened, has to write to the store again, so the drag must bring the
    // treble below 93.
    panel.Press("TrebleIntensity");
    panel.DragBy(-40, 40);
    EXPECT_LT(Stored(UAAP_ULTO_HF_EFFECT), OwnTreble);
}

TEST_F(EndpointFaults, ThePanelOpensWithoutOne)
{
    SimulatedSpeakers().Remove();
    for (const std::string& endpoint : {std::string(PanelFrame::FirstStream), SimulatedSpeakers().Id()})
    {
        EXPECT_TRUE(ShownPanel(library, ShownPanel::Advanced, endpoint).ShowsStatus()) << endpoint;
        EXPECT_TRUE(StoreHolds(healthy)) << endpoint;
    }

    InstallSimulatedMachine();
    EXPECT_EQ(ShownPanel(library).Look(), healthyLook);
}

TEST_F(EndpointFaults, ThePanelOpensWhicheverCallOfCoreAudioFails)
{
    // Each pass lets one more call succeed before the failure. The loop has no upper count and
    // ends when CancelFailure finds the failure still unused: if opening took 12 calls, that is at
    // 12 successes.
    for (unsigned successes = 0; GoesOn(); ++successes)
    {
        SCOPED_TRACE(successes);
        audio.FailCall("", successes);
        // The braces matter, as parentheses would make this the declaration of a variable named
        // library. The temporary panel closes at the end of the statement, before the references
        // are counted.
        ShownPanel{library};
        EXPECT_EQ(audio.References(), 0);
        EXPECT_TRUE(StoreHolds(healthy));
        if (audio.CancelFailure())
            break;
    }
}

} // namespace
