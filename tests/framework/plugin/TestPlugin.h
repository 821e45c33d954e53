#pragma once

#include "base/Handles.h"
#include "framework/engine/Algorithm.h"

#include <gmock/gmock.h>

#include <utility>

enum : unsigned long
{
    Gain,
    Range,
    Button,
    Signal,
    Meter,
    TestParamCount
};

/// A plug-in on the descriptions in this folder, which records the changes that reach it.
class TestPlugin : public cALGORITHM
{
public:
    using Change = std::pair<unsigned long, double>;

    explicit TestPlugin(KTResContainerType& resources, KorvaComponentInfo info = {}) : cALGORITHM(&info, &resources) {}

    /// The parameters and values that `ParamChangedSelf` has seen since the last call.
    std::vector<Change> TakeChanges() { return std::exchange(m_changes, {}); }

    BUFFER_HEADER* ParamChangedSelf(unsigned long param) override
    {
        m_changes.emplace_back(param, GetParamRealWorld(param));
        return nullptr;
    }

    long PrepareDisplayFunctionsMapSelf(std::map<std::string, DisplayFunction>& functions) override
    {
        functions["DisplayDepth"] = [](double, double value, std::string& text) {
            text = std::to_string(static_cast<int>(-value));
        };
        return KT_OK;
    }

    void ReadMeters(std::span<const KCMeterManager::sMeter> meters, bool reset) override
    {
        meters.front().meter->SetValueFromProcess(reading);
        if (reset)
            reading = meters.front().meter->GetReadResetValue(IsNative());
    }

    /// What the processor has left for the meter.
    double reading = 0;

private:
    std::vector<Change> m_changes;
};

class PluginTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(plugin.FinishCreate(), KT_OK) << plugin.GetCreateError();
        ASSERT_EQ(plugin.InitData(), KT_OK);
    }

    double Value(unsigned long param, EPluginSetup setup) const { return plugin.GetParam(param).GetRealWorld(setup); }

    KTResContainerType resources{ThisModule()};
    TestPlugin plugin{resources};
};
