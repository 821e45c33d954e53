/*
 * Calls the library's entry points as a host would and checks their result codes at each stage of
 * an instance's life: created, given a GUI, opened, deleted. CALL passes the instance of a Plugin,
 * while ENTRY_POINT is used where a test needs a bare instance or none. Further tests follow
 * values from an entry point to the processor, and check that locks, COM apartments, shared
 * resources and the library itself are given back.
 */
#include "plugin/core/PluginTest.h"

#include "catalog/ParamIds.h"
#include "framework/presets/PresetsManager.h"
#include "framework/values/Memory.h"

#include <thread>

using namespace testing;

namespace
{

using EntryPoints = PluginTest;

/// The place of a control in the tests' layout.
constexpr unsigned long SpanController = 0;

const unsigned StateChunk = cALGORITHM::STATE_CHUNK.Value();

// The library allocates the chunk and the caller must free it, so the bytes are copied out first.
// The copy takes the size from the call, because a chunk may contain zero bytes.
std::string GetChunk(Plugin& plugin)
{
    char* data = nullptr;
    unsigned long size = 0;
    EXPECT_EQ(CALL(plugin, KP_GetChunk, StateChunk, &data, &size, false), KT_OK);
    const std::string chunk(data, size);
    KCMemUtils::DisposeKTPtr(data);
    return chunk;
}

bool IsInApartment()
{
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    // While another thread keeps a multithreaded apartment alive, COM reports a thread that never
    // entered one as an implicit member of it. Such a thread does not count here.
    return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) && qualifier != APTTYPEQUALIFIER_IMPLICIT_MTA;
}

} // namespace

TEST_F(EntryPoints, EachEditionGoesFromCreationToDeletion)
{
    // What is expected of a sub type: whether it has a presets manager, and how wide its view is.
    // The two are independent, since YA20 has the manager but a width of 0.
    struct Case
    {
        const char* subType;
        bool full;
        short width;
    };
    const Case cases[] = {{Advanced, true, 400}, {Compact, true, 400}, {Launcher, true, 400}, {Lite, false, 400},
                          {"YF06", false, 400},  {"YA20", true, 0},    {"ZZZZ", false, 0}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.subType);
        const auto plugin = Open(each.subType);
        PixelRect view;
        EXPECT_EQ(CALL(*plugin, KP_GetViewRect, &view), KT_OK);
        EXPECT_EQ(view.Width(), each.width);
        EXPECT_EQ(plugin->instance.viewRect, view);
        // Painting must succeed for an empty view too, as the two cases with a width of 0 show.
        EXPECT_EQ(CALL(*plugin, KP_SetRefresh, view), KT_OK);
        EXPECT_EQ(CALL(*plugin, KP_MetersReadFromDSP), KT_OK);
        EXPECT_EQ(plugin->instance.algorithm->GetPresetsManager() != nullptr, each.full);

        EXPECT_EQ(CALL(*plugin, KP_DeleteInstance), KT_OK);
        // Deletion clears both pointers in the instance, which lets later calls recognise that it
        // is gone.
        EXPECT_FALSE(plugin->instance.algorithm || plugin->instance.gui);
    }
}

TEST_F(EntryPoints, EachDesignOfTheSkinOpensAndIsPainted)
{
    const std::pair<const char*, short> widths[] = {{"YA15", 650}, {"YA16", 650}, {"YA19", 415}, {"YA06", 345},
                                                    {"YA07", 644}, {"YF01", 614}, {Lite, 0}};
    for (const auto& [subType, width] : widths)
    {
        // The third argument takes the resources from the library itself, not from the tests'
        // layout. That is why Lite has a width of 0 here but 400 in the test above.
        Plugin plugin(library, subType, library.Module());
        plugin.Open();
        PixelRect view;
        CALL(plugin, KP_GetViewRect, &view);
        EXPECT_EQ(view.Width(), width) << subType;
        EXPECT_EQ(CALL(plugin, KP_SetRefresh, view), KT_OK) << subType;
    }
}

TEST_F(EntryPoints, BuildNothingWithoutTheirResources)
{
    PluginInstance instance;
    EXPECT_EQ(ENTRY_POINT(library, KP_CreateInstance)(&instance), KT_RESOURCE_NOT_FOUND);
    EXPECT_EQ(instance.algorithm, nullptr);

    // This module exists but has no resources for a plug-in, so creation gets further than with no
    // module at all and fails with a different code.
    instance.resourceReference = GetModuleHandleA("kernel32.dll");
    EXPECT_EQ(ENTRY_POINT(library, KP_CreateInstance)(&instance), KT_INSTANCE_NOT_CREATED);
    EXPECT_EQ(instance.algorithm, nullptr);
    KTResContainerType* container = nullptr;
    // The failed creation must also have let go of the module: no resource container may remain
    // registered for it.
    EXPECT_NE(RMGetResContainer(instance.resourceReference, &container), KT_OK);
}

