#pragma once

#include "framework/presets/PresetData.h"
#include "framework/values/BitVector.h"

/// Bit numbers in a preset's flags. The load flags say which parts of a payload are read and loaded.
enum class EPresetInfoFlags
{
    ReadOnly,
    LoadParameters,
    LoadPluginSpecific,
    LoadPluginSpecificXML
};

/// The kinds of item in the preset menus.
enum class EMenuItemType : int32_t
{
    None = 0,
    FactoryPreset = 1,
    SaveToNewFile = 7,
    SaveActiveSetup = 8,
    SaveToFileAs = 9,
    SaveAsDefaultPreset = 10
};

/// One preset: who made it, where it is kept, and its payloads.
class CPresetInfo
{
public:
    CPresetInfo() = default;
    CPresetInfo(const CPresetInfo& other) { *this = other; }
    CPresetInfo& operator=(const CPresetInfo& other);

    /// Takes the name, the type and the header of a `Preset` element.
    void ReadHeader(const kvXML::CXMLElement& preset);
    /// Replaces the payloads with those of a `Preset` element, as far as the load flags ask. Changes nothing, and
    /// answers false, when one of them is wrong.
    bool ReadPayloads(const kvXML::CXMLElement& preset);

    std::vector<sPresetData>& GetPresetDataVec() { return m_payloads; }
    const std::vector<sPresetData>& GetPresetDataVec() const { return m_payloads; }
    /// Appends a payload, and becomes its owner.
    void SetPresetData(sPresetData payload) { m_payloads.emplace_back(std::move(payload)).SetOwner(this); }

    bool GetFlag(EPresetInfoFlags flag) const { return m_header.flags.Test(flag); }
    void SetFlag(EPresetInfoFlags flag, bool on) { m_header.flags.Set(flag, on); }
    void SetAllLoadFlags(bool on);

    const std::string& GetPresetName() const { return m_header.presetName; }
    void SetPresetName(std::string_view name) { m_header.presetName = name; }
    const std::string& GetPresetVersion() const { return m_header.presetVersion; }
    void SetPresetVersion(std::string_view version) { m_header.presetVersion = version; }
    const std::string& GetGroupType() const { return m_header.groupType; }
    void SetGroupType(std::string_view type) { m_header.groupType = type; }
    const std::string& GetPluginName() const { return m_header.pluginName; }
    void SetPluginName(std::string_view name) { m_header.pluginName = name; }
    const std::string& GetPluginVersion() const { return m_header.pluginVersion; }
    void SetPluginVersion(std::string_view version) { m_header.pluginVersion = version; }
    const std::string& GetInfoString() const { return m_header.infoString; }
    void SetInfoString(std::string_view text) { m_header.infoString = text; }
    const std::string& GetActiveSetup() const { return m_header.activeSetup; }
    void SetActiveSetup(std::string_view setup) { m_header.activeSetup = setup; }

    /// Its place among the presets of its resource.
    uint32_t GetPresetIndex() const { return m_header.presetIndex; }
    void SetPresetIndex(uint32_t index) { m_header.presetIndex = index; }
    /// The type of the algorithm that it is for.
    KCFourCC GetGenericType() const { return m_header.genericType; }
    void SetGenericType(KCFourCC type) { m_header.genericType = type; }
    EMenuItemType GetChosenMenuItemType() const { return m_header.chosenMenuItemType; }
    void SetChosenMenuItemType(EMenuItemType type) { m_header.chosenMenuItemType = type; }
    KCFourCC GetResourceType() const { return m_header.resourceType; }
    void SetResourceType(KCFourCC type) { m_header.resourceType = type; }
    uint16_t GetResID() const { return m_header.resId; }
    void SetResID(uint16_t id) { m_header.resId = id; }

private:
    struct Header
    {
        std::string presetName;
        TBitVector<uint32_t> flags;
        std::string presetVersion;
        std::string groupType;
        std::string pluginName;
        std::string pluginVersion;
        std::string infoString;
        std::string activeSetup;
        uint32_t presetIndex = 0;
        KCFourCC genericType;
        EMenuItemType chosenMenuItemType = EMenuItemType::None;
        KCFourCC resourceType;
        uint16_t resId = 0;
    };

    std::optional<sPresetData> ReadPayload(const kvXML::CXMLElement& element);

    std::vector<sPresetData> m_payloads;
    Header m_header;
};
