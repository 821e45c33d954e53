#pragma once

#include "simulator/audio/SimulatedAudioSystem.h"
#include "simulator/audio/SimulatedEndpoint.h"
#include "support/RegistrySandbox.h"

#include <gmock/gmock.h>

/// A machine without endpoints. Every case must give back what it took from Core Audio.
class AudioTest : public testing::Test
{
protected:
    void TearDown() override { EXPECT_EQ(m_audio.References(), 0); }

    static SimulatedEndpoint AddRender(uint32_t number, EndpointFormFactor formFactor = Speakers)
    {
        return SimulatedEndpoint(eRender, number).Install("Speakers " + std::to_string(number), formFactor);
    }

    static SimulatedEndpoint AddCapture(uint32_t number)
    {
        return SimulatedEndpoint(eCapture, number).Install("Microphone " + std::to_string(number), Microphone);
    }

    /// Runs the scenario with its first call to Core Audio failing, then with its second, and so on to its last.
    void FailEachCallOf(const std::function<void()>& scenario)
    {
        for (unsigned successes = 0;; ++successes)
        {
            SCOPED_TRACE("Failing call " + std::to_string(successes));
            m_audio.FailCall("", successes);
            scenario();
            ASSERT_EQ(m_audio.References(), 0);
            if (m_audio.CancelFailure())
            {
                EXPECT_GT(successes, 0u);
                return;
            }
        }
    }

    RegistrySandbox m_sandbox;
    SimulatedAudioSystem m_audio;
};
