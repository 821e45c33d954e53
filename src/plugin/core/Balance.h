#pragma once

/// In per cent.
inline constexpr int FullVolume = 100;

/// The volumes of an endpoint's first two channels, in per cent.
struct ChannelLevels
{
    int left = 0;
    int right = 0;

    /// Positive towards the right.
    int Balance() const { return right - left; }

    bool operator==(const ChannelLevels&) const = default;
};

/// Turns a balance into channel levels: the side that it leans to gets the range, and the other that much less.
class CBalance
{
public:
    /// The level that the louder channel had when it was last followed. A balance runs from minus this to this.
    int GetRange() const { return m_range; }

    /// Takes the range from the system's levels. Silence leaves the whole scale open.
    void Follow(ChannelLevels levels);

    /// The levels that are to replace the present ones.
    ChannelLevels Apply(ChannelLevels levels, int balance);

private:
    int m_range = 0;
};
