#include "framework/gui/StandardGUI.h"

#include "base/DebuggerOutput.h"
#include "base/Text.h"
#include "framework/controls/DigitDisplay.h"
#include "framework/controls/Marker.h"
#include "framework/controls/Popup.h"
#include "framework/controls/Slider.h"
#include "framework/controls/Toggle.h"
#include "framework/controls/VuMeter.h"
#include "framework/drawing/LayoutValues.h"
#include "framework/graphs/Graph.h"
#include "framework/gui/Layout.h"
#include "framework/resources/ResContainer.h"

namespace
{

template <typename Control>
std::unique_ptr<cControl_X> Create(CStandardGUI_X* gui)
{
    return std::make_unique<Control>(gui);
}

std::unique_ptr<cControl_X> CreateStatic(CStandardGUI_X* gui)
{
    auto control = Create<cControl_X>(gui);
    control->SetFlag(cControl_X::Flag::ReadOnly);
    return control;
}

using ControlClass = Keyword<std::unique_ptr<cControl_X> (*)(CStandardGUI_X*)>;

constexpr ControlClass ControlClasses[] = {
    {"Static", CreateStatic},
    {"Toggle", Create<CToggle_X>},
    {"RotationKnob", Create<cControl_X>},
    {"TextKnob", Create<CDigitDisplay_X>},
    {"Slider", Create<CSlider_X>},
    {"Popup", Create<CPopup_X>},
    {"VuMeter", Create<CVuMeter_X>},
    {"Graph", Create<KCGraph>},
    {"Marker", Create<CMarker_X>},
};

} // namespace

CStandardGUI_X::CStandardGUI_X(KTResContainerType* resources) : m_resources(resources), m_ownGraphics(resources) {}

CStandardGUI_X::~CStandardGUI_X()
{
    CStandardGUI_X::Dispose();
}

long CStandardGUI_X::InitDefaultGUI(cALGORITHM* algorithm)
{
    if (m_attached)
        return m_layoutStatus;
    if (!algorithm || !m_resources)
        return KT_BAD_ARGUMENT;

    m_algorithm = algorithm;
    m_attached = true;
    algorithm->Broadcaster()->insert(this);

    // Nearly all of the resource is for other sub-types, and building that would take longer than the rest.
    const std::string subType = FourCCToString(algorithm->GetAlgSubType());
    const kvXML::Document document =
        m_resources->ReadXML(LAYOUT_RESOURCE, DESCRIPTION_RESOURCE_ID,
                             [&subType](const kvXML::CXMLElement& element) { return AppliesTo(element, subType); });
    m_layoutStatus = document.status;
    if (!document.root)
        return m_layoutStatus;

    try
    {
        ReadFromXML(&*document.root);
        m_layoutStatus = algorithm->InitDefaultGUISelf(this);
    }
    catch (const std::exception& error)
    {
        WriteDebuggerOutput(Format("The layout is refused. %s\n", error.what()).c_str());
        RemoveLayout();
        m_layoutStatus = KT_BAD_XML;
    }
    return m_layoutStatus;
}

long CStandardGUI_X::FinishCreate()
{
    if (m_layoutStatus != KT_OK)
        return m_layoutStatus;

    CreateUndoManager();
    return m_algorithm->DefaultGUIFinishCreateSelf(this);
}

void CStandardGUI_X::Dispose()
{
    if (std::exchange(m_attached, false))
    {
        m_algorithm->DestroyDefaultGUISelf(this);
        RemoveLayout();
        m_algorithm->Broadcaster()->remove(this);
        if (m_algorithm->GetGUI() == this)
            m_algorithm->SetGUI(nullptr);
    }
    m_undoManager.reset();
    m_algorithm = nullptr;
    m_layoutStatus = KT_GUI_NOT_READY;
    m_pluginWindow = nullptr;
    m_graphics->SetWindow(nullptr);
}

