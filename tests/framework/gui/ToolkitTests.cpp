/*
 * Checks small toolkit parts one by one, without a fixture: picture decoding, event copies,
 * listener broadcasts, cloned primitives and the timer. Each test builds its own objects, and
 * those that need a picture take it from the test resources.
 */
#include "framework/controls/OtherControls.h"
#include "framework/drawing/Png.h"
#include "framework/graphs/Primitives.h"
#include "framework/gui/NativeOptions.h"
#include "framework/gui/TestPanel.h"
#include "support/DebugOutputCapture.h"
#include "support/MessagePump.h"

#include <gmock/gmock.h>

TEST(Toolkit, DamagedPngGivesNoPicture)
{
    const TestResources resources;
    const ByteView file = resources.Find(KCFourCC("PNG"), 2);
    ASSERT_EQ(DecodePng(file)->Bounds(), MakeRect(0, 0, 40, 40));

    // The first 50 bytes still hold the complete PNG header, 20 bytes end inside it, and dropping
    // one byte breaks the signature.
    EXPECT_FALSE(DecodePng(file.first(50)));
    EXPECT_FALSE(DecodePng(file.first(20)));
    EXPECT_FALSE(DecodePng(file.subspan(1)));

    const PngDecoder decoder;
    ImageData image(MakePoint(40, 40), file.first(50), decoder);
    DebugOutputCapture output;
    EXPECT_TRUE(image.GetPixels().Bounds().IsEmpty());
    EXPECT_THAT(output.Take(), testing::Contains(testing::HasSubstr("40 x 40")));
}

TEST(Toolkit, CopiedEventLosesItsMessageAndAnAssignedOneKeepsIt)
{
    const MSG message{};
    KCEventData event;
    event.SetSystemMsg(KCEventMessage(&message));

    KCEventData copy(event);
    EXPECT_EQ(copy.GetSystemMsg()->Get(), nullptr);
    copy = event;
    EXPECT_EQ(copy.GetSystemMsg()->Get(), &message);
}

TEST(Toolkit, SystemBarCallsAListenerOncePerInsertion)
{
    struct Listener : KCSystemBarListener
    {
        void System_ExecuteUndo(unsigned short steps) override { undone += steps; }
        int undone = 0;
    } listener;

    KCSystemBarBroadcaster bar;
    bar.insert(&listener);
    bar.insert(&listener);
    bar.Broadcast_ExecuteRedo(1);
    bar.Broadcast_ExecuteUndo(3);
    // Two insertions times three steps make 6; the redo broadcast adds nothing.
    EXPECT_EQ(listener.undone, 6);
}

TEST(Toolkit, ClonedPrimitiveDrawsLikeItsModelUnlessHidden)
{
    CGraphicManagerAbs graphics(nullptr);
    graphics.SetSize(MakePoint(1, 1));
    graphics.SetClip(MakeRect(0, 0, 1, 1));

    KCDrawGraph_ColorRect model;
    model.FinishCreate(&graphics);
    model.SetDrawableRect(MakeRect(0, 0, 1, 1));
    model.SetFillColor({1, 2, 3});
    // The clone is taken before the model is hidden, so it stays visible and draws opaque red 1,
    // green 2, blue 3.
    const std::unique_ptr<KCGraphData> clone = model.Clone();

    model.SetVisible(false);
    model.Draw();
    EXPECT_EQ(graphics.GetSurface().Pixels()[0], 0U);
    clone->Draw();
    EXPECT_EQ(graphics.GetSurface().Pixels()[0], 0xFF010203);
}

TEST(Toolkit, TimerRepeats)
{
    struct Counter : KCTimer
    {
        void YourCallbackFunc() override { ++ticks; }
        int ticks = 0;
    } counter;

    counter.Start();
    // Two ticks tell a repeating timer from one that fires once.
    EXPECT_TRUE(PumpUntil([&] { return counter.ticks >= 2; }));
}
