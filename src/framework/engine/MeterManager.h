#pragma once

#include "framework/parameters/ControlParam.h"

#include <climits>

/// The meters of a plug-in, numbered in the order of their parameters. An operation on a meter that does not exist
/// answers KT_BAD_ARGUMENT.
class KCMeterManager
{
public:
    struct sMeter
    {
        KCParamExtensionMeter* meter;
        unsigned long param;
    };

    class Listener
    {
    public:
        /// What the meter of that parameter shows has changed.
        virtual void UpdateMeterDisplay(unsigned long /*param*/, KCParamExtensionMeter* /*meter*/) {}
        /// Gives each meter a new reading. With `reset`, the processor is told that the readings have been taken.
        virtual void ReadMeters(std::span<const sMeter> /*meters*/, bool /*reset*/) {}
        virtual void Meters_ExecuteTrim(double /*decibels*/) {}
        virtual ~Listener() = default;
    };

    static constexpr unsigned long NoMeter = ULONG_MAX;

    explicit KCMeterManager(Listener& listener) : m_listener(&listener) {}

    /// Takes the meters among the parameters, which go on owning them.
    void SetMeters(std::span<const sCONTROL_PARAM> params);

    unsigned long GetNumMeters() const { return static_cast<unsigned long>(m_meters.size()); }
    /// NoMeter for a parameter that is no meter.
    unsigned long GetMeterIndex(unsigned long param) const;
    long SetMeterReadOffset(unsigned long meter, uint32_t offset);

    /// The level shown, and whether the meter has clipped. Either pointer may be null.
    long GetMeterValue(unsigned long meter, double* level, long* clipped) const;
    long GetMeterInfo(unsigned long meter, KorvaMeterInfo& info) const;

    long ResetClip(unsigned long meter);
    void ResetAllClip();
    void ResetAllPeak();

    /// Has the listener read all meters, and then show those that changed.
    long ReadFromDSP();
    void UpdateDisplays();

    /// The gain, in decibels, that would bring the highest level since `ResetAllPeak` to full scale; 0 after silence.
    double AutoTrimGet() const;

private:
    KCParamExtensionMeter* Find(unsigned long meter) const;

    Listener* m_listener;
    std::vector<sMeter> m_meters;
    double m_highestLevel = 0;
};
