#pragma once

#include "framework/parameters/ParamExtension.h"
#include "framework/values/Microseconds.h"

/// What a host is told about a meter.
struct KorvaMeterInfo
{
    /// The corner from which the meter grows, such as "BottomLeft".
    KCFixedString<63> orientation;
    /// What it measures, such as "Output".
    KCFixedString<63> meterType;
    bool hasClippingIndicator = false;
    double clipLevel = 0;
};

/// A level meter. It rises at once, falls back slowly and holds its peak for a while. Levels are amplitudes, with 1 as
/// full scale.
class KCParamExtensionMeter : public KCParamExtension
{
public:
    static constexpr double FallBackDbPerSecond = 24;
    static constexpr double PeakHoldSeconds = 1.5;

    void ReadFromXML(const kvXML::CXMLElement* element) override;
    kvXML::CXMLElement* WriteToXML(kvXML::CXMLElement* parent) const override;
    std::unique_ptr<KCParamExtension> CreateCopy() const override;

    virtual KorvaMeterInfo GetMeterInfo() const;
    /// Shows a level as it is.
    virtual void SetValue(double level);
    /// The level that is shown.
    virtual double GetStateValue() const { return m_level; }
    /// Takes a new reading. One that is not legal counts as silence.
    virtual void SetValueFromProcess(double reading);
    /// Takes a level as the peak when it is higher, or when the peak has been held long enough.
    virtual void SetPeakValue(double level);
    virtual bool IsLegalValue(double reading) const;
    /// Raises a level to where the shown one has fallen since the last reading.
    virtual void Smooth(double& level);

    double GetPeakValue() const { return m_peak; }
    /// Stays set until `ResetClip`.
    bool IsClipped() const { return m_clipped; }

    /// Drops the level and the peak to silence.
    void ResetValue();
    void ResetPeak();
    void ResetClip();

    /// What a reader leaves in the processor's state to tell that it has taken the reading.
    double GetReadResetValue(bool native) const { return native ? m_nativeReadReset : m_dspReadReset; }
    bool DoesResetMeterState() const { return m_resetsMeterState; }
    bool HasClippingIndicator() const { return GetMeterInfo().hasClippingIndicator; }

    /// Something that is shown has changed.
    bool NeedsRefresh() const { return m_needsRefresh; }
    void SetRefresh() { m_needsRefresh = true; }
    void ClearRefresh() { m_needsRefresh = false; }

    /// Where the meter's reading lies in the processor's state.
    uint32_t GetStateOffset() const { return m_stateOffset; }
    void SetStateOffset(uint32_t offset) { m_stateOffset = offset; }

    void SetGainMultiplier(double multiplier) { m_gainMultiplier = multiplier; }

protected:
    void SetClipped() { Show(m_clipped, true); }

    /// The clock of the fall-back and the hold.
    virtual UMicroseconds Now() const { return {}; }

private:
    template <typename Value>
    void Show(Value& shown, Value value)
    {
        m_needsRefresh |= shown != value;
        shown = value;
    }

    KorvaMeterInfo m_description;
    double m_nativeReadReset = 0;
    double m_dspReadReset = 0;
    bool m_resetsMeterState = false;
    uint32_t m_stateOffset = 0;
    double m_gainMultiplier = 1;

    double m_level = 0;
    double m_peak = 0;
    bool m_clipped = false;
    bool m_needsRefresh = false;
    UMicroseconds m_lastReading{0};
    UMicroseconds m_peakTaken{0};
};

class KCParamExtensionMeterWithClip : public KCParamExtensionMeter
{
public:
    void ReadFromXML(const kvXML::CXMLElement* element) override;
    kvXML::CXMLElement* WriteToXML(kvXML::CXMLElement* parent) const override;
    std::unique_ptr<KCParamExtension> CreateCopy() const override;

    KorvaMeterInfo GetMeterInfo() const override;
    void SetValue(double level) override;

private:
    double m_clipLevel = 1;
};

/// Shows how much of the signal is taken away, which is never more than all of it.
class KCParamExtensionAttenuationMeter : public KCParamExtensionMeter
{
public:
    std::unique_ptr<KCParamExtension> CreateCopy() const override;

    bool IsLegalValue(double reading) const override { return reading >= 0 && reading <= 1; }
};
