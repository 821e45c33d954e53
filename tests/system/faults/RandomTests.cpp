// Calls, values, input and chunks that no sound host or user would give.

#include "catalog/ParamIds.h"
#include "channel/Packets.h"
#include "plugin/core/ApoParamIdMap.h"
#include "support/Imports.h"
#include "system/faults/RandomCalls.h"

#include <shellapi.h>

namespace
{

/// Has a module call a stand-in where it would call a function that it imports. Throws when it imports none such.
template <typename Function>
void DivertImport(HMODULE module, const char* name, Function* standIn)
{
    if (!ReplaceImport(module, name, reinterpret_cast<void*>(standIn)))
        throw std::runtime_error(std::string(name) + " could not be diverted");
}

/// The plug-in starts no program and opens no web page, and its questions are answered at once.
class Random : public FaultTest
{
protected:
    Random()
    {
        s_dice = &dice;
        DivertImport<decltype(ShellExecuteA)>(library.Module(), "ShellExecuteA", StartNothing);
        DivertImport<decltype(MessageBoxW)>(library.Module(), "MessageBoxW", Answer);
    }

    /// The processor has been sent nothing but numbers, and can still be worked from a new panel.
    void ExpectNoHarm()
    {
        for (const Bytes& packet : processor.TakePackets())
        {
            for (const IPCParameterItem& item : ItemsOf(packet))
                EXPECT_TRUE(std::isfinite(item.value)) << "Id " << item.id;
        }

        ShownPanel panel(library);
        panel.Click("ModeMovies");
        panel.Click("ModeMusic");
        panel.UpdateParam(PARAM_ULTO_BASS_INTENSITY, 17);
        EXPECT_FALSE(panel.ShowsStatus());
        EXPECT_EQ(Stored(UAAP_ULTO_BASS_EFFECT), 17);
    }

private:
    // ShellExecuteA reports success by a value above 32, so the null tells the plug-in that
    // nothing was started.
    static HINSTANCE WINAPI StartNothing(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT) { return nullptr; }

    /// A message box takes the focus, and the panel is painted behind it.
    static int WINAPI Answer(HWND owner, LPCWSTR, LPCWSTR, UINT)
    {
        // SendMessageA returns only when the window has handled the message, so the panel loses
        // the focus and paints while its own call to MessageBoxW has yet to return.
        SendMessageA(owner, WM_KILLFOCUS, 0, 0);
        SendMessageA(owner, WM_PAINT, 0, 0);
        return s_dice->Flag() ? IDYES : IDNO;
    }