TEST_F(EntryPoints, AnswerACallThatComesTooEarlyOrTooLate)
{
    Plugin other(library, Lite);
    Plugin plugin(library, Advanced);
    // With a window already in place, the missing GUI is the one reason left for the refusals
    // below.
    plugin.instance.window = &plugin.window;
    KCEventData event;
    PixelRect rect;
    bool handled = false;
    EXPECT_THAT((std::array{CALL(plugin, KP_InitGUI), CALL(plugin, KP_ActivateWindow), CALL(plugin, KP_DoIdle),
                            CALL(plugin, KP_DoMouseDown, &event), CALL(plugin, KP_DoKeyDown, &event, handled),
                            CALL(plugin, KP_GetViewRect, &rect), CALL(plugin, KP_SetRefresh, rect),
                            CALL(plugin, KP_SetControllerValue, 0, 1)}),
                Each(KT_GUI_NOT_READY));
    EXPECT_EQ(CALL(plugin, KP_CreateInstance), KT_BAD_ARGUMENT);

    KCFourCC setup;
    EXPECT_EQ(CALL(plugin, KP_SetActiveSetupType, SETUP_B_CODE), KT_OK);
    EXPECT_EQ(CALL(plugin, KP_GetActiveSetupType, &setup), KT_OK);
    EXPECT_EQ(setup, SETUP_B_CODE);

    plugin.CreateGUI();
    // The GUI object exists now but has not been opened in a window, so painting is still refused
    // as too early. A missing window, tested next, is reported as a bad argument instead.
    EXPECT_EQ(CALL(plugin, KP_SetRefresh, rect), KT_GUI_NOT_READY);
    plugin.instance.window = nullptr;
    EXPECT_EQ(CALL(plugin, KP_ActivateWindow), KT_BAD_ARGUMENT);

    CALL(plugin, KP_DeleteInstance);
    EXPECT_THAT(
        (std::array{CALL(plugin, KP_CreateGUI), CALL(plugin, KP_UpdatePar, 0, 0, nullptr), CALL(plugin, KP_InitAlg),
                    CALL(plugin, KP_MetersReadFromDSP), CALL(plugin, KP_SetActiveSetupType, SETUP_A_CODE)}),
        Each(KT_INSTANCE_NOT_CREATED));
    EXPECT_EQ(ENTRY_POINT(library, KP_DoIdle)(nullptr), KT_BAD_ARGUMENT);

    // Deleting it again must not detach the resources that the other instance uses.
    CALL(plugin, KP_DeleteInstance);
    other.CreateGUI();
}

TEST_F(EntryPoints, RefuseNumbersOutOfRangeAndNullPointers)
{
    const auto plugin = Open();
    // The state before the refused calls. Comparing it afterwards shows that none of them changed
    // a parameter on its way to failing.
    const std::string before = GetChunk(*plugin);
    double number = 7;
    char text[] = "kept";
    char* buffer = text;
    unsigned long size = 0;
    KorvaMeterInfo info;
    // The numbers sit at the edge where they can: PanelParameterCount is the first index past the
    // parameters, and 2 the first past meters 0 and 1. Negative lengths are tried as well, since
    // they would turn huge if converted to an unsigned type.
    EXPECT_THAT(
        (std::array{CALL(*plugin, KP_UpdatePar, PanelParameterCount, 1, nullptr),
                    CALL(*plugin, KP_GetParamState, PanelParameterCount, &number),
                    CALL(*plugin, KP_GetParamState, 0, nullptr), CALL(*plugin, KP_MetersGetValue, 2, &number, nullptr),
                    CALL(*plugin, KP_MetersGetInfo, 2, info), CALL(*plugin, KP_MetersResetClip, 2),
                    CALL(*plugin, KP_SetControllerValue, 1000, 1),
                    CALL(*plugin, KP_TranslateController, 1000, 1, text, 4),
                    CALL(*plugin, KP_TranslateController, SpanController, 1, text, -1),
                    CALL(*plugin, KP_GetControlNameOfLength, SpanController, -1, &buffer),
                    CALL(*plugin, KP_GetControlNameOfLength, SpanController, 4, nullptr),
                    CALL(*plugin, KP_GetChunk, StateChunk, nullptr, &size, false),
                    CALL(*plugin, KP_GetChunk, 0, &buffer, &size, false), CALL(*plugin, KP_DoMouseMove, nullptr)}),
        Each(KT_BAD_ARGUMENT));
    EXPECT_EQ(number, 7);
    EXPECT_STREQ(buffer, "kept");
    EXPECT_EQ(GetChunk(*plugin), before);
}

