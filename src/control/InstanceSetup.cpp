/*
 * Brings a processor from its name and flags to an open channel, and takes it down again.
 * Initialize settles the type first, because the channel name, the registry paths and the way to
 * connect all follow from it. The decorated channel name also yields the stream number, which
 * OpenStore needs to choose the keys.
 */
#include "control/ControlUltoAudioAPO.h"

#include "base/Table.h"
#include "base/Text.h"
#include "catalog/KeyPaths.h"
#include "catalog/SignalProcessingModes.h"
#include "endpoints/ChannelName.h"
#include "endpoints/EndpointIDStringList.h"

namespace
{

struct ChannelBaseName
{
    EAPOType type;
    const char* name;
};

// A type without a row, such as Custom, takes its base name from the extra text given to
// Initialize.
constexpr ChannelBaseName ChannelBaseNames[] = {
    {EAPOType::RenderA, "KAUAAPO"},
    {EAPOType::ExternalModule, "KAUAAPO"},
    {EAPOType::Capture, "KAUAAPOCAPTURE"},
    {EAPOType::VolumeRender, "KAUVSDAPO"},
    {EAPOType::VolumeCapture, "KAUVSDAPOCAPTURE"},
    {EAPOType::VoiceCaptureA, "KAUVAPOCAPTURE"},
    {EAPOType::SpeechCapture, "KAUZAPOCAPTURE"},
    {EAPOType::RenderB, "KAUABAPO"},
    {EAPOType::VoiceCapturePSS, "KAUVPSSAPOCAPTURE"},
    {EAPOType::RenderDockA, "KAUADOCKAAPO"},
    {EAPOType::RenderDockB, "KAUADOCKBAPO"},
    {EAPOType::VoiceCaptureDockA, "KAUVDOCKAAPOCAPTURE"},
    {EAPOType::VoiceCaptureB, "KAUVBAPOCAPTURE"},
    {EAPOType::VoiceCaptureDockB, "KAUVDOCKBAPOCAPTURE"},
};

/// The first products' capture processors have no streams and no user presets, and share their product's defaults.
struct FixedStore
{
    EAPOType type;
    const char* generalPath;
    EAPOType defaultsOf;
};

constexpr FixedStore FixedStores[] = {
    {EAPOType::Capture, "SOFTWARE\\Korva Audio\\UltoAudio\\Capture", EAPOType::RenderA},
    {EAPOType::VolumeCapture, "SOFTWARE\\Korva Audio\\UltoVolumeSD\\Capture", EAPOType::VolumeRender},
};

// The module is loaded into a local probe just to look for its entry points; ConnectModule makes
// the lasting connection.
bool NamesModule(std::string_view path)
{
    CKorvaFX probe;
    return !path.empty() && probe.Load(path) && probe.HasEntryPoints();
}

} // namespace

// The stop event is manual-reset and starts unsignalled, so once set it stays set for every wait
// until it is reset.
CKorvaFXImpl::CKorvaFXImpl(EAPOType type)
    : m_type(type), m_paramMap(GetParamMapVariant(type)), m_stopEvent(CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
    // Two libraries with this code may live in one process, and each must have its own window class.
    m_hInstance = ThisModule();
}

CKorvaFXImpl::~CKorvaFXImpl()
{
    // Runs also after an explicit Uninitialize, so both steps in there must bear being repeated.
    // The qualified name states that no override of a derived class is called from here.
    CKorvaFXImpl::Uninitialize();
}

