/*
 * Builds a control from its layout element and answers what state it is in. `ReadFromXML` fills in
 * bounds, flags, parameters, pictures and texts, and `FinishCreate` then settles the alternatives
 * and the first look. Whether the control is disabled, shown or open to input is worked out on
 * demand from its flags, its own disabled mark and its parameters, so a change of that mark is
 * followed by `UpdateLook`. The host's automation calls work on the lead parameter and give up
 * when there is none.
 */
#include "framework/controls/Control.h"

#include "framework/drawing/LayoutValues.h"
#include "framework/gui/StandardGUI.h"

namespace
{

// `Child` is absent, so a layout that names it gets the unknown-flag error.
constexpr Keyword<cControl_X::Flag> FlagNames[] = {
    {"ReadOnly", cControl_X::Flag::ReadOnly},       {"HideWhenDisabled", cControl_X::Flag::HideWhenDisabled},
    {"Alternative", cControl_X::Flag::Alternative}, {"Inverted", cControl_X::Flag::Inverted},
    {"Momentary", cControl_X::Flag::Momentary},     {"Centred", cControl_X::Flag::Centred},
};

} // namespace

void cControl_X::ReadFromXML(const kvXML::CXMLElement& element)
{
    m_name = ReadText(element, "Name");
    m_class = ReadText(RequireChild(element, "Class"), "Type");
    // Pictures, texts and parameters are handed these bounds below, so they have to be read first.
    m_bounds = ReadRect(RequireChild(element, "Rect")).value_or(PixelRect());

    for (const kvXML::CXMLElement& flag : ReadList(element, "Flags"))
    {
        const Keyword<Flag>* keyword = FindRow(FlagNames, &Keyword<Flag>::name, flag.GetName());
        if (!keyword)
            throw LayoutError("Unknown flag", flag.GetName());
        SetFlag(keyword->value);
    }
    for (const kvXML::CXMLElement& param : ReadList(element, "ParameterList"))
        ReadParam(param);
    for (const kvXML::CXMLElement& child : element.GetChildren())
        ReadChild(child);
    // Last, so that a derived class finds the common parts already read.
    ReadFromXMLSelf(&element, GetAlg());
}

void cControl_X::ReadChild(const kvXML::CXMLElement& child)
{
    static constexpr Keyword<ImageType> ImageTypes[] = {
        {"Background", ImageType::Background},
        {"Normal", ImageType::Normal},
        {"Hover", ImageType::Hover},
        {"Pressed", ImageType::Pressed},
        {"Disabled", ImageType::Disabled},
        {"Focus", ImageType::Focus},
        {"Track", ImageType::Track},
        {"Fill", ImageType::Fill},
        {"Hold", ImageType::Hold},
        {"Clip", ImageType::Clip},
    };

    // Names not listed here pass silently, because the loop in `ReadFromXML` also brings the
    // children that it has read itself, such as `Rect`.
    if (child.GetName() == "Bitmap")
    {
        CKVImage& image = GetImage(ReadKeyword(child, "Type", ImageTypes, ImageType::Normal));
        image.ReadFromXML(&child);
        image.Load(*m_gui->GetGM(), m_bounds);
    }
    else if (child.GetName() == "Text")
    {
        KCStaticText& text = m_texts.emplace_back(*m_gui->GetGM());
        text.SetDrawableRect(m_bounds);
        text.ReadFromXML(&child);
    }
    else if (child.GetName() == "GeneralRect1")
    {
        m_generalRect1 = ReadRect(child).value_or(PixelRect());
    }
    else if (child.GetName() == "GeneralRect2")
    {
        m_generalRect2 = ReadRect(child).value_or(PixelRect());
    }
}

void cControl_X::ReadParam(const kvXML::CXMLElement& element)
{
    // The name is looked up before the vector grows, so an unknown one throws without leaving an
    // entry behind.
    m_params.emplace_back(RequireNamedParam(ReadText(element, "Name"))).Read(element, *m_gui->GetGM(), m_bounds);
}

sCONTROL_PARAM& cControl_X::RequireNamedParam(std::string_view name) const
{
    if (sCONTROL_PARAM* param = GetAlg()->FindParam(name))
        return *param;
    throw LayoutError("Unknown parameter", name);
}

void cControl_X::RequireParam() const
{
    if (m_params.empty())
        throw LayoutError("No parameter for the control", m_name);
}

void cControl_X::FinishCreate()
{
    FinishCreateSelf();
    if (HasFlag(Flag::Alternative))
    {
        RequireParam();
        // Of the alternatives on one lead parameter only the first in its list starts enabled;
        // with three of them, two begin hidden through `IsShown`.
        m_disabled = GetLead().GetParam().GetControls().front() != this;
    }
    UpdateDrawableRect();
    UpdateLook();
    for (const KCParamRegistrationData& data : m_params)
        UpdatePointer(data.GetParamID());
}

void cControl_X::Move(int across, int down)
{
    if (across == 0 && down == 0)
        return;

    for (PixelRect* rect : {&m_bounds, &m_generalRect1, &m_generalRect2})
        *rect = Moved(*rect, across, down);
    for (CKVImage& image : m_images)
        image.Move(across, down);
    ForEachText([=](KCStaticText& text) { text.SetDrawableRect(Moved(text.GetDrawableRect(), across, down)); });
    UpdateDrawableRect();
}

