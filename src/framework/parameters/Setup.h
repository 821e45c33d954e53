#pragma once

#include "framework/values/FourCC.h"

#include <array>

/// A plug-in keeps two sets of parameter values, of which one is active.
enum class EPluginSetup : int
{
    /// No setup in particular: both, where an operation can address both.
    None = -1,
    A = 0,
    B = 1
};

inline constexpr std::array<EPluginSetup, 2> BothSetups = {EPluginSetup::A, EPluginSetup::B};

constexpr bool IsSetup(EPluginSetup setup)
{
    return setup == EPluginSetup::A || setup == EPluginSetup::B;
}

constexpr EPluginSetup OtherSetup(EPluginSetup setup)
{
    return setup == EPluginSetup::A ? EPluginSetup::B : EPluginSetup::A;
}

// The host's names for the setups.
inline constexpr KCFourCC SETUP_A_CODE("setA");
inline constexpr KCFourCC SETUP_B_CODE("setB");

constexpr EPluginSetup SetupOfCode(KCFourCC code)
{
    return code == SETUP_A_CODE ? EPluginSetup::A : code == SETUP_B_CODE ? EPluginSetup::B : EPluginSetup::None;
}

/// One value for each setup.
template <typename Value>
class PerSetup
{
public:
    Value& operator[](EPluginSetup setup) { return m_values.at(static_cast<size_t>(setup)); }
    const Value& operator[](EPluginSetup setup) const { return m_values.at(static_cast<size_t>(setup)); }

private:
    std::array<Value, BothSetups.size()> m_values{};
};
