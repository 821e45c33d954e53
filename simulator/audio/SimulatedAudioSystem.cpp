#include "simulator/audio/SimulatedAudioSystem.h"

#include "simulator/audio/SimulatedObject.h"
#include "simulator/audio/SimulatorRegistry.h"

#include <stdexcept>

class EnumeratorFactory : public ComObject<IClassFactory>
{
public:
    explicit EnumeratorFactory(std::shared_ptr<AudioService> service) : m_service(std::move(service)) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** result) override
    {
        *result = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        if (m_service->MustFail(__func__))
            return E_FAIL;
        return CatchAll(E_UNEXPECTED, [&] { return CreateEnumeratorObject(m_service, iid, result); });
    }

    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    const std::shared_ptr<AudioService> m_service;
};

SimulatedAudioSystem::Apartment::Apartment(const SimulatedAudioSystem& system, COINIT model) : m_com(model)
{
    // Another thread of the multithreaded apartment may have registered the class already.
    const HRESULT result = CoRegisterClassObject(__uuidof(MMDeviceEnumerator), system.m_factory.get(),
                                                 CLSCTX_INPROC_SERVER, REGCLS_MULTI_SEPARATE, &m_registration);
    if (FAILED(result) && result != CO_E_OBJISREG)
        throw std::runtime_error("The simulated audio system cannot be registered");
}

SimulatedAudioSystem::Apartment::~Apartment()
{
    if (m_registration != 0)
        CoRevokeClassObject(m_registration);
}

SimulatedAudioSystem::SimulatedAudioSystem()
    : m_service(std::make_shared<AudioService>()), m_factory(std::make_unique<EnumeratorFactory>(m_service)),
      m_journal(RegKey::Create(HKEY_LOCAL_MACHINE, SimulatorKeyPath, KEY_READ)),
      m_stop(CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
    if (!m_journal || !m_stop)
        throw std::runtime_error("The simulated audio system cannot watch for changes");

    std::promise<void> started;
    std::future<void> running = started.get_future();
    m_notifier = std::jthread([this, started = std::move(started)]() mutable { CatchAll([&] { Notify(started); }); });
    running.get();
}

SimulatedAudioSystem::~SimulatedAudioSystem()
{
    SetEvent(m_stop.get());
}

void SimulatedAudioSystem::WaitForNotifications() const
{
    m_service->WaitUntilDelivered();
}

int SimulatedAudioSystem::References() const
{
    return m_service->References();
}

void SimulatedAudioSystem::FailCall(std::string_view method, unsigned successes) const
{
    m_service->PlanFailure(method, successes);
}

bool SimulatedAudioSystem::CancelFailure() const
{
    return m_service->CancelFailure();
}

void SimulatedAudioSystem::Notify(std::promise<void>& started) const
{
    const Apartment apartment(*this, COINIT_MULTITHREADED);
    const KernelHandle changed(CreateEventA(nullptr, FALSE, FALSE, nullptr));
    started.set_value();

    const HANDLE events[] = {m_stop.get(), changed.get()};
    do
    {
        // Watch before reading: a change made during the callbacks must wake us again.
        RegNotifyChangeKeyValue(m_journal.Get(), FALSE, REG_NOTIFY_CHANGE_LAST_SET, changed.get(), TRUE);
        m_service->DeliverChanges();
    } while (WaitForMultipleObjects(std::size(events), events, FALSE, INFINITE) == WAIT_OBJECT_0 + 1);
}
