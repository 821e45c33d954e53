// The output meters, and the system's volume and balance.

#include "plugin/core/UltoAudioOnIAlg.h"

#include "framework/dsp/Decibels.h"

#include <cmath>

namespace
{

struct OutputMeter
{
    PanelParameter param;
    uint32_t slot;
};

/// The block's first two slots hold the input levels.
constexpr OutputMeter OutputMeters[] = {{PARAM_VU_OUT_L, 2}, {PARAM_VU_OUT_R, 3}};

constexpr DWORD ReopenIntervalMs = 500;
/// A processor that has written no level for this long has stopped.
constexpr DWORD SilenceMs = 600;

constexpr uint32_t LeftChannel = 0;
constexpr uint32_t RightChannel = 1;

} // namespace

// Any block still open is closed first, so this also serves for a new attempt. False leaves the
// block closed, and ReadMeters tries again later if m_meterBlockUnavailable is set.
bool CUltoAudioOnIAlg::OpenMeterBlock()
{
    m_meterBlock.Close();
    if (!m_meterBlock.Open(m_meterIndex))
        return false;

    KCMeterManager& meters = GetMeterManager();
    // ReadMeter finds its slot through the meter's state offset, so the offsets are set before any
    // reading: the left output reads slot 2 and the right slot 3.
    for (const OutputMeter& meter : OutputMeters)
        meters.SetMeterReadOffset(meters.GetMeterIndex(meter.param), meter.slot);
    return true;
}

void CUltoAudioOnIAlg::ResetMeterPeaks()
{
    if (!m_meterBlock.IsOpen())
        return;

    GetMeterManager().ResetAllClip();
    GetMeterManager().ResetAllPeak();
    for (const OutputMeter& meter : OutputMeters)
        GetParam(meter.param).MarkChanged();
}

void CUltoAudioOnIAlg::ReadMeters(std::span<const KCMeterManager::sMeter> meters, bool reset)
{
    if (m_meterBlock.IsOpen() && IsPanelVisible())
    {
        // Asking for the volume is the dearest part of an idle call, and silence is the same at any.
        std::optional<double> gain;
        for (const KCMeterManager::sMeter& record : meters)
        {
            const double level = ReadMeter(record, reset || m_notSupported);
            if (level > 0 && !gain)
                gain = ReadOutputGain();
            // A level of 0 never asks for the gain, and the product is 0 anyway. A level of 0.5 at
            // a gain of 0.5 shows 0.25, and whatever exceeds full scale is held at 1.
            record.meter->SetValueFromProcess(std::min(level * gain.value_or(0), 1.0));
        }
    }
    else if (m_meterBlockUnavailable && GetTickCount() - m_lastReopenAttempt >= ReopenIntervalMs)
    {
        // The unsigned difference in the test above stays right when the tick count wraps: from
        // 0xFFFFFF00 to 0x100 it is 512 ms, enough for a new attempt.
        m_lastReopenAttempt = GetTickCount();
        m_meterBlockUnavailable = !OpenMeterBlock();
    }
}

double CUltoAudioOnIAlg::ReadOutputGain() const
{
    // The processor measures before the system's volume is applied.
    return m_notSupported || m_systemVolume.GetMute() ? 0 : dbToGain(m_systemVolume.GetMasterLevelDB());
}

double CUltoAudioOnIAlg::ReadMeter(const KCMeterManager::sMeter& record, bool reset)
{
    KCParamExtensionMeter& meter = *record.meter;
    // Narrowed to float so that like is compared with like below: 0.1 as a double differs from 0.1
    // as a float and would pass for a new reading.
    const auto taken = static_cast<float>(meter.GetReadResetValue(true));
    const float reading = m_meterBlock.Read(meter.GetStateOffset()).value_or(0);
    if (reset)
        m_meterBlock.Write(meter.GetStateOffset(), taken);

    // Both meters share this one time, so a channel that still moves keeps the other from being
    // reset as silent.
    if (reading != taken)
        m_lastMeterReading = GetTickCount();
    else if (GetTickCount() - m_lastMeterReading >= SilenceMs)
        meter.ResetValue();

    // An infinity or a NaN from the block would spoil the product with the gain, so it counts as
    // silence.
    double level = std::isfinite(reading) ? reading : 0;
    ReadMeterSelf(record.param, &meter, level);
    return level;
}

void CUltoAudioOnIAlg::OnVolumeChanged()
{
    // The levels are shown on the GUI thread only. A call from another thread just raises the
    // flag, which DoIdle takes down before it calls this again.
    if (GetCurrentThreadId() != m_guiThread)
    {
        m_volumeChanged = true;
        return;
    }
    // A slider must not move under the user's hand.
    if (m_bSliderTooltipShown && !m_notSupported)
        return;

    // An output that is not supported shows full volume, whatever the system reports.
    const double volume = m_notSupported ? FullVolume : m_systemVolume.GetVolume();
    if (volume != GetParamRealWorld(PARAM_SYSTEM_VOLUME))
        ShowValue(PARAM_SYSTEM_VOLUME, volume);
    ShowSystemBalance();
}

void CUltoAudioOnIAlg::ShowSystemBalance()
{
    if (!m_edition.Has(VariantFlag::MasterAndBalance))
        return;

    const ChannelLevels levels = ReadChannelLevels();
    // The order matters: Follow brings the range up to date with the levels, the scale takes that
    // range, and only then is the value shown on it.
    m_balance.Follow(levels);
    GetParam(PARAM_BALANCE).SetScaleLin(-m_balance.GetRange(), m_balance.GetRange(), 1);
    ShowValue(PARAM_BALANCE, levels.Balance());
}

ChannelLevels CUltoAudioOnIAlg::ReadChannelLevels() const
{
    return {static_cast<int>(m_systemVolume.GetVolume(LeftChannel)),
            static_cast<int>(m_systemVolume.GetVolume(RightChannel))};
}

void CUltoAudioOnIAlg::SetSystemBalance(int balance)
{
    // The balance is worked out from the levels as they are now, not from those last shown, so a
    // volume changed elsewhere is taken into account.
    const ChannelLevels levels = m_balance.Apply(ReadChannelLevels(), balance);
    m_systemVolume.SetVolume(levels.left, LeftChannel);
    m_systemVolume.SetVolume(levels.right, RightChannel);
}
