#pragma once

#include "catalog/APOType.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The types whose list holds capture endpoints. This is not the set of `IsVoiceCaptureAPOType`.
constexpr bool IsCaptureAPOType(EAPOType type)
{
    using enum EAPOType;
    return type == VoiceCaptureA || type == SpeechCapture || type == VoiceCapturePSS || type == VoiceCaptureDockA ||
           type == VoiceCaptureDockB;
}

/// One listed endpoint.
struct SEndpointIDEntry
{
    /// The name on which the control API opens this endpoint's processor.
    std::string GetOpenName() const;
    std::string GetEffectName() const;

    std::string endpointId;
    bool capture = false;
    EAPOType type = EAPOType::RenderA;
    uint32_t stream = 0;
};

/// Ties the streams of one processor type to Windows audio endpoints. The table lives in the registry, one id in each
/// stream's key; an object mirrors it and does not see later changes by others. Ids have 1 to 259 bytes, and are
/// compared byte for byte.
///
/// For one thread, which must have entered COM.
class CEndpointIDStringList
{
public:
    static constexpr uint32_t MaxStreams = 10;

    /// Loads the list. That of a type without a product key stays empty.
    explicit CEndpointIDStringList(EAPOType type);

    /// Enters the stored ids that Windows knows, and moves them down so that they occupy the first streams.
    void Load();

    EAPOType GetAPOType() const { return m_type; }
    uint32_t GetCount() const { return static_cast<uint32_t>(m_entries.size()); }
    /// Empty for a stream that has no endpoint.
    std::string GetEndpointID(uint32_t stream) const;
    std::optional<uint32_t> FindEndpointID(std::string_view id) const;

    /// A listed id keeps its stream; a new one takes the lowest that is free.
    bool Add(std::string_view id);
    /// Puts the id in that stream, in place of any other. A failure changes nothing.
    bool Write(std::string_view id, uint32_t stream);
    /// The other ids keep their streams.
    bool Remove(std::string_view id);
    void RemoveAll();

    /// The first listed endpoint that is marked for the effect and is not headphones; failing that the internal
    /// device, then the endpoint of stream 0, then an empty text.
    std::string SelectEndpointID() const;
    /// Adds the internal devices of the type's data flow, whatever their state.
    void AddAllEndpoints();
    /// Empty when the type's data flow has none.
    std::string FindInternalDevice() const;

    /// Whether another, non-empty list of the same type has the same entries. No list equals itself.
    bool IsEqual(const CEndpointIDStringList& other) const;

    static bool DeviceExists(std::string_view id);
    /// The endpoints of the first render and voice-capture processors, then those of the dock's.
    static std::vector<SEndpointIDEntry> CollectEndpointIDEntries();

private:
    uint32_t LowestFreeStream() const;
    bool Move(std::string_view id, std::optional<uint32_t> from, uint32_t to);

    std::map<uint32_t, std::string> m_entries;
    EAPOType m_type;
};
