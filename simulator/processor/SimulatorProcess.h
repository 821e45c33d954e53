#pragma once

#include "simulator/processor/ChildProcess.h"
#include "simulator/processor/SimulatorLink.h"

#include <functional>
#include <map>

struct SimulatorOptions
{
    /// Numbers the channels, the registry keys and the meter block. Simulators of different streams run side by side.
    uint32_t stream = 0;
    /// A key below HKEY_CURRENT_USER that the simulator is to take for HKEY_LOCAL_MACHINE.
    std::string machineKey = {};
    /// It prints each packet.
    bool log = false;
    /// It first runs `InstallRenderProcessors` for the simulated speakers.
    bool install = true;
    /// It also plays the `OemApplication`, and so obeys the broadcasts of every panel on the desktop.
    bool oemApplication = false;
};

/// Runs `UltoAudioSimulator.exe` as a child that cannot outlive this object, steers it, and shows what its render
/// processors A and B hold and have received. What a processor has acknowledged shows at once, without a wait.
/// For one thread at a time.
class SimulatorProcess
{
public:
    /// Bounds every wait. Generous: it is only ever used up by a failure.
    static constexpr DWORD TimeoutMs = 60'000;

    /// Where a third process finds the `SimulatorLink` of these objects, which each process numbers from 1.
    static std::string LinkName(DWORD processId, uint32_t number);

    /// Does not start it yet.
    explicit SimulatorProcess(SimulatorOptions options = {});

    /// Returns when both processors listen and have read the registry; throws `std::runtime_error` if they never do.
    /// A simulator that runs is killed first, and what it held and received is forgotten.
    void Start();
    /// Has it close everything and end; true when it did so cleanly.
    bool Stop();
    /// Ends it as a crash would, and with it any silence.
    void Kill();

    // These may be called before `Start`, and last across restarts.
    /// It waits that long before it reads each packet.
    void SetDelay(DWORD delayMs) { m_link.State().delayMs = delayMs; }
    void SetSmoothing(bool supported) { m_link.State().withoutSmoothing = !supported; }
    /// Still meters keep whatever is written into them.
    void SetMetersMoving(bool moving) { m_link.State().metersStill = !moving; }

    /// A silent simulator hangs: it stays announced, but reads no packet until the silence ends.
    void SetSilent(bool silent);

    std::optional<double> Value(uint32_t id, EAPOType type = EAPOType::RenderA) const;
    /// The packets since the last call, byte for byte as they arrived.
    std::vector<Bytes> TakePackets(EAPOType type = EAPOType::RenderA);

    /// Answers whether the condition came to hold. It is tested whenever a processor is woken or has taken a packet,
    /// and whenever the meters move.
    bool WaitUntil(const std::function<bool()>& condition);
    bool WaitForValue(uint32_t id, double value, EAPOType type = EAPOType::RenderA);
    /// Waits until a silent or slow processor is holding a packet up.
    bool WaitUntilBusy(EAPOType type = EAPOType::RenderA);

private:
    std::vector<std::string> Arguments() const;

    SimulatorOptions m_options;
    std::string m_linkName;
    SimulatorLink m_link;
    std::optional<ChildProcess> m_process;
    std::map<EAPOType, uint32_t> m_logPositions;
};
