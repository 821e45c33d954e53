#include "framework/gui/StandardGUI.h"

#include "base/Table.h"

void CStandardGUI_X::SetWindow(KCWindow& window)
{
    SetPluginWindow(&window);
    m_graphics->SetWindow(&window);
    SetRefresh();
}

void CStandardGUI_X::MoveHatch(const PixelPoint& origin)
{
    m_viewOrigin = origin;
    SetRefresh();
}

void CStandardGUI_X::DoIdle()
{
    if (!m_attached || !IsVisible())
        return;
    UpdateChangedControls();
    DrawInvalid();
}

void CStandardGUI_X::SetRefresh(const PixelRect& rect)
{
    if (!m_attached)
        return;

    UpdateChangedControls();
    const bool presentedAnyway =
        FindRow(m_invalid, [&](const PixelRect& each) { return Enclosure(each, rect) == each; });
    DrawInvalid();
    if (!presentedAnyway)
        m_graphics->Present({&rect, 1}, m_viewOrigin);
}

void CStandardGUI_X::Invalidate(PixelRect rect)
{
    rect = Intersection(rect, GetDrawableRect());
    if (rect.IsEmpty())
        return;

    while (const PixelRect* other = FindRow(m_invalid, [&](const PixelRect& each) { return Overlap(each, rect); }))
    {
        rect = Enclosure(rect, *other);
        m_invalid.erase(m_invalid.begin() + (other - m_invalid.data()));
    }
    m_invalid.push_back(rect);
}

void CStandardGUI_X::ParamDisabledModeSet(const sCONTROL_PARAM& param, EPluginSetup)
{
    for (cControl_X* control : param.GetControls())
        control->UpdateDisabledMode(param.GetIndex());
}

void CStandardGUI_X::ParamLabelSet(const sCONTROL_PARAM& param)
{
    for (cControl_X* control : param.GetControls())
        control->UpdateLabel(param.GetIndex());
}

void CStandardGUI_X::UpdateAllControls()
{
    if (!m_attached)
        return;
    for (sCONTROL_PARAM& param : *m_algorithm->GetParamVector())
        param.MarkChanged();
}

void CStandardGUI_X::UpdateChangedControls()
{
    for (const sCONTROL_PARAM& param : *m_algorithm->GetParamVector())
    {
        if (!m_algorithm->PrepareParamDisplay(param.GetIndex()))
            continue;
        for (cControl_X* control : param.GetControls())
            control->UpdatePointer(param.GetIndex());
    }
    for (const std::unique_ptr<cControl_X>& control : m_controllers)
        control->RefreshChangedTexts();
}

void CStandardGUI_X::DrawInvalid()
{
    if (m_invalid.empty() || !m_graphics->IsInitialized())
        return;

    const std::vector<PixelRect> rects = std::exchange(m_invalid, {});
    for (const PixelRect& rect : rects)
        DrawArea(rect);
    m_graphics->Present(rects, m_viewOrigin);
}

void CStandardGUI_X::DrawArea(const PixelRect& rect)
{
    m_graphics->SetClip(rect);
    if (m_baseImage.GetBoundRect() != GetDrawableRect())
        m_graphics->GetCanvas().Fill(rect, KCRGBAColor());
    m_baseImage.DrawImage(*m_graphics, {});

    for (const std::unique_ptr<cControl_X>& control : m_controllers)
    {
        if (Overlap(control->GetDrawableRect(), rect))
            control->Draw(*m_graphics);
    }
    if (m_open)
        m_open->DrawOpen(*m_graphics);
}