TEST_F(EntryPoints, AutomateAController)
{
    const auto plugin = Open();
    EXPECT_EQ(CALL(*plugin, KP_SetControllerValue, SpanController, 2), KT_OK);
    EXPECT_TRUE(processor.WaitForValue(UAAP_ULTO_3D_SPAN, 2));

    char text[] = "########";
    // Exactly three characters are written and no terminator, so the remaining marks survive. The
    // name fetched below fits its buffer of nine and must end in a zero, or the marks after it
    // would still show.
    EXPECT_EQ(CALL(*plugin, KP_TranslateController, SpanController, 0, text, 3), KT_OK);
    EXPECT_STREQ(text, "NAR#####");
    char* buffer = text;
    EXPECT_EQ(CALL(*plugin, KP_GetControlNameOfLength, SpanController, sizeof text, &buffer), KT_OK);
    EXPECT_STREQ(text, "Span");
}

TEST_F(EntryPoints, CarryChunksAndSetupsToTheProcessor)
{
    const auto plugin = Open();
    plugin->Set(PARAM_BAND_1_GAIN, -12);
    std::string chunk = GetChunk(*plugin);
    unsigned long size = 0;
    EXPECT_EQ(CALL(*plugin, KP_GetChunkSize, &size, false, StateChunk), KT_OK);
    EXPECT_EQ(size, chunk.size());

    plugin->Set(PARAM_BAND_1_GAIN, 3);
    // One byte short, the chunk is rejected as a whole: the gain stays at 3 instead of being
    // partly restored to -12.
    EXPECT_EQ(CALL(*plugin, KP_SetChunk, StateChunk, chunk.data(), size - 1), KT_DAMAGED_DATA);
    EXPECT_EQ(Stored(UAAP_PEQ2_BAND1_GAIN), 3);
    EXPECT_EQ(CALL(*plugin, KP_SetChunk, StateChunk, chunk.data(), size), KT_OK);
    EXPECT_EQ(Stored(UAAP_PEQ2_BAND1_GAIN), -12);

    // An unknown setup leaves the current one in force. Setup B was not edited, so selecting it
    // stores a gain of 0, and going back to A stores -12 again.
    CALL(*plugin, KP_SetActiveSetupType, KCFourCC("setC"));
    EXPECT_EQ(Stored(UAAP_PEQ2_BAND1_GAIN), -12);
    CALL(*plugin, KP_SetActiveSetupType, SETUP_B_CODE);
    EXPECT_EQ(Stored(UAAP_PEQ2_BAND1_GAIN), 0);
    CALL(*plugin, KP_SetActiveSetupType, SETUP_A_CODE);
    EXPECT_EQ(Stored(UAAP_PEQ2_BAND1_GAIN), -12);
}

TEST_F(EntryPoints, OfferNoProcessCode)
{
    Plugin plugin(library, Advanced);
    // Starts at 1 so that the 0 checked below must have been written by the call, even though the
    // call fails.
    long size = 1;
    EXPECT_EQ(CALL(plugin, KP_GetProcessCode), KT_NO_PROCESS_CODE);
    EXPECT_EQ(CALL(plugin, KP_LocateDSP, nullptr, nullptr, nullptr), KT_NO_PROCESS_CODE);
    EXPECT_FALSE(plugin.instance.algorithm->IsProcessActive());
    EXPECT_EQ(CALL(plugin, KP_SaveStatesToBuffer, nullptr), KT_FAILED);
    EXPECT_EQ(CALL(plugin, KP_GetTRProcessSize, {}, {}, &size), KT_FAILED);
    EXPECT_EQ(size, 0);

    // Tries the lock from another thread, because a lock that its owner may take repeatedly would
    // look free on this one. A successful try is undone at once, so asking does not change the
    // state.
    const auto isLocked = [&] {
        return std::async(std::launch::async,
                          [&] {
                              const bool taken = plugin.instance.algorithm->TryLockAlg();
                              if (taken)
                                  plugin.instance.algorithm->UnLockAlg();
                              return !taken;
                          })
            .get();
    };
    CALL(plugin, KP_ProcessFunctionLock, true);
    EXPECT_TRUE(isLocked());
    CALL(plugin, KP_ProcessFunctionLock, false);
    EXPECT_FALSE(isLocked());
}

