/*
 * Builds a whole panel through the plug-in's exports and unloads everything again, then repeats
 * that and compares heap size and the next free TLS index with a baseline. The first cycle runs
 * before the baseline is taken, so what is allocated once per process does not count.
 */
#include "base/Handles.h"
#include "framework/values/Errors.h"
#include "plugin/EntryPoints.h"
#include "support/RegistrySandbox.h"
#include "support/ResourceCounts.h"

#include <gtest/gtest.h>

namespace
{

/// A process has about a thousand.
DWORD FirstFreeTlsIndex()
{
    const DWORD index = TlsAlloc();
    TlsFree(index);
    return index;
}

void LoadBuildAPanelAndUnload()
{
    const ModuleHandle library(LoadLibraryA("UltoAudioOnI64.dll"));
    ASSERT_TRUE(library);
    PluginInstance instance;
    instance.componentInfo.subType = KCFourCC("YA15");
    instance.resourceReference = library.get();
    const auto call = [&](const char* name) {
        return FindExport<long(PluginInstance*)>(library.get(), name)(&instance);
    };

    EXPECT_EQ(call("KP_CreateInstance"), KT_OK);
    EXPECT_EQ(
        FindExport<decltype(KP_InitAlgToHardware)>(library.get(), "KP_InitAlgToHardware")(&instance, nullptr, 0, 48000),
        KT_OK);
    // The order matters: the GUI is created before it is initialised, and the instance is deleted
    // while the library is still loaded.
    for (const char* name : {"KP_CreateGUI", "KP_InitGUI", "KP_DeleteInstance"})
        EXPECT_EQ(call(name), KT_OK) << name;
}

TEST(Unloading, BothLibrariesGiveBackWhatTheirRuntimesTook)
{
    // The system's own libraries stay, so that what they keep is not counted.
    for (const char* name : {"comctl32", "mmdevapi", "ole32", "oleaut32", "shell32", "usp10", "windowscodecs"})
        LoadLibraryA(name);
    const RegistrySandbox registry;
    LoadBuildAPanelAndUnload();
    // A GUI library that stayed loaded would keep its runtime, and the rounds below would measure
    // nothing.
    ASSERT_EQ(GetModuleHandleA("KorvaGUILib64.dll"), nullptr);

    // Ten rounds at 8 KiB allow 81,920 bytes of growth.
    constexpr size_t Rounds = 10;
    constexpr size_t MostBytesPerRound = 8 * 1024;
    const size_t bytes = CountHeapBytes();
    const DWORD tlsIndex = FirstFreeTlsIndex();
    for (size_t round = 0; round < Rounds; ++round)
        LoadBuildAPanelAndUnload();
    EXPECT_LT(CountHeapBytes(), bytes + Rounds * MostBytesPerRound);
    EXPECT_EQ(FirstFreeTlsIndex(), tlsIndex);
}

} // namespace
