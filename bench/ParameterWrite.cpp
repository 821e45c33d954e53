#include "bench/Machine.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "catalog/KeyPaths.h"
#include "catalog/ParamIds.h"

namespace
{

constexpr int Rounds = 5000;
constexpr double Target = 4;

KernelHandle OpenEventOfProcessor(const char* name)
{
    KernelHandle event(OpenEventA(EVENT_MODIFY_STATE | SYNCHRONIZE, FALSE, name));
    Require(event != nullptr, "An event of the processor could not be opened");
    return event;
}

/// What no write can do without, in bare system calls on objects that are open already. The handshake is with the
/// processor itself, which takes the packet that is in its buffer once more.
class BareWrite
{
public:
    void operator()(double value) const
    {
        constexpr DWORD Timeout = SimulatorProcess::TimeoutMs;
        Require(m_key.WriteDouble("FloorPreset", value) && m_key.WriteDouble("FloorCurrent", value) &&
                    SignalObjectAndWait(m_ready.get(), m_read.get(), Timeout, FALSE) == WAIT_OBJECT_0 &&
                    ResetEvent(m_read.get()) && SetEvent(m_change.get()),
                "A system call of the floor failed");
    }

private:
    const RegKey m_key = RegKey::Open(HKEY_LOCAL_MACHINE, MainGeneralKeyPath, KEY_SET_VALUE);
    const KernelHandle m_ready = OpenEventOfProcessor("Global\\KAUAAPO_Ready");
    const KernelHandle m_read = OpenEventOfProcessor("Global\\KAUAAPO_Read");
    const KernelHandle m_change = OpenEventOfProcessor("Global\\ParameterChangeNotification0");
};

} // namespace

void MeasureParameterWrite()
{
    const Machine machine;
    const BareWrite bareWrite;
    double gain = 0;

    const auto write = [&] {
        gain += 1.0 / Rounds;
        const Seconds time = Time([&] {
            KorvaFX_Preset_SetParameter(machine.client.get(), UAAP_PEQ2_BAND1_GAIN, gain, MODE_ACTIVE, MODE_ACTIVE);
        });
        Require(machine.Holds(UAAP_PEQ2_BAND1_GAIN, gain), "A written value did not arrive");
        return time;
    };
    const auto [time, floor] = MediansInTurn(Rounds, write, [&] { return Time([&] { bareWrite(gain); }); });
    PrintTime("`KorvaFX_Preset_SetParameter` to the processor's acknowledgement", time,
              {"two registry writes, one handshake, one event", floor}, Target);
}
