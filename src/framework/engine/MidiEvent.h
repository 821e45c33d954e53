/*
 * Holds one MIDI message as a time stamp, a type and four data bytes, all set at construction.
 */
#pragma once

#include <array>
#include <cstdint>

namespace kvMIDI
{

/// A MIDI message of up to four bytes.
class KorvaMidiEvent
{
public:
    using Data = std::array<uint8_t, 4>;

    KorvaMidiEvent() = default;
    KorvaMidiEvent(uint32_t timeStamp, uint32_t type, Data data) : m_timeStamp(timeStamp), m_type(type), m_data(data) {}
    virtual ~KorvaMidiEvent() = default;

    virtual const uint8_t* GetEventData() const { return m_data.data(); }
    // Gives the size of the array, so 4 even for a shorter message. A derived class with data of
    // another length must override both getters together.
    virtual uint32_t GetEventDataLength() const { return static_cast<uint32_t>(m_data.size()); }

    uint32_t GetTimeStamp() const { return m_timeStamp; }
    uint32_t GetMidiEventType() const { return m_type; }

private:
    uint32_t m_timeStamp = 0;
    uint32_t m_type = 0;
    Data m_data{};
};

} // namespace kvMIDI
