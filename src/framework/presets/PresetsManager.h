#pragma once

#include "framework/presets/MenuDescription.h"
#include "framework/presets/PresetAPI.h"
#include "framework/values/Geometry.h"

class CPresetMenu;

/// A file of user presets.
struct CPresetsFileInfo
{
    kvFM::KCStPath path;
    std::string name;
};

/// A folder of further factory presets.
struct SPresetGroupDesc
{
    kvFM::KCStPath path;
    std::string name;
    std::vector<CPresetsFileInfo> files;
};

/// Loads a plug-in's factory presets, and remembers the last one loaded into each setup.
///
/// It keeps no preset files and shows no menus: the operations on those answer KT_NOT_SUPPORTED unless a plug-in's
/// own manager overrides them.
class CPresetsManager
{
public:
    /// The groups of further factory presets, which are not looked for until a menu needs them.
    struct KCDynamicFactoryPresetsJustInTime
    {
        bool searched = false;
        std::vector<SPresetGroupDesc> groups;
    };

    using Menus = std::vector<CMenuDescription*>;

    explicit CPresetsManager(const CPublicAlg& algorithm);
    virtual ~CPresetsManager() = default;

    unsigned long GetNumFactoryPresets() const { return static_cast<unsigned long>(m_factoryPresets.size()); }
    /// Empty when there is no such preset.
    std::string GetFactoryPresetName(unsigned long index) const;
    /// It has no payloads until `CPresetAPI::ReadPresetInfo` has read them.
    std::optional<CPresetInfo> GetFactoryPreset(unsigned long index) const;
    /// Loads the first factory preset of exactly that name.
    long LoadFactoryPresetToPlugin(const CPublicAlg& algorithm, std::string_view name);

    /// The preset that was loaded last.
    CPresetInfo& GetCurrentPreset() { return m_presets[m_currentPreset]; }
    const CPresetsFileInfo& GetUserPresetsFile() const { return m_userPresetsFile; }

    virtual long LoadPresetMenu(const CPublicAlg&, PixelPoint /*where*/) { return KT_NOT_SUPPORTED; }
    virtual long SavePresetMenu(const CPublicAlg&, PixelPoint /*where*/) { return KT_NOT_SUPPORTED; }
    virtual void SetUserPresetsFile(const CPublicAlg&, CPresetsFileInfo file) { m_userPresetsFile = std::move(file); }
    virtual long UserPresetFile_Open(const CPublicAlg&, const kvFM::KCStPath&) { return KT_NOT_SUPPORTED; }
    virtual long UserPresetFile_Close() { return KT_NOT_SUPPORTED; }
    virtual long GetSaveDirectoryDefaultPath(kvFM::KCStPath&) { return KT_NOT_SUPPORTED; }

    virtual long SaveMenu_PreparePresetUniqueName(const CPublicAlg&, CPresetInfo&,
                                                  std::vector<CPresetInfo*>& /*others*/, bool& /*cancelled*/)
    {
        return KT_NOT_SUPPORTED;
    }
    virtual long SaveMenu_SaveToNewFile(const CPublicAlg&) { return KT_NOT_SUPPORTED; }
    virtual long SaveMenu_SaveActiveSetup(const CPublicAlg&) { return KT_NOT_SUPPORTED; }
    virtual long SaveMenu_SaveToFileAs(const CPublicAlg&) { return KT_NOT_SUPPORTED; }
    virtual long SaveMenu_SaveAsDefaultPreset(const CPublicAlg&) { return KT_NOT_SUPPORTED; }
    /// Appends an item for each of the four ways to save. Those that need a user presets file are greyed without one.
    virtual long SaveMenu_PrepareMenu(CMenuDescription& menu);

    virtual long LoadMenu_PrepareMenu(const CPublicAlg&, CPresetMenu&, Menus&, bool*) { return KT_NOT_SUPPORTED; }
    virtual long LoadMenu_IterateDynamicFactoryPresetsFiles(std::vector<SPresetGroupDesc>::iterator, CPresetMenu&,
                                                            Menus&, bool*)
    {
        return KT_NOT_SUPPORTED;
    }
    virtual long LoadMenu_IterateOneDynamicFactoryPresetsFile(CPresetMenu&, Menus&, bool*, const CPresetsFileInfo&)
    {
        return KT_NOT_SUPPORTED;
    }
    /// Reads all of a factory preset, and loads it.
    virtual long LoadMenu_LoadPreset(const CPublicAlg& algorithm, CPresetInfo* preset);
    virtual long LoadMenu_DeletePreset(const CPublicAlg&, CPresetInfo*) { return KT_NOT_SUPPORTED; }
    virtual long LoadMenu_LoadPluginSpecificPreset(const CPublicAlg&, std::vector<CMenuItem>::iterator)
    {
        return KT_NOT_SUPPORTED;
    }

    /// Moves an index through the factory presets, going round at both ends.
    virtual void ComputePresetIndex(unsigned long& index, bool forward, int steps);
    /// Loads the payloads that the preset holds, and refuses one that has none.
    virtual long LoadPresetToPlugin(const CPublicAlg& algorithm, CPresetInfo& preset);
    /// Replaces the preset's payloads with the sound settings of the active setup.
    virtual long SavePresetFromPlugin(const CPublicAlg& algorithm, CPresetInfo& preset);
    /// Loads the factory preset after the current one, or the one before it.
    virtual long LoadPresetFromCurrentPresetSection(const CPublicAlg& algorithm, bool next);
    virtual long LoadMenu_OpenUserPresetsFile(const CPublicAlg&) { return KT_NOT_SUPPORTED; }

private:
    EPluginSetup m_currentPreset = EPluginSetup::A;
    PerSetup<CPresetInfo> m_presets;
    CPresetsFileInfo m_userPresetsFile;
    std::vector<CPresetInfo> m_factoryPresets;
};
