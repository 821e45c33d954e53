#include "framework/controls/Control.h"

#include "framework/gui/StandardGUI.h"

#include <cmath>

namespace
{

constexpr KCRGBAColor DefaultSelectionColour{Opaque, Opaque, Opaque, 160};

} // namespace

void cControl_X::UpdatePointer(unsigned long param)
{
    for (KCParamRegistrationData& data : m_params)
    {
        if (data.GetParamID() == param)
            UpdateValueText(data);
    }
    UpdatePointerSelf(param);
    UpdateLook();
}

void cControl_X::UpdateValueText(KCParamRegistrationData& data)
{
    if (!data.GetValueWin())
        return;

    std::string text;
    if (&data != &GetLead() || !GetValueWinText(&text))
        text = data.FormatValue(GetSetup());
    data.GetValueWin()->SetText(text);
}

void cControl_X::UpdateLabel(unsigned long param)
{
    const KCParamRegistrationData* data = FindParamData(param);
    if (data && data->GetLabelWin())
        data->GetLabelWin()->SetText(data->GetParam().GetLabel());
}

void cControl_X::UpdateLook()
{
    const bool active = AcceptsInput();
    if (!active && IsOpen())
        Close(false);

    const bool hover = active && (m_held || GetHoverState() == HoverState::Inside);
    const Look look{.position = GetShownPosition(),
                    .text = {.hover = hover, .on = IsOn(), .faded = IsFaded()},
                    .shown = IsShown(),
                    .pressed = active && (m_held || IsOpen()),
                    .focus = m_highlighted || m_entry || (active && IsSelected() && m_gui->ShowsFocus())};
    if (look != m_look && (look.shown || m_look.shown))
        SetRefresh();
    m_look = look;

    ForEachText([&look](KCStaticText& text) { text.SetLook(look.text); });
}

void cControl_X::RefreshChangedTexts()
{
    ForEachText([this](KCStaticText& text) {
        if (text.NeedRefresh() && m_look.shown)
            SetRefresh(text.GetDrawableRect());
        text.ClearRefresh();
    });
}

double cControl_X::GetShownPosition() const
{
    if (m_params.empty())
        return 0;
    if (GetLead().HasFixedState())
        return IsOn() ? 1 : 0;

    const double position = GetLead().GetPosition(GetSetup());
    return HasFlag(Flag::Inverted) ? 1 - position : position;
}

bool cControl_X::IsOn() const
{
    if (m_params.empty())
        return false;

    const KCParamRegistrationData& lead = GetLead();
    if (!lead.HasFixedState() && lead.GetParam().GetNumStates() != 2)
        return false;
    const double onState = lead.HasFixedState() ? lead.GetFixedState() : 1;
    return (std::round(lead.GetState(GetSetup())) == onState) != HasFlag(Flag::Inverted);
}

bool cControl_X::IsFaded() const
{
    return IsDisabled() || std::ranges::any_of(m_params, [this](const KCParamRegistrationData& data) {
               return data.GetRegisterInfo().type == KCRegisterInfo::Type::Dim &&
                      data.GetParam().GetRealWorld(GetSetup()) == 0;
           });
}

void cControl_X::UpdateDrawableRect()
{
    PixelRect extent = m_bounds;
    for (const CKVImage& image : m_images)
        extent = Enclosure(extent, image.GetBoundRect());
    ForEachText([&extent](const KCStaticText& text) { extent = Enclosure(extent, text.GetDrawableRect()); });

    SetRefresh();
    SetDrawableRect(extent);
    SetRefresh();
}

void cControl_X::SetRefresh(const PixelRect& rect)
{
    CDrawable::SetRefresh(rect);
    m_gui->Invalidate(rect);
}

void cControl_X::SetRefresh()
{
    SetRefresh(GetDrawableRect());
    for (cControl_X* dependent : m_dependents)
        dependent->SetRefresh(dependent->GetDrawableRect());
}

void cControl_X::SetVisible(const KCRegion& region)
{
    const bool wasVisible = IsVisible();
    CDrawable::SetVisible(region);
    if (IsVisible() && !wasVisible)
        SetRefresh();
}

void cControl_X::SetVisible(bool visible)
{
    CDrawable::SetVisible(visible);
    UpdateLook();
}

void cControl_X::Draw(CGraphicManagerAbs& graphics)
{
    ClearRefresh();
    if (!m_look.shown)
        return;

    const Canvas canvas = graphics.GetCanvas();
    GetImage(ImageType::Background).DrawFrame(canvas, m_look.position);
    DrawSelf(graphics);
    if (m_look.focus)
        DrawSelectionBitmap(graphics);

    ForEachText([&](KCStaticText& text) {
        if (m_entry && &text == m_params[WhichParamIndexCanEnterText()].GetValueWin())
            m_entry->DrawText(graphics);
        else if ((m_look.text.hover || !text.IsShowOnHover()) && Overlap(text.GetDrawableRect(), canvas.Clip()))
            text.DrawText(graphics);
    });
}

void cControl_X::DrawSelf(CGraphicManagerAbs& graphics)
{
    const auto has = [this](ImageType type) { return GetImage(type).IsValid(); };
    ImageType type = ImageType::Normal;
    if (m_look.text.faded && has(ImageType::Disabled))
        type = ImageType::Disabled;
    else if (m_look.pressed && has(ImageType::Pressed))
        type = ImageType::Pressed;
    else if ((m_look.pressed || m_look.text.hover) && has(ImageType::Hover))
        type = ImageType::Hover;

    GetImage(type).DrawFrame(graphics.GetCanvas(), m_look.position,
                             type == ImageType::Disabled ? Opaque : GetOpacity());
}

PixelRect* cControl_X::GetSelectionBitmapRect()
{
    const CKVImage& image = GetImage(ImageType::Focus);
    m_selectionRect = image.IsValid() ? image.GetBoundRect() : m_bounds;
    return &m_selectionRect;
}

void cControl_X::DrawSelectionBitmap(CGraphicManagerAbs& graphics)
{
    const CKVImage& image = GetImage(ImageType::Focus);
    const PixelRect rect = *GetSelectionBitmapRect();
    if (image.IsValid())
        image.DrawImage(graphics, rect.TopLeft(), image.FrameAt(m_look.position));
    else
        DrawDefaultSelectionLevel(graphics, rect);
}

void cControl_X::DrawDefaultSelectionLevel(CGraphicManagerAbs& graphics, const PixelRect& rect)
{
    for (const PixelRect& edge :
         {MakeRect(rect.left, rect.top, rect.Width(), 1), MakeRect(rect.left, rect.bottom - 1, rect.Width(), 1),
          MakeRect(rect.left, rect.top + 1, 1, rect.Height() - 2),
          MakeRect(rect.right - 1, rect.top + 1, 1, rect.Height() - 2)})
        graphics.GetCanvas().Fill(edge, DefaultSelectionColour);
}