void cControl_X::Resize(int width, int height)
{
    m_bounds = MakeRect(m_bounds.left, m_bounds.top, width, height);
    UpdateDrawableRect();
    for (const KCParamRegistrationData& data : m_params)
        UpdatePointer(data.GetParamID());
}

cALGORITHM* cControl_X::GetAlg() const
{
    return m_gui->GetAlg();
}

EPluginSetup cControl_X::GetSetup() const
{
    return GetAlg()->GetActiveSetup();
}

KCParamRegistrationData* cControl_X::FindParamData(unsigned long param)
{
    const auto data = std::ranges::find(m_params, param, &KCParamRegistrationData::GetParamID);
    return data == m_params.end() ? nullptr : &*data;
}

KCParamRegistrationData* cControl_X::FindParamData(KCRegisterInfo::Axis axis)
{
    // A registration that does not update its controller is passed over even if its axis fits.
    const auto data = std::ranges::find_if(m_params, [axis](const KCParamRegistrationData& each) {
        return each.IsRegisteredToUpdateController() && each.GetRegisterInfo().axis == axis;
    });
    return data == m_params.end() ? nullptr : &*data;
}

bool cControl_X::IsPointInside(const PixelPoint& point, KCEventData* event) const
{
    return !m_params.empty() && IsShown() && IsPointInsideSelf(point, event);
}

bool cControl_X::IsPointInsideSelf(const PixelPoint& point, KCEventData*) const
{
    return Contains(m_bounds, point);
}

bool cControl_X::DoYouIntersectSelf(const PixelRect& rect, KCEventData*) const
{
    return Overlap(m_bounds, rect);
}

bool cControl_X::IsDisabled() const
{
    // A lock parameter disables the control while its real value is not 0: a switch registered as
    // a lock disables it at 1 and frees it at 0. It need not be the lead, whose own disabled mode
    // counts separately.
    const auto locks = [this](const KCParamRegistrationData& data) {
        return data.GetRegisterInfo().type == KCRegisterInfo::Type::Lock &&
               data.GetParam().GetRealWorld(GetSetup()) != 0;
    };
    return m_disabled || (!m_params.empty() && GetLead().GetParam().GetDisabledMode(GetSetup()) != 0) ||
           std::ranges::any_of(m_params, locks);
}

bool cControl_X::IsShown() const
{
    // An alternative goes by its own mark alone, so a disabled lead parameter does not hide it;
    // `HideWhenDisabled` heeds every cause.
    return !IsHidden() && !(HasFlag(Flag::Alternative) && m_disabled) &&
           !(HasFlag(Flag::HideWhenDisabled) && IsDisabled());
}

bool cControl_X::AcceptsInput() const
{
    // The emptiness test has to come first, as `GetLead` indexes the vector unchecked. What
    // accepts input is also shown, since being enabled rules out both flag cases of `IsShown`.
    return !m_params.empty() && GetLead().IsRegisteredToUpdateController() && !HasFlag(Flag::ReadOnly) && !IsHidden() &&
           !IsDisabled();
}

bool cControl_X::IsOpen() const
{
    return m_gui->GetOpenControl() == this;
}

void cControl_X::UpdateDisabledMode(unsigned long)
{
    UpdateLook();
}

void cControl_X::SetDisabled()
{
    // A mark, not a count: one `ClearDisabled` undoes any number of calls, though the lead
    // parameter or a lock may still keep the control disabled.
    m_disabled = true;
    UpdateLook();
}

void cControl_X::ClearDisabled()
{
    m_disabled = false;
    UpdateLook();
}

bool cControl_X::CanDoSelectionSelf(long selection) const
{
    // Selection 0 is exempt, so a control that has stopped accepting input can still go back to
    // it.
    return CSelectable::CanDoSelectionSelf(selection) && (selection == 0 || AcceptsInput());
}

void cControl_X::SetSelectionSelf()
{
    UpdateLook();
}

void cControl_X::SetHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    UpdateLook();
}

void cControl_X::SetAutomationRefCons(long first, long second)
{
    m_automationRefCon1 = first;
    m_automationRefCon2 = second;
}

long cControl_X::GetControlAutomationInfo(ControllerAutomationInfoVer6* info)
{
    if (m_params.empty())
        return KT_NOT_SUPPORTED;

    const KCParamRegistrationData& lead = GetLead();
    info->parameter = lead.GetParamID();
    info->numStates = lead.GetParam().GetNumStates();
    info->value = lead.GetState(GetSetup());
    info->defaultValue = lead.GetParam().GetResetState();
    // Unlike `AcceptsInput`, this ignores whether the control is hidden or disabled at the moment,
    // so the answer does not change with them.
    info->automatable = lead.IsRegisteredToUpdateController() && !HasFlag(Flag::ReadOnly);
    return KT_OK;
}

BUFFER_HEADER* cControl_X::SetControllerValueSelf(double state)
{
    return m_params.empty() ? nullptr : GetAlg()->UpdateParamState(GetLead().GetParamID(), state);
}

long cControl_X::TranslateController(double state, std::string& text)
{
    if (m_params.empty())
        return KT_NOT_SUPPORTED;
    // The text is for the state passed in, where `GetValueWinText` words the current one.
    GetAlg()->TranslateParam(GetLead().GetParamID(), state, text);
    return KT_OK;
}

bool cControl_X::GetValueWinText(std::string* text)
{
    if (m_params.empty())
        return false;
    *text = GetLead().FormatValue(GetSetup());
    return true;
}
