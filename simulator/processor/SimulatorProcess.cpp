#include "simulator/processor/SimulatorProcess.h"

#include "base/Text.h"

#include <stdexcept>

namespace
{

std::string NewLinkName()
{
    static std::atomic<uint32_t> count;
    return SimulatorProcess::LinkName(GetCurrentProcessId(), ++count);
}

} // namespace

SimulatorProcess::SimulatorProcess(SimulatorOptions options)
    : m_options(std::move(options)), m_linkName(NewLinkName()), m_link(m_linkName)
{
}

std::string SimulatorProcess::LinkName(DWORD processId, uint32_t number)
{
    return Format("UltoAudioSimulator_%lu_%u", processId, number);
}

std::vector<std::string> SimulatorProcess::Arguments() const
{
    std::vector<std::string> arguments{
        "--link", m_linkName, "--stream", std::to_string(m_options.stream), "--machine-key", m_options.machineKey};
    if (m_options.log)
        arguments.emplace_back("--log");
    if (!m_options.install)
        arguments.emplace_back("--no-install");
    if (!m_options.oemApplication)
        arguments.emplace_back("--no-oem");
    return arguments;
}

void SimulatorProcess::Start()
{
    if (m_process)
        Kill();

    SimulatorState& state = m_link.State();
    state.ready = false;
    state.renderA.Clear();
    state.renderB.Clear();
    m_logPositions.clear();
    ResetEvent(m_link.StopEvent());

    m_process.emplace("UltoAudioSimulator.exe", Arguments());
    if (!WaitUntil([&] { return state.ready.load(); }))
        throw std::runtime_error("The simulator did not get ready");
}

bool SimulatorProcess::Stop()
{
    SetEvent(m_link.StopEvent());
    const bool clean = m_process && m_process->Wait(TimeoutMs) == DWORD{EXIT_SUCCESS};
    Kill();
    return clean;
}

void SimulatorProcess::Kill()
{
    m_process.reset();
    SetSilent(false);
}

void SimulatorProcess::SetSilent(bool silent)
{
    if (silent)
        ResetEvent(m_link.ResumeEvent());
    else
        SetEvent(m_link.ResumeEvent());
    m_link.State().silent = silent;
}

std::optional<double> SimulatorProcess::Value(uint32_t id, EAPOType type) const
{
    return m_link.Record(type).GetValue(id);
}

std::vector<Bytes> SimulatorProcess::TakePackets(EAPOType type)
{
    return m_link.Record(type).ReadPackets(m_logPositions[type]);
}

bool SimulatorProcess::WaitUntil(const std::function<bool()>& condition)
{
    if (!m_process)
        return condition();

    const HANDLE objects[] = {m_link.ChangeEvent(), m_process->Get()};
    const ULONGLONG deadline = GetTickCount64() + TimeoutMs;
    const auto awaitChange = [&] {
        const ULONGLONG now = GetTickCount64();
        return now < deadline && WaitForMultipleObjects(std::size(objects), objects, FALSE,
                                                        static_cast<DWORD>(deadline - now)) == WAIT_OBJECT_0;
    };

    m_link.State().watched = true;
    bool met = condition();
    while (!met && awaitChange())
        met = condition();
    m_link.State().watched = false;
    return met;
}

bool SimulatorProcess::WaitForValue(uint32_t id, double value, EAPOType type)
{
    return WaitUntil([&] { return Value(id, type) == value; });
}

bool SimulatorProcess::WaitUntilBusy(EAPOType type)
{
    return WaitUntil([&] { return m_link.Record(type).busy.load(); });
}
