/*
 * Builds the simulated machine that the measurements run against, and reads back what reached it.
 * The constructor installs the machine and its default presets, starts the simulator, and then
 * connects a client. The other methods go through that client, the simulator or the registry
 * directly.
 */
#include "bench/Machine.h"

#include "catalog/KeyPaths.h"
#include "simulator/audio/SimulatedMachine.h"
#include "simulator/installer/Installer.h"

Machine::Machine()
{
    InstallSimulatedMachine();
    Require(InstallRenderProcessors(SimulatedSpeakers().Id()), "The default presets could not be installed");
    // Set before the start, so that the meters are still from the beginning.
    simulator.SetMetersMoving(false);
    simulator.Start();
    client.reset(KorvaFX_Initialize("APORenderGFX"));
}

Seconds Machine::TimeRegistryRead() const
{
    constexpr int Reads = 25;
    // Opened once, outside the clock, so that only the query is timed.
    const RegKey key = RegKey::Open(HKEY_LOCAL_MACHINE, MainGeneralKeyPath, KEY_READ);
    const auto read = [&key] {
        BYTE value[sizeof(double)];
        // The query overwrites the size, so it is set anew for each read. A value longer than a
        // double makes the query fail.
        DWORD size = sizeof value;
        Require(RegQueryValueExA(key.Get(), "Param47", nullptr, nullptr, value, &size) == ERROR_SUCCESS,
                "The registry could not be read");
    };
    return MediansInTurn(Reads, [&] { return Time(read); }).front();
}

PresetAddress Machine::ActivePreset() const
{
    uint32_t output = 0;
    uint32_t sound = 0;
    KorvaFX_Preset_GetActive(client.get(), &output, &sound);
    return {static_cast<int32_t>(output), static_cast<int32_t>(sound)};
}

void Machine::RegisterDefaultPresets(const CUltoAudioPresetSet& presets) const
{
    const Bytes blob = presets.WriteBPAUBlob().value();
    for (const char* processor : {"APORenderGFX", "APORenderB"})
    {
        const KorvaFXHandle handle(KorvaFX_Initialize(processor));
        Require(KorvaFX_Preset_RegisterMem(handle.get(), blob.data(), static_cast<uint32_t>(blob.size()), "",
                                           REGISTER_BLOB),
                "The default presets could not be registered");
    }
}

bool Machine::Holds(uint32_t id, double value) const
{
    double inPreset = 0;
    double current = 0;
    // The comparisons are exact, so a value that was rounded on its way counts as not held. A
    // parameter that the simulator lacks gives false.
    return simulator.Value(id) == value &&
           KorvaFX_Preset_GetParameter(client.get(), id, &inPreset, MODE_ACTIVE, MODE_ACTIVE) && inPreset == value &&
           KorvaFX_GetParameter(client.get(), id, &current) && current == value;
}
