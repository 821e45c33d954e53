#include "framework/controls/ParamRegistration.h"

#include "framework/drawing/LayoutValues.h"
#include "framework/parameters/ControlParam.h"
#include "framework/values/Numbers.h"

#include <cmath>

namespace
{

constexpr Keyword<KCRegisterInfo::Type> RegisterTypes[] = {
    {"Control", KCRegisterInfo::Type::Control},
    {"Display", KCRegisterInfo::Type::Display},
    {"Dim", KCRegisterInfo::Type::Dim},
    {"Lock", KCRegisterInfo::Type::Lock},
};

constexpr Keyword<KCRegisterInfo::Axis> Axes[] = {
    {"Vertical", KCRegisterInfo::Axis::Vertical},
    {"Horizontal", KCRegisterInfo::Axis::Horizontal},
    {"Wheel", KCRegisterInfo::Axis::Wheel},
};

constexpr int MostDecimals = 6;

} // namespace

void KCParamRegistrationData::Read(const kvXML::CXMLElement& element, CGraphicManagerAbs& graphics,
                                   const PixelRect& controlBounds)
{
    m_info.type = ReadKeyword(element, "RegisterType", RegisterTypes, m_info.type);
    m_info.axis = ReadKeyword(element, "Axis", Axes, m_info.axis);
    element.GetAttrib("FixedState", m_fixedState);

    const auto readText = [&](std::string_view name, std::string_view content) -> std::shared_ptr<KCStaticText> {
        const kvXML::CXMLElement* description = element.FindChild(name);
        if (!description)
            return nullptr;
        auto text = std::make_shared<KCStaticText>(graphics);
        text->SetDrawableRect(controlBounds);
        text->ReadFromXML(description);
        text->SetText(content);
        return text;
    };
    m_label = readText("LabelWin", m_param->GetLabel());
    m_units = readText("UnitsWin", m_param->GetUnits());
    m_value = readText("ValueWin", "");

    if (const kvXML::CXMLElement* value = element.FindChild("ValueWin"))
    {
        m_format = {ReadSwitch(*value, "Units"), ReadSwitch(*value, "Sign"), ReadSwitch(*value, "Kilo"), std::nullopt};
        if (value->GetAttrib("Decimals"))
            m_format.decimals = std::clamp(ReadInteger(*value, "Decimals"), 0, MostDecimals);
    }
}

unsigned long KCParamRegistrationData::GetParamID() const
{
    return m_param->GetIndex();
}

void KCParamRegistrationData::SetLabelWin(std::unique_ptr<KCStaticText> label)
{
    m_label = std::move(label);
    if (m_label)
        m_label->SetRefresh();
}

double KCParamRegistrationData::GetState(EPluginSetup setup) const
{
    const double state = m_param->RealWorldToState(m_param->GetRealWorld(setup));
    return std::isfinite(state) ? std::clamp(state, 0.0, GetLastState()) : 0;
}

double KCParamRegistrationData::GetLastState() const
{
    return std::max(1L, m_param->GetNumStates() - 1);
}

double KCParamRegistrationData::GetPosition(EPluginSetup setup) const
{
    return GetState(setup) / GetLastState();
}

std::string KCParamRegistrationData::FormatValue(EPluginSetup setup) const
{
    const double value = m_param->GetRealWorld(setup);
    std::string text;
    if (m_format.kilo && std::abs(value) >= Kilo)
        text = PDoubleWithPrecision(value / Kilo, 1).ToText() + "k";
    else if (m_format.decimals)
        text = PDoubleWithPrecision(value, *m_format.decimals).ToText();
    else
        text = m_param->GetValueString();

    if (m_format.sign && KUAtof(text) > 0)
        text.insert(text.begin(), '+');
    if (m_format.units && !m_param->GetUnits().empty())
        text.append(" ").append(m_param->GetUnits());
    return text;
}
