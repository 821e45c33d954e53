#include "framework/parameters/ParamList.h"

#include "base/Text.h"
#include "framework/values/Numbers.h"

namespace
{

using kvXML::CXMLElement;

constexpr long MostGraphPoints = 10000;

/// The child elements that apply to a parameter, its parent's included, by their names.
using Settings = std::map<std::string_view, const CXMLElement*>;

template <typename Extension>
std::unique_ptr<KCParamExtension> Create()
{
    return std::make_unique<Extension>();
}

template <typename Key, typename Value>
Value Lookup(const std::map<Key, Value>& map, std::string_view name)
{
    const auto entry = map.find(Key(name));
    return entry != map.end() ? entry->second : Value{};
}

/// Gives one parameter its settings. Each step answers false for an element that it cannot use.
class ParamReader
{
public:
    ParamReader(sCONTROL_PARAM& param, const ParamVocabulary& vocabulary) : m_param(param), m_vocabulary(vocabulary) {}

    /// Answers the name of the first element that is wrong.
    std::optional<std::string_view> Read(const Settings& settings)
    {
        // The scale comes first, because values may be given as states.
        static constexpr std::pair<std::string_view, bool (ParamReader::*)(const CXMLElement&)> Steps[] = {
            {"Scale", &ParamReader::ReadScale},
            {"ResetValue", &ParamReader::ReadResetValue},
            {"InitialValue", &ParamReader::ReadInitialValue},
            {"DrawClass", &ParamReader::ReadGraph},
            {"ExtensionClass", &ParamReader::ReadExtension},
        };
        for (const auto& [name, step] : Steps)
        {
            const CXMLElement* element = Lookup(settings, name);
            if (element && !(this->*step)(*element))
                return name;
        }
        ReadTextsAndFlags(settings);

        const double initial = m_initialValue.value_or(m_resetValue.value_or(m_param.StateToRealWorld(0)));
        m_param.SetResetValue(m_resetValue.value_or(initial));
        for (const EPluginSetup setup : BothSetups)
            m_param.SetRealWorldAndUpdate(initial, setup);
        return std::nullopt;
    }

private:
    bool ReadScale(const CXMLElement& element)
    {
        const std::optional<double> minimum = element.GetChildNumber("Minimum");
        const std::optional<double> maximum = element.GetChildNumber("Maximum");
        const std::optional<double> resolution = element.GetChildNumber("Resolution");
        if (!minimum || !maximum || !resolution)
            return false;

        const std::string_view type = element.GetChildText("ScaleType");
        if (type == ToggleScaleType)
            m_param.SetScale(ToggleScale(*minimum, *maximum, *resolution));
        else if (type == LinearScaleType)
            m_param.SetScaleLin(*minimum, *maximum, *resolution);
        else if (type == LogarithmicScaleType)
            m_param.SetScale(LogarithmicScale(*minimum, *maximum, *resolution));
        else
            m_param.SetScale({std::string(type), LinearScale(*minimum, *maximum, *resolution).info,
                              Lookup(m_vocabulary.scales, type)});
        return m_param.HasScale();
    }

    std::optional<double> ReadValue(const CXMLElement& element) const
    {
        const std::optional<double> number = ParseNumber(element.GetText());
        const std::optional<std::string_view> type = element.GetAttrib("Type");
        if (number && type == "state")
            return m_param.StateToRealWorld(*number);
        return type == "RealWorld" || type == "double" ? number : std::nullopt;
    }

    bool ReadResetValue(const CXMLElement& element) { return (m_resetValue = ReadValue(element)).has_value(); }
    bool ReadInitialValue(const CXMLElement& element) { return (m_initialValue = ReadValue(element)).has_value(); }

    bool ReadGraph(const CXMLElement& element)
    {
        long count = 0;
        const CXMLElement* data = element.FindChild("Data");
        if (data && (!data->GetAttrib("Count", count) || count < 0 || count > MostGraphPoints))
            return false;
        m_param.SetGraph(element, count);
        return true;
    }

    bool ReadExtension(const CXMLElement& element)
    {
        const ParamExtensionFactory create = Lookup(m_vocabulary.extensions, element.GetAttrib("Type").value_or(""));
        if (!create)
            return false;
        std::unique_ptr<KCParamExtension> extension = create();
        extension->SetDataPtr(extension->CreateData());
        extension->ReadFromXML(&element);
        m_param.SetExtension(std::move(extension));
        return true;
    }

    void ReadTextsAndFlags(const Settings& settings)
    {
        if (const CXMLElement* label = Lookup(settings, "Label"))
            m_param.SetLabelString(label->GetText());
        if (const CXMLElement* units = Lookup(settings, "Units"))
            m_param.SetUnits(units->GetText());
        if (const CXMLElement* display = Lookup(settings, "DisplayFunction"))
            m_param.SetDisplayFunc(Lookup(m_vocabulary.displayFunctions, display->GetText()));
        if (const CXMLElement* flags = Lookup(settings, "Flags"))
        {
            m_param.SetFlag(ParamFlag::DontSaveToPreset, flags->FindChild("DontSaveToPreset"));
            m_param.SetFlag(ParamFlag::NotSavable, flags->FindChild("NotSavable"));
        }
    }

    sCONTROL_PARAM& m_param;
    const ParamVocabulary& m_vocabulary;
    std::optional<double> m_resetValue;
    std::optional<double> m_initialValue;
};

ParamList Failure(const sCONTROL_PARAM& param, std::string_view part)
{
    return {
        {},
        Format("Parameter %lu \"%s\": bad %s", param.GetIndex(), param.GetName().c_str(), std::string(part).c_str())};
}

} // namespace

ParamVocabulary::ParamVocabulary()
    : displayFunctions(StandardDisplayFunctions()), extensions{
                                                        {"Meter", Create<KCParamExtensionMeter>},
                                                        {"MeterWithClip", Create<KCParamExtensionMeterWithClip>},
                                                        {"AttenuationMeter", Create<KCParamExtensionAttenuationMeter>}}
{
}

ParamList ReadParamList(const CXMLElement& list, const ParamVocabulary& vocabulary)
{
    if (list.GetName() != "Parameter_List")
        return {{}, "No Parameter_List"};

    ParamList result;
    result.params.reserve(list.GetChildren().size());
    std::map<std::string_view, Settings> earlier;
    for (const CXMLElement& element : list.GetChildren())
    {
        const std::string_view name = element.GetAttrib("Name").value_or("");
        sCONTROL_PARAM& param = result.params.emplace_back(result.params.size(), name);
        if (element.GetName() != "Parameter" || name.empty() || earlier.contains(name))
            return Failure(param, "Name");

        const std::optional<std::string_view> parent = element.GetAttrib("Parent");
        if (parent && !earlier.contains(*parent))
            return Failure(param, "Parent");

        Settings& settings = earlier[name] = parent ? earlier.at(*parent) : Settings();
        for (const CXMLElement& child : element.GetChildren())
            settings[child.GetName()] = &child;
        if (const std::optional<std::string_view> wrong = ParamReader(param, vocabulary).Read(settings))
            return Failure(param, *wrong);
    }
    return result;
}