bool CKorvaFXImpl::Initialize(const char* name, uint32_t flags, const char* extra)
{
    const std::string_view fullName = TextOrEmpty(name);
    const size_t separator = fullName.find(';');
    // "APORenderB;2" leaves "2". A name without a semicolon leaves an empty text.
    m_spec = separator == std::string_view::npos ? "" : fullName.substr(separator + 1);
    m_extra = TextOrEmpty(extra);
    m_flags = flags;

    // Only the main render type can change, and it must do so before anything below uses m_type.
    if (m_type == EAPOType::RenderA && NamesModule(m_extra))
        m_type = EAPOType::ExternalModule;
    if (flags & KORVAFX_INIT_REGISTER_ENDPOINTS)
        RegisterEndpoints();

    const ChannelBaseName* base = FindRow(ChannelBaseNames, &ChannelBaseName::type, m_type);
    // RenderB with the spec "2" gives "KAUABAPO;2" as the name to decorate. The semicolon is there
    // even when the spec is empty.
    const DecoratedChannelName channel = DecorateChannelName(m_type, (base ? base->name : m_extra) + ';' + m_spec);
    m_channelName = channel.name;

    OpenStore(channel.stream);
    ReadActiveModes();
    EnsureRuntimeDataOpen();
    return Connect();
}

bool CKorvaFXImpl::Uninitialize()
{
    StopWatching();
    ReleasePresetKeys();
    return true;
}

void CKorvaFXImpl::RegisterEndpoints() const
{
    const bool hasStreams = GetGeneralKeyPath(m_type, 0).has_value();
    if (!hasStreams)
        return;

    CEndpointIDStringList endpoints(m_type);
    // A spec that starts with a brace is taken as one endpoint ID and added if it is not listed
    // yet. Any other spec, the empty one included, adds all endpoints.
    if (!m_spec.starts_with('{'))
        endpoints.AddAllEndpoints();
    else if (!endpoints.FindEndpointID(m_spec))
        endpoints.Add(m_spec);
}

void CKorvaFXImpl::OpenStore(uint32_t stream)
{
    // A type with a fixed store ignores the stream for its general and default paths. A path that
    // does not exist becomes empty, which the code that reads and stores defaults checks for.
    const FixedStore* fixed = FindRow(FixedStores, &FixedStore::type, m_type);
    const std::string generalPath = fixed ? fixed->generalPath : GetGeneralKeyPath(m_type, stream).value_or("");
    m_defaultPresetsPath =
        (fixed ? GetDefaultPresetsKeyPath(fixed->defaultsOf, 0) : GetDefaultPresetsKeyPath(m_type, stream))
            .value_or("");
    m_userPresetsPath = GetUserPresetsKeyPath(m_type, stream).value_or("");
    m_current.Open(generalPath, true, GetRegistryViewFlag());
}

REGSAM CKorvaFXImpl::GetRegistryViewFlag() const
{
    // The 32-bit flag wins if both are set. Zero leaves the choice to the view of the process.
    if (m_flags & KORVAFX_INIT_REGISTRY_32)
        return KEY_WOW64_32KEY;
    return m_flags & KORVAFX_INIT_REGISTRY_64 ? KEY_WOW64_64KEY : 0;
}

bool CKorvaFXImpl::Connect()
{
    CreateChangeEvents();

    // An open channel is not asked for its peers: it would stay as it is either way, and each send looks for them.
    const bool external = IsExternalModuleAPOType(m_type);
    // An external module must be connected to count as done, while for the other types an open
    // channel is enough.
    if (external ? m_channel.IsConnected() : m_channel.IsOpen())
        return true;
    if (external && !ConnectModule())
        return false;

    return m_channel.Init({.baseName = m_channelName,
                           .exclusive = (m_flags & KORVAFX_INIT_EXCLUSIVE) != 0,
                           .global = m_type != EAPOType::SpeechCapture,
                           .modeBit = GetModeBitByName(m_extra.c_str()).value_or(ChannelSettings::NoMode)});
}

bool CKorvaFXImpl::ConnectModule()
{
    m_channel.Close();
    // The spec is tried as the module first, and then the extra text with the spec as its second
    // argument.
    return m_channel.Connect(m_spec, nullptr) || (!m_extra.empty() && m_channel.Connect(m_extra, m_spec.c_str()));
}

bool CKorvaFXImpl::IsConnectionActive()
{
    return m_channel.IsConnected();
}