TEST_F(EntryPoints, OnlyTheThreadThatHoldsTheProcessLockReleasesIt)
{
    Plugin plugin(library, Advanced);
    const auto lock = [&] { return CALL(plugin, KP_ProcessFunctionLock, true); };
    const auto release = [&] { return CALL(plugin, KP_ProcessFunctionLock, false); };
    // Runs the body on a new thread and waits for its result, so the steps of the test still
    // happen strictly one after another.
    const auto elsewhere = [](auto body) { return std::async(std::launch::async, body).get(); };
    const auto isLockedElsewhere = [&] {
        return elsewhere([&] {
            const bool taken = plugin.instance.algorithm->TryLockAlg();
            if (taken)
                plugin.instance.algorithm->UnLockAlg();
            return !taken;
        });
    };

    // Nobody holds the lock yet, so a release must fail on this thread as well as on another.
    EXPECT_EQ(release(), KT_FAILED);
    EXPECT_EQ(elsewhere(release), KT_FAILED);

    ASSERT_EQ(lock(), KT_OK);
    EXPECT_EQ(elsewhere(release), KT_FAILED);
    EXPECT_TRUE(isLockedElsewhere());
    EXPECT_EQ(release(), KT_OK);
    EXPECT_FALSE(isLockedElsewhere());
    EXPECT_EQ(release(), KT_FAILED);

    // Taken twice, it is given back twice, and a release from elsewhere in between counts for nothing.
    ASSERT_EQ(lock(), KT_OK);
    // The lock counts to two. The release below brings it to one, the attempt from elsewhere
    // leaves it at one, and the last release frees it.
    ASSERT_EQ(lock(), KT_OK);
    EXPECT_EQ(release(), KT_OK);
    EXPECT_EQ(elsewhere(release), KT_FAILED);
    EXPECT_TRUE(isLockedElsewhere());
    EXPECT_EQ(release(), KT_OK);
    EXPECT_FALSE(isLockedElsewhere());
}

TEST_F(EntryPoints, LeaveOnlyTheApartmentThatTheyEntered)
{
    // A new thread starts without an apartment, so the plug-in has to enter one itself and must
    // leave it when deleted. The temporary thread object joins at the end of the statement, while
    // the captured locals are still alive.
    std::jthread([&] {
        {
            const Plugin plugin(library, Advanced);
            EXPECT_TRUE(IsInApartment());
        }
        EXPECT_FALSE(IsInApartment());

        const SimulatedAudioSystem::Apartment multithreaded(audio, COINIT_MULTITHREADED);
        // The instance is gone again at the end of this statement. Leaving an apartment that it
        // had not entered itself would take away the one that the test holds.
        Open();
        EXPECT_TRUE(IsInApartment());
    });
}

TEST_F(EntryPoints, TwoInstancesLiveSideBySide)
{
    auto first = Open();
    const auto second = Open(Basic);
    first->Set(PARAM_ULTO_BASS_INTENSITY, 33);
    // Both instances share the preset store, but the second reads the new value only when it is
    // told of a change.
    second->Notify(PARAM_PARAMETER_CHANGE_NOTIFICATION);
    EXPECT_EQ(second->Value(PARAM_ULTO_BASS_INTENSITY), 33);

    // Whatever the two share must outlast the first one: the second still has to edit, tick, idle
    // and reach the processor.
    first.reset();
    second->Set(PARAM_ULTO_BASS_INTENSITY, 44);
    second->Tick();
    second->Idle();
    EXPECT_TRUE(processor.WaitForValue(UAAP_ULTO_BASS_EFFECT, 44));
}

// Does without the fixture, whose own library would keep the module loaded throughout.
TEST(Unloading, LeavesNothingOfTheLibraryBehind)
{
    const RegistrySandbox sandbox;
    InstallSimulatedMachine();
    const SimulatedAudioSystem audio;
    const PanelWindows survivors;
    KCWindow window(survivors.panel.Handle());

    for (int round = 0; round < 3; ++round)
    {
        {
            // Declared before the plug-in and therefore destroyed after it, since deleting the
            // instance still runs code of the library. Repeating the round shows that the library
            // can be loaded again after a full unload.
            const PluginLibrary library;
            Plugin plugin(library, Advanced);
            plugin.window = window;
            plugin.Open();
        }
        EXPECT_EQ(GetModuleHandleA(PluginLibrary::FileName), nullptr);
        EXPECT_EQ(audio.References(), 0);
        EXPECT_THAT(WindowsOfClass("tooltips_class32"), IsEmpty());

        // A window procedure or a listener that was left would now be a jump into nothing.
        SimulatedSpeakers().SetVolume(0.1f * round);
        audio.WaitForNotifications();
        PanelWindows::HitTest(survivors.panel, 0, 0);
        PanelWindows::HitTest(survivors.frame, 0, 0);
    }
}
