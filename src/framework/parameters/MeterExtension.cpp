/*
 * Holds the level, peak and clip mark of a meter and reads and writes its description as XML. A
 * reading passes through SetValueFromProcess, which checks and scales it, lets Smooth limit its
 * fall, and then offers the result as both level and peak. Whatever is shown changes through Show,
 * which asks for a refresh only if the value differs. The derived classes change single steps of
 * this path by overriding its virtual methods.
 */
#include "framework/parameters/MeterExtension.h"

#include "framework/dsp/Decibels.h"
#include "framework/values/Numbers.h"

#include <algorithm>

namespace
{

/// A falling meter comes to rest here, at about -96 dB, so that it is not redrawn for ever.
constexpr double LowestLevel = 1.0 / 65536;

} // namespace

void KCParamExtensionMeter::ReadFromXML(const kvXML::CXMLElement* element)
{
    if (const kvXML::CXMLElement* description = element->FindChild("Description"))
    {
        m_description.orientation = kvXML::Name(description->GetChildText("Orientation"));
        m_description.meterType = kvXML::Name(description->GetChildText("MeterType"));
    }

    const kvXML::CXMLElement* dsp = element->FindChild("Dsp");
    if (!dsp)
        return;
    for (const kvXML::CXMLElement& child : dsp->GetChildren())
    {
        if (child.GetName() != "ReadResetVal")
            continue;
        // Any Type other than "Native" sets the DSP value.
        double& value = child.GetAttrib("Type") == "Native" ? m_nativeReadReset : m_dspReadReset;
        // Text that is not a number keeps the value so far, but the meter still counts as one that
        // resets its state.
        value = ParseNumber(child.GetText()).value_or(value);
        m_resetsMeterState = true;
    }
}

kvXML::CXMLElement* KCParamExtensionMeter::WriteToXML(kvXML::CXMLElement* parent) const
{
    kvXML::CXMLElement& element = parent->AddChild("ExtensionClass");
    kvXML::CXMLElement& description = element.AddChild("Description");
    description.AddChild("Orientation", m_description.orientation);
    description.AddChild("MeterType", m_description.meterType);
    // Left out when no reset value was read, so that reading the element again gives the same
    // flag.
    if (m_resetsMeterState)
    {
        kvXML::CXMLElement& dsp = element.AddChild("Dsp");
        dsp.AddChild("ReadResetVal", NumberToText(m_nativeReadReset)).SetAttrib("Type", "Native");
        dsp.AddChild("ReadResetVal", NumberToText(m_dspReadReset)).SetAttrib("Type", "DSP");
    }
    return &element;
}

std::unique_ptr<KCParamExtension> KCParamExtensionMeter::CreateCopy() const
{
    return std::make_unique<KCParamExtensionMeter>(*this);
}

KorvaMeterInfo KCParamExtensionMeter::GetMeterInfo() const
{
    return m_description;
}

void KCParamExtensionMeter::SetValue(double level)
{
    Show(m_level, level);
}

void KCParamExtensionMeter::SetValueFromProcess(double reading)
{
    // An illegal reading becomes 0 but is still smoothed, so the meter falls instead of dropping
    // at once.
    double level = IsLegalValue(reading) ? reading * m_gainMultiplier : 0;
    // Must come before SetValue, because it starts from the level still shown.
    Smooth(level);
    SetValue(level);
    SetPeakValue(level);
}

void KCParamExtensionMeter::SetPeakValue(double level)
{
    const UMicroseconds now = Now();
    // A lower level that comes 1 second after the peak is ignored, and one after 1.5 seconds
    // replaces it. An equal or higher level is taken at once and starts the hold anew.
    if (level < m_peak && now.Seconds() - m_peakTaken.Seconds() < PeakHoldSeconds)
        return;
    Show(m_peak, level);
    m_peakTaken = now;
}

bool KCParamExtensionMeter::IsLegalValue(double reading) const
{
    return std::isfinite(reading) && reading >= 0;
}

void KCParamExtensionMeter::Smooth(double& level)
{
    const UMicroseconds now = Now();
    // From a level of 1, half a second takes off 12 dB and leaves about 0.25. A new reading of 0.1
    // is then raised to 0.25, while one of 0.6 stays.
    const double fallen = m_level * dbToGain(-FallBackDbPerSecond * (now.Seconds() - m_lastReading.Seconds()));
    m_lastReading = now;
    // Below the lowest level the fall is dropped and the reading stands as it is, so silence
    // reaches exactly 0.
    if (fallen >= LowestLevel)
        level = std::max(level, fallen);
}

void KCParamExtensionMeter::ResetValue()
{
    // The clip mark is not touched; only ResetClip removes it.
    Show(m_level, 0.0);
    ResetPeak();
}

void KCParamExtensionMeter::ResetPeak()
{
    Show(m_peak, 0.0);
}

void KCParamExtensionMeter::ResetClip()
{
    Show(m_clipped, false);
}

void KCParamExtensionMeterWithClip::ReadFromXML(const kvXML::CXMLElement* element)
{
    KCParamExtensionMeter::ReadFromXML(element);
    // A missing or unreadable level leaves the threshold unchanged.
    if (const kvXML::CXMLElement* clip = element->FindChild("Clip"))
        m_clipLevel = clip->GetChildNumber("ClipLevel").value_or(m_clipLevel);
}

kvXML::CXMLElement* KCParamExtensionMeterWithClip::WriteToXML(kvXML::CXMLElement* parent) const
{
    kvXML::CXMLElement* element = KCParamExtensionMeter::WriteToXML(parent);
    element->AddChild("Clip").AddChild("ClipLevel", NumberToText(m_clipLevel));
    return element;
}

std::unique_ptr<KCParamExtension> KCParamExtensionMeterWithClip::CreateCopy() const
{
    return std::make_unique<KCParamExtensionMeterWithClip>(*this);
}

KorvaMeterInfo KCParamExtensionMeterWithClip::GetMeterInfo() const
{
    KorvaMeterInfo info = KCParamExtensionMeter::GetMeterInfo();
    // HasClippingIndicator gets its answer from here through the virtual call.
    info.hasClippingIndicator = true;
    info.clipLevel = m_clipLevel;
    return info;
}

void KCParamExtensionMeterWithClip::SetValue(double level)
{
    KCParamExtensionMeter::SetValue(level);
    // Reaching the threshold exactly is enough, and a lower level later does not clear the mark.
    // Readings arrive here already scaled and smoothed.
    if (level >= m_clipLevel)
        SetClipped();
}

// Needed in each derived class: the inherited version would create a plain meter and lose the
// upper limit of 1 on readings.
std::unique_ptr<KCParamExtension> KCParamExtensionAttenuationMeter::CreateCopy() const
{
    return std::make_unique<KCParamExtensionAttenuationMeter>(*this);
}
