/*
 * Converts between a balance and the levels of two channels, using a range that `Follow` takes
 * from the louder channel and `Apply` then works within. Until `Follow` has run the range is 0,
 * and `Apply` sets it only for a non-zero balance on silent channels.
 */
#include "plugin/core/Balance.h"

#include "base/Trace.h"

#include <algorithm>

void CBalance::Follow(ChannelLevels levels)
{
    m_range = levels == ChannelLevels{} ? FullVolume : std::max(levels.left, levels.right);
    TRACE(TRACE_CALL, "System Balance Left : %d, System Balance Right = %d, Minimum = %d, Maximum = %d, Balance = %d\n",
          levels.left, levels.right, -m_range, m_range, levels.Balance());
}

ChannelLevels CBalance::Apply(ChannelLevels levels, int balance)
{
    ChannelLevels wanted;
    if (balance == 0)
    {
        wanted.left = wanted.right = std::max(levels.left, levels.right);
        TRACE(TRACE_CALL,
              "System Balance Left (old) : %d, System Balance Right (old) = %d, Balance = %d, "
              "System Balance Right/Left (new) = %d\n",
              levels.left, levels.right, balance, wanted.left);
    }
    else
    {
        if (levels == ChannelLevels{})
            m_range = FullVolume;
        // With a range of 80, a balance of 30 gives left 50 and right 80. A balance of 100 gives
        // left -20, which the clamp below raises to 0.
        wanted = {m_range - std::max(balance, 0), m_range + std::min(balance, 0)};
        TRACE(TRACE_CALL,
              "System Balance Left (old) : %d, System Balance Right (old) = %d, Balance = %d, "
              "System Balance Left (new) = %d, System Balance Right (new) = %d\n",
              levels.left, levels.right, balance, wanted.left, wanted.right);
    }
    return {std::clamp(wanted.left, 0, m_range), std::clamp(wanted.right, 0, m_range)};
}
