#pragma once

#include "base/Com.h"
#include "base/RegKey.h"

#include <future>
#include <thread>

class AudioService;
class EnumeratorFactory;

/// While it lives, this process finds the simulated endpoints in place of Core Audio's:
///
///     InstallSimulatedMachine();
///     SimulatedAudioSystem audio;
///     SimulatedSpeakers().SetVolume(0.5f); // here or in any other process
///
/// It enters a single-threaded apartment on the thread that makes it, which must also destroy it, and serves that
/// apartment and the multithreaded one. Callbacks arrive on a thread of its own. One at a time, and in a test after the
/// `RegistrySandbox`.
class SimulatedAudioSystem
{
public:
    /// Enters COM on the calling thread and serves its apartment too, since COM registers a class for one apartment.
    class Apartment
    {
    public:
        explicit Apartment(const SimulatedAudioSystem& system, COINIT model = COINIT_APARTMENTTHREADED);
        ~Apartment();

    private:
        ComApartment m_com;
        DWORD m_registration = 0;
    };

    /// Throws when the class cannot be registered, rather than leave the real Core Audio in its place.
    SimulatedAudioSystem();
    ~SimulatedAudioSystem();

    /// Returns once the callbacks have been made for every change so far, whichever process made it.
    void WaitForNotifications() const;

    /// The interface pointers that clients hold, and the callbacks that they have registered.
    int References() const;

    /// Lets that many calls of the methods of this name succeed, and answers the next with E_FAIL: "GetDevice", say,
    /// or "CreateInstance" for the enumerator itself. The empty name means any method.
    void FailCall(std::string_view method, unsigned successes = 0) const;
    /// True when the call had not come.
    bool CancelFailure() const;

private:
    void Notify(std::promise<void>& started) const;

    std::shared_ptr<AudioService> m_service;
    std::unique_ptr<EnumeratorFactory> m_factory;
    Apartment m_apartment{*this};
    RegKey m_journal;
    KernelHandle m_stop;
    std::jthread m_notifier;
};
