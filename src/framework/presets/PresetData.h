#pragma once

#include "framework/parameters/Setup.h"
#include "framework/values/Path.h"
#include "framework/xml/XMLElement.h"

#include <span>

class CPresetInfo;

/// A record in a preset that only the plug-in understands, described by names and values.
class sPluginSpecific
{
public:
    sPluginSpecific() = default;
    /// From a `PluginSpecific` element: its attributes are the descriptors, its text the data.
    explicit sPluginSpecific(const kvXML::CXMLElement& element)
        : m_descriptors(element.GetAttribVec()), m_data(element.GetText())
    {
    }
    virtual ~sPluginSpecific() = default;

    std::vector<kvXML::Attribute>& GetDescriptorMap() { return m_descriptors; }
    const std::vector<kvXML::Attribute>& GetDescriptorMap() const { return m_descriptors; }
    const std::string& GetData() const { return m_data; }

    const kvFM::KCStPath& GetCacheFilePath() const { return m_cacheFilePath; }
    void SetCacheFilePath(const kvFM::KCStPath& path) { m_cacheFilePath = path; }

    /// Where the data is cached does not count.
    static bool IsSameData(const sPluginSpecific& left, const sPluginSpecific& right)
    {
        return left.m_descriptors == right.m_descriptors && left.m_data == right.m_data;
    }

private:
    std::vector<kvXML::Attribute> m_descriptors;
    std::string m_data;
    kvFM::KCStPath m_cacheFilePath;
};

/// Names a control that a preset speaks of.
struct sPresetControlData
{
    std::string name;
};

enum class EPresetValueType : int32_t
{
    None = -1,
    RealWorld,
    State
};

/// What a preset holds for one setup.
class sPresetData
{
public:
    static constexpr const char* PluginSpecificXMLName = "PluginSpecificXMLData";

    explicit sPresetData(CPresetInfo* owner) : m_owner(owner) {}

    CPresetInfo* GetOwner() const { return m_owner; }
    void SetOwner(CPresetInfo* owner) { m_owner = owner; }

    /// `EPluginSetup::None` stands for whichever setup is active.
    EPluginSetup GetSetup() const { return m_setup; }
    void SetSetup(EPluginSetup setup) { m_setup = setup; }

    EPresetValueType GetValueType() const { return m_valueType; }
    uint32_t GetNumParametersData() const { return static_cast<uint32_t>(m_values.size()); }
    /// Nothing for a parameter that the preset leaves alone.
    std::optional<double> GetValue(size_t param) const
    {
        return param < m_values.size() ? m_values[param] : std::nullopt;
    }
    void SetValues(EPresetValueType type, std::vector<std::optional<double>> values);

    uint32_t GetNumPluginSpecific() const { return static_cast<uint32_t>(m_pluginSpecifics.size()); }
    std::span<const sPluginSpecific> GetPluginSpecifics() const { return m_pluginSpecifics; }
    void AddPluginSpecific(const sPluginSpecific& record) { m_pluginSpecifics.push_back(record); }
    void ClearPluginSpecific() { m_pluginSpecifics.clear(); }

    kvXML::CXMLElement& GetPluginSpecificXML() { return m_pluginSpecificXML; }
    const kvXML::CXMLElement& GetPluginSpecificXML() const { return m_pluginSpecificXML; }

    std::vector<sPresetControlData>& GetControlData() { return m_controls; }

    /// Values that only one of the two has room for are not compared.
    static bool IsSameData(const sPresetData& left, const sPresetData& right);

private:
    EPluginSetup m_setup = EPluginSetup::None;
    EPresetValueType m_valueType = EPresetValueType::None;
    std::vector<sPluginSpecific> m_pluginSpecifics;
    kvXML::CXMLElement m_pluginSpecificXML{PluginSpecificXMLName};
    std::vector<std::optional<double>> m_values;
    std::vector<sPresetControlData> m_controls;
    CPresetInfo* m_owner;
};