    static inline Dice* s_dice = nullptr;
};

TEST_F(Random, EntryPointsInAnyOrderOnTwoInstances)
{
    for (int round = 0; round < 4 && GoesOn(); ++round)
    {
        ShownPanel first(library);
        ShownPanel second(library, dice.Pick(ShownPanel::SubTypes));
        if (round % 2 != 0)
        {
            // Any row of the table, most of which are for other editions and have no layout.
            CALL(second, KP_DeleteInstance);
            // The instance object outlives KP_DeleteInstance, so in rounds 1 and 3 the random
            // calls that follow can meet it with a type that it was not opened with.
            second.Instance()->componentInfo = {KCFourCC(dice.Pick(GuiVariantTable).szSubType), dice.Flag()};
        }

        RandomCalls calls[] = {{dice, first}, {dice, second}};
        for (int call = 0; call < 2500 && GoesOn(); ++call)
            calls[dice.Flag()].Any();
    }
    ExpectNoHarm();
}

TEST_F(Random, ParametersKeepTheStoreInRangeAndThePanelInStepWithIt)
{
    ShownPanel panel(library);
    RandomCalls calls(dice, panel);
    for (int call = 0; call < 1000 && GoesOn(); ++call)
    {
        calls.Parameter();
        if (dice.OneIn(5))
            panel.Idle();
    }

    // The fresh panel has to be opened after this, as it is to read the mode and the values that
    // the used panel has left in the store.
    panel.UpdateParam(PARAM_SOUND_MODE_MUSIC, 1);
    const ShownPanel fresh(library);
    for (const auto& [param, id] : BuildApoParamIdMap())
    {
        EXPECT_EQ(panel.Value(param), fresh.Value(param)) << "Parameter " << param;
        EXPECT_TRUE(fresh.Instance()->algorithm->GetParam(param).ValidateRealWorld(fresh.Value(param)))
            << "Parameter " << param << " is " << fresh.Value(param);
    }
    ExpectNoHarm();
}

TEST_F(Random, InputLeavesNothingStaleOnAnyPanel)
{
    // Two pictures are compared below, and a meter that moved between them would make them differ
    // although nothing was stale.
    processor.SetMetersMoving(false);
    for (const char* subType : ShownPanel::SubTypes)
    {
        ShownPanel panel(library, subType);
        RandomCalls calls(dice, panel);
        const int rounds = std::string_view(subType) == ShownPanel::Advanced ? 60 : 10;
        for (int round = 0; round < rounds && GoesOn(); ++round)
        {
            for (int event = 0; event < 50; ++event)
                calls.Input();

            CALL(panel, KP_DoIdle);
            // This picture was built up by partial updates, the next one is a full redraw with no
            // input in between. A difference is thus something that changed without being drawn,
            // and SetRefresh must not come first.
            const Picture drawnPieceByPiece = panel.Look();
            panel.Instance()->gui->SetRefresh();
            panel.Instance()->gui->DoIdle();
            EXPECT_EQ(panel.Look(), drawnPieceByPiece) << subType << ", round " << round;
        }
        // Random input can end with a button held down, so the deactivation has to give up the
        // mouse capture.
        CALL(panel, KP_DeactivateWindow);
        EXPECT_EQ(GetCapture(), nullptr) << subType;
    }
    ExpectNoHarm();
}

TEST_F(Random, ARefusedChunkChangesNothing)
{
    ShownPanel panel(library);
    RandomCalls calls(dice, panel);
    // The chunk is emptied, cut short, lengthened by 1 to 16 bytes, changed in one byte or
    // replaced by garbage. The exclusive or is with 1 to 255 and never 0, so the byte surely
    // differs: 0x40 with 0x01 gives 0x41.
    const std::function<void(Bytes&)> damages[] = {
        [&](Bytes& chunk) { chunk.clear(); },
        [&](Bytes& chunk) { chunk.resize(dice.Below(chunk.size())); },
        [&](Bytes& chunk) { chunk.resize(chunk.size() + dice.Between(1, 16)); },
        [&](Bytes& chunk) { chunk[dice.Below(dice.Flag() ? chunk.size() : 20)] ^= dice.Between(1, 255); },
        [&](Bytes& chunk) { chunk = dice.Garbage(dice.Flag() ? chunk.size() : dice.Below(64)); },
    };
    const auto setChunk = [&](Bytes& chunk) {
        return CALL(panel, KP_SetChunk, cALGORITHM::STATE_CHUNK.Value(), reinterpret_cast<char*>(chunk.data()),
                    chunk.size());
    };

    for (int round = 0; round < 20 && GoesOn(); ++round)
    {
        Bytes accepted = calls.WellFormedChunk();
        EXPECT_EQ(setChunk(accepted), KT_OK);
        panel.Idle();

        // The state is recorded after the idle call, so that work left over from the accepted
        // chunk is not taken for a change by the refused ones. One comparison after the attempts
        // covers them all.
        const Bytes state = panel.Chunk();
        const Store store = ReadStore();
        for (int attempt = 0; attempt < 50; ++attempt)
        {
            Bytes chunk = calls.WellFormedChunk();
            dice.Pick(damages)(chunk);
            EXPECT_NE(setChunk(chunk), KT_OK);
            EXPECT_NE(CALL(panel, KP_LoadFromBuffer, reinterpret_cast<long*>(chunk.data()), SETUP_A_CODE, chunk.size()),
                      KT_OK);
        }
        EXPECT_TRUE(panel.Chunk() == state);
        EXPECT_TRUE(ReadStore() == store);
    }
    ExpectNoHarm();
}

} // namespace
