/*
 * Prepares the registry for one stream of render processors A and B. InstallRenderProcessors lists
 * the endpoint for both and then registers presets for both, and stops at the first step that
 * fails. Each step first looks for existing data and counts it as success, which is what makes
 * repeated runs harmless to a user's changes.
 */
#include "simulator/installer/Installer.h"

#include "base/RegistryHelpers.h"
#include "base/Text.h"
#include "catalog/KeyPaths.h"
#include "control/KorvaUltoAudioGeneric.h"
#include "endpoints/EndpointIDStringList.h"
#include "plugin/launcher/GuiType.h"
#include "simulator/installer/DefaultPresetSet.h"

namespace
{

// A missing path is not taken for a missing key: value() throws in that case.
bool KeyExists(const std::optional<std::string>& path)
{
    return static_cast<bool>(RegKey::Open(HKEY_LOCAL_MACHINE, path.value(), KEY_QUERY_VALUE));
}

bool ListEndpoint(EAPOType type, uint32_t stream, std::string_view endpointId)
{
    if (stream >= CEndpointIDStringList::MaxStreams)
        return true;
    // The list itself cannot tell: it hides the endpoints that this process's audio system does not know.
    const bool taken = RegValueExists(GetGeneralKeyPath(type, stream).value(), "Property1");
    return taken || CEndpointIDStringList(type).Write(endpointId, stream);
}

// One existing key, default or user presets, is enough to leave the stream alone.
bool RegisterPresets(EAPOType type, const char* keyName, uint32_t stream)
{
    if (KeyExists(GetDefaultPresetsKeyPath(type, stream)) || KeyExists(GetUserPresetsKeyPath(type, stream)))
        return true;

    // Without a readable GUI type, a default GuiTypeInfo decides which names are used.
    const bool gameSeries = ReadGUIType().value_or(GuiTypeInfo{}).IsGameSeries();
    const Bytes blob = MakeDefaultPresetSet(gameSeries ? SoundModeNames::GameSeries : SoundModeNames::Standard)
                           .WriteBPAUBlob()
                           .value();

    const KorvaFXHandle processor(KorvaFX_Initialize(Format("%s;%u", keyName, stream).c_str()));
    // The presets have to be registered before one of them can be made active, and a failed
    // registration skips the activation.
    return KorvaFX_Preset_RegisterMem(processor.get(), blob.data(), static_cast<uint32_t>(blob.size()), "",
                                      REGISTER_BLOB) &&
           KorvaFX_Preset_SetActive(processor.get(), InstalledOutput, MODE_ACTIVE);
}

} // namespace

bool InstallRenderProcessors(std::string_view endpointId, uint32_t stream)
{
    return ListEndpoint(EAPOType::RenderA, stream, endpointId) && ListEndpoint(EAPOType::RenderB, stream, endpointId) &&
           RegisterPresets(EAPOType::RenderA, "APORenderA", stream) &&
           RegisterPresets(EAPOType::RenderB, "APORenderB", stream);
}