void CStandardGUI_X::ReadFromXML(const kvXML::CXMLElement* tree)
{
    if (!m_attached)
        return;

    RemoveLayout();
    const kvXML::CXMLElement& layout =
        m_layout.emplace(SelectLayout(*tree, FourCCToString(m_algorithm->GetAlgSubType())));
    const std::list<kvXML::CXMLElement>& viewRects = ReadList(layout, "ViewRect_List");
    if (viewRects.empty())
        return;

    const PixelPoint size = SizeOf(ReadRect(RequireChild(viewRects.front(), "Rect")).value_or(PixelRect()));
    SetDrawableRect(MakeRect(0, 0, size.h, size.v));
    m_graphics->SetSize(size);
    SetRefresh();

    if (const kvXML::CXMLElement* flags = layout.FindChild("Flag_List"))
        m_flags.GetVec() = {flags->FindChild("NoSelectRect") != nullptr, flags->FindChild("SceneGraph") != nullptr};
    for (const kvXML::CXMLElement& picture : ReadList(layout, "Pict_List"))
    {
        CKVImage& image = ReadText(picture, "Type") == "About" ? m_aboutImage : m_baseImage;
        image.ReadFromXML(&picture);
        image.Load(*m_graphics, GetDrawableRect());
    }
    if (const kvXML::CXMLElement* specific = layout.FindChild("PluginSpecificData"))
        ReadXML_PluginSpecific(specific);

    for (const kvXML::CXMLElement& control : ReadList(layout, "Control_List"))
        AddControl(control);
    BuildSelectableList();
}

kvXML::CXMLElement* CStandardGUI_X::WriteToXML(kvXML::CXMLElement* parent) const
{
    return m_layout ? &parent->AddChild(*m_layout) : parent;
}

std::unique_ptr<cControl_X> CStandardGUI_X::CreateSpecificControls(const std::string& className)
{
    std::string name = className;
    return std::unique_ptr<cControl_X>(m_algorithm->CreateSpecificControls(this, name));
}

std::unique_ptr<cControl_X> CStandardGUI_X::CreateControl(const std::string& className)
{
    if (const ControlClass* known = FindRow(ControlClasses, &ControlClass::name, className))
        return known->value(this);
    if (std::unique_ptr<cControl_X> control = CreateSpecificControls(className))
        return control;
    throw LayoutError("Unknown class", className);
}

void CStandardGUI_X::AddControl(const kvXML::CXMLElement& description)
{
    const std::string className(ReadText(RequireChild(description, "Class"), "Type"));
    cControl_X& control = *m_controllers.emplace_back(CreateControl(className));
    control.ReadFromXML(description);
    for (const KCParamRegistrationData& data : control.GetParamDataVec())
    {
        sCONTROL_PARAM& param = data.GetParam();
        param.RegisterControl(&control);
        param.SetObserver(this);
        param.UpdateValueString(m_algorithm->GetActiveSetup());
        param.MarkChanged();
    }
    control.FinishCreate();
}

void CStandardGUI_X::RemoveLayout()
{
    CancelDrag();
    m_open = m_hovered = nullptr;
    m_layout.reset();
    CSelectableHome::BuildSelectableList();

    for (const std::unique_ptr<cControl_X>& control : m_controllers)
    {
        for (const KCParamRegistrationData& data : control->GetParamDataVec())
        {
            data.GetParam().UnregisterControl(control.get());
            data.GetParam().SetObserver(nullptr);
        }
    }
    m_controllers.clear();
    m_baseImage = m_aboutImage = CKVImage();
    m_invalid.clear();
    SetDrawableRect({});
    m_graphics->SetSize({});
}

void CStandardGUI_X::BuildSelectableListSelf()
{
    if (!m_layout)
        return;

    for (const kvXML::CXMLElement& order : ReadList(*m_layout, "TabOrder_List"))
    {
        for (const kvXML::CXMLElement& entry : order.GetChildren())
        {
            cControl_X* control = FindControl(ReadText(entry, "Name"));
            if (!control)
                throw LayoutError("Unknown control", ReadText(entry, "Name"));
            (order.GetName() == "TabVERT" ? m_verticalOrder : m_horizontalOrder).push_back(control);
        }
    }

    if (m_horizontalOrder.empty())
        std::ranges::transform(m_controllers, std::back_inserter(m_horizontalOrder), &std::unique_ptr<cControl_X>::get);
    if (m_verticalOrder.empty())
        m_verticalOrder = m_horizontalOrder;
}

cControl_X* CStandardGUI_X::FindControl(std::string_view name) const
{
    const auto* control = FindRow(m_controllers, [name](const auto& each) { return each->GetNamePtr() == name; });
    return control ? control->get() : nullptr;
}
