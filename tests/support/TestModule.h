#pragma once

#include "base/Handles.h"
#include "channel/KorvaFXCallbacks.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// What the stand-in for an external module has been told, and how it is to behave. All of its handles share this.
struct TestModuleState
{
    /// Every call but those of `KorvaFX_IsConnectionActive`, such as "SetParameter(7, 0.5)".
    std::vector<std::string> calls;
    std::map<uint32_t, double> values;
    int openHandles = 0;

    bool refusesToInitialize = false;
    bool connectionActive = true;

    KorvaFXParameterCallback parameterCallback = nullptr;
    void* parameterContext = nullptr;
    KorvaFXPresetCallback presetCallback = nullptr;
    void* presetContext = nullptr;
};

/// Keeps the stand-in loaded, so that its state outlasts the code under test. A test program that uses it DEPENDS on
/// the target `TestModule`.
class TestModule
{
public:
    static constexpr const char* FileName = "TestModule.dll";

    TestModule() : m_library(LoadLibraryA(FileName))
    {
        if (!m_library)
            throw std::runtime_error("The test module could not be loaded");
    }

    TestModuleState* operator->() const { return FindExport<TestModuleState*()>(m_library.get(), "GetState")(); }

private:
    ModuleHandle m_library;
};
