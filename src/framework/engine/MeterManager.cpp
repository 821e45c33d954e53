/*
 * Numbers the parameters that have a meter and passes each operation on to the meter with that
 * number. Levels arrive through the listener: ReadFromDSP asks it for new readings, updates the
 * highest level, and then has UpdateDisplays report the meters that need a refresh. SetMeters must
 * come first, since without meters ReadFromDSP does nothing.
 */
#include "framework/engine/MeterManager.h"

#include "base/Table.h"
#include "framework/dsp/Decibels.h"
#include "framework/values/Errors.h"

// If only parameters 1 and 4 have meters, these become meters 0 and 1. The table keeps bare
// pointers, so it must be filled again whenever the parameters' meters are replaced.
void KCMeterManager::SetMeters(std::span<const sCONTROL_PARAM> params)
{
    m_meters.clear();
    for (const sCONTROL_PARAM& param : params)
    {
        if (KCParamExtensionMeter* meter = param.GetMeter())
            m_meters.push_back({meter, param.GetIndex()});
    }
}

KCParamExtensionMeter* KCMeterManager::Find(unsigned long meter) const
{
    return meter < m_meters.size() ? m_meters[meter].meter : nullptr;
}

unsigned long KCMeterManager::GetMeterIndex(unsigned long param) const
{
    const sMeter* row = FindRow(m_meters, &sMeter::param, param);
    // The row points into m_meters, so its distance from the start is the meter's number.
    return row ? static_cast<unsigned long>(row - m_meters.data()) : NoMeter;
}

long KCMeterManager::SetMeterReadOffset(unsigned long meter, uint32_t offset)
{
    KCParamExtensionMeter* found = Find(meter);
    if (!found)
        return KT_BAD_ARGUMENT;
    found->SetStateOffset(offset);
    return KT_OK;
}

long KCMeterManager::GetMeterValue(unsigned long meter, double* level, long* clipped) const
{
    const KCParamExtensionMeter* found = Find(meter);
    if (!found)
        return KT_BAD_ARGUMENT;
    if (level)
        *level = found->GetStateValue();
    if (clipped)
        *clipped = found->IsClipped();
    return KT_OK;
}

long KCMeterManager::GetMeterInfo(unsigned long meter, KorvaMeterInfo& info) const
{
    const KCParamExtensionMeter* found = Find(meter);
    if (!found)
        return KT_BAD_ARGUMENT;
    info = found->GetMeterInfo();
    return KT_OK;
}

long KCMeterManager::ResetClip(unsigned long meter)
{
    KCParamExtensionMeter* found = Find(meter);
    if (!found)
        return KT_BAD_ARGUMENT;
    found->ResetClip();
    return KT_OK;
}

void KCMeterManager::ResetAllClip()
{
    for (const sMeter& row : m_meters)
        row.meter->ResetClip();
}

void KCMeterManager::ResetAllPeak()
{
    for (const sMeter& row : m_meters)
        row.meter->ResetPeak();
    // Starts the measurement for AutoTrimGet afresh; ResetAllClip leaves it running.
    m_highestLevel = 0;
}

long KCMeterManager::ReadFromDSP()
{
    if (m_meters.empty())
        return KT_OK;

    // A single meter that wants its state reset is enough: the flag applies to the whole reading.
    const bool reset = std::ranges::any_of(m_meters, &KCParamExtensionMeter::DoesResetMeterState, &sMeter::meter);
    m_listener->ReadMeters(m_meters, reset);
    for (const sMeter& row : m_meters)
        m_highestLevel = std::max(m_highestLevel, row.meter->GetStateValue());
    UpdateDisplays();
    return KT_OK;
}

void KCMeterManager::UpdateDisplays()
{
    for (const sMeter& row : m_meters)
    {
        if (!row.meter->NeedsRefresh())
            continue;
        // Cleared before the call, so a refresh that the listener requests meanwhile is kept for
        // the next round.
        row.meter->ClearRefresh();
        m_listener->UpdateMeterDisplay(row.param, row.meter);
    }
}

double KCMeterManager::AutoTrimGet() const
{
    // A highest level of 0.5 gives about +6 dB, and a level of 2 about -6 dB. Zero is answered
    // separately because it has no logarithm.
    return m_highestLevel > 0 ? -GainToDb(m_highestLevel) : 0;
}
