#pragma once

#include "base/RegistryHelpers.h"
#include "simulator/audio/SimulatedEndpoint.h"
#include "simulator/audio/SimulatorRegistry.h"

#include <stdexcept>

/// The real registry, without a trace of the product or the simulator when a test begins and when it ends.
class FreshMachine
{
public:
    FreshMachine()
    {
        if (!GetProcAddress(GetModuleHandleA("ntdll"), "wine_get_version"))
            throw std::runtime_error("This test erases the product's settings, and so runs only in a Wine prefix");
        Erase();
    }

    ~FreshMachine() { Erase(); }

private:
    static void Erase()
    {
        for (const SimulatedEndpoint& endpoint : SimulatedEndpoint::List())
            endpoint.Remove();
        RegDeleteKeyTree(HKEY_LOCAL_MACHINE, SimulatorKeyPath);
        RegDeleteKeyTree(HKEY_LOCAL_MACHINE, "SOFTWARE\\Korva Audio");
    }
};
