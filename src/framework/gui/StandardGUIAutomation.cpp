#include "framework/gui/StandardGUI.h"

#include "base/Text.h"

#include <cmath>

cControl_X* CStandardGUI_X::FindController(unsigned long controller) const
{
    return controller < m_controllers.size() ? m_controllers[controller].get() : nullptr;
}

long CStandardGUI_X::GetControlAutomationInfo(ControllerAutomationInfoVer6* info)
{
    cControl_X* control = info ? FindController(info->controller) : nullptr;
    return control ? control->GetControlAutomationInfo(info) : KT_BAD_ARGUMENT;
}

long CStandardGUI_X::GetControlNameOfLength(unsigned long controller, long length, char* name)
{
    const cControl_X* control = FindController(controller);
    if (!control || !name || length <= 0)
        return KT_BAD_ARGUMENT;
    CopyCut({name, static_cast<size_t>(length)}, control->GetNamePtr());
    return KT_OK;
}

long CStandardGUI_X::SetControllerValue(unsigned long controller, double value)
{
    ControllerAutomationInfoVer6 info{.controller = controller};
    if (const long status = GetControlAutomationInfo(&info); status != KT_OK)
        return status;
    if (!info.automatable)
        return KT_NOT_SUPPORTED;
    if (!std::isfinite(value))
        return KT_BAD_ARGUMENT;

    m_algorithm->SendBuffers(m_controllers[controller]->SetControllerValueSelf(value));
    return KT_OK;
}

long CStandardGUI_X::SetAutomationRefCons(unsigned long controller, long first, long second)
{
    cControl_X* control = FindController(controller);
    if (!control)
        return KT_BAD_ARGUMENT;
    control->SetAutomationRefCons(first, second);
    return KT_OK;
}

long CStandardGUI_X::SetControlHighlightInfo(unsigned long controller, bool highlighted, bool drawNow)
{
    cControl_X* control = FindController(controller);
    if (!control)
        return KT_BAD_ARGUMENT;
    control->SetHighlighted(highlighted);
    if (drawNow)
        DoIdle();
    return KT_OK;
}

long CStandardGUI_X::TranslateController(unsigned long controller, double value, std::string& text)
{
    cControl_X* control = FindController(controller);
    return control && std::isfinite(value) ? control->TranslateController(value, text) : KT_BAD_ARGUMENT;
}

long CStandardGUI_X::InsideWhichControl(const PixelPoint& point, long* controller)
{
    if (!controller)
        return KT_BAD_ARGUMENT;

    *controller = static_cast<long>(m_controllers.size()) - 1;
    while (*controller >= 0 && !m_controllers[*controller]->IsPointInside(point))
        --*controller;
    return *controller >= 0 ? KT_OK : KT_FAILED;
}
