#include "framework/controls/StaticText.h"

#include "framework/drawing/LayoutValues.h"

namespace
{

constexpr Keyword<ETextJustification> Alignments[] = {
    {"Left", ETextJustification::Left},
    {"Center", ETextJustification::Center},
    {"Right", ETextJustification::Right},
};

constexpr uint8_t SelectionOpacity = 70;

} // namespace

void KCStaticText::ReadFromXML(const kvXML::CXMLElement* element)
{
    SetDrawableRect(ReadRect(*element).value_or(GetDrawableRect()));
    m_justification = ReadKeyword(*element, "Align", Alignments, m_justification);
    m_colour = ReadColour(*element, "Color").value_or(m_colour);
    m_hoverColour = ReadColour(*element, "Hover");
    m_onColour = ReadColour(*element, "On");
    m_disabledColour = ReadColour(*element, "Disabled");
    m_font.name = element->GetAttrib("Font").value_or(m_font.name);
    m_font.size = ReadInteger(*element, "Size", m_font.size);
    m_font.minimumSize = ReadInteger(*element, "MinSize");
    m_font.subSize = ReadInteger(*element, "SubSize");
    m_font.bold = ReadSwitch(*element, "Bold");
    m_font.wrap = ReadSwitch(*element, "Wrap");
    m_boldWhenOn = ReadSwitch(*element, "OnBold");
    m_showOnHover = ReadSwitch(*element, "ShowOnHover");
    m_text = element->GetText();

    if (const kvXML::CXMLElement* bitmap = element->FindChild("Bitmap"))
    {
        m_background.ReadFromXML(bitmap);
        m_background.Load(*m_graphics, GetDrawableRect());
    }
    SetLayoutNeeded();
}

kvXML::CXMLElement* KCStaticText::WriteToXML(kvXML::CXMLElement* parent) const
{
    kvXML::CXMLElement& element = parent->AddChild("Text", m_text);
    WriteRect(element, GetDrawableRect());
    element.SetAttrib("Align", FindRow(Alignments, &Keyword<ETextJustification>::value, m_justification)->name);
    element.SetAttrib("Font", m_font.name);

    using Number = std::pair<const char*, int>;
    for (const auto& [name, number] :
         {Number{"Size", m_font.size}, Number{"MinSize", m_font.minimumSize}, Number{"SubSize", m_font.subSize},
          Number{"Bold", m_font.bold}, Number{"Wrap", m_font.wrap}, Number{"OnBold", m_boldWhenOn},
          Number{"ShowOnHover", m_showOnHover}})
        element.SetAttrib(name, number);

    using Colour = std::pair<const char*, std::optional<KCRGBAColor>>;
    for (const auto& [name, colour] : {Colour{"Color", m_colour}, Colour{"Hover", m_hoverColour},
                                       Colour{"On", m_onColour}, Colour{"Disabled", m_disabledColour}})
    {
        if (colour)
            WriteColour(element, name, *colour);
    }

    if (m_background.IsValid())
        m_background.WriteToXML(&element);
    return &element;
}

void KCStaticText::DrawText(CGraphicManagerAbs& graphics)
{
    if (m_layoutNeeded)
        Render(graphics, ToDisplayText(m_text));
    DrawRendered(graphics);
}

void KCStaticText::SetText(std::string_view text)
{
    Change(m_text, std::string(text));
}

void KCStaticText::SetDrawableRect(const PixelRect& rect)
{
    if (SizeOf(rect) != SizeOf(GetDrawableRect()))
        SetLayoutNeeded();
    CDrawable::SetDrawableRect(rect);
}

void KCStaticText::SetLook(const TextLook& look)
{
    const KCRGBAColor colour = GetShownColor();
    const bool changesWeight = m_boldWhenOn && look.on != m_look.on;
    m_look = look;
    if (changesWeight || GetShownColor() != colour)
        SetLayoutNeeded();
}

KCRGBAColor KCStaticText::GetShownColor() const
{
    KCRGBAColor colour = m_colour;
    if (m_look.hover)
        colour = m_hoverColour.value_or(colour);
    if (m_look.on)
        colour = m_onColour.value_or(colour);
    return m_look.faded ? m_disabledColour.value_or(Faded(colour, FadedOpacity)) : colour;
}

KCFontInfo KCStaticText::GetShownFont() const
{
    KCFontInfo font = m_font;
    font.bold = font.bold || (m_boldWhenOn && m_look.on);
    return font;
}

void KCStaticText::SetLayoutNeeded()
{
    m_layoutNeeded = true;
    SetRefresh();
}

void KCStaticText::Render(CGraphicManagerAbs& graphics, std::wstring text)
{
    graphics.UnRegisterText(m_rendering);
    m_layoutNeeded = false;
    if (text.empty())
        return;

    const KCFontInfo font = GetShownFont();
    const PixelPoint size = SizeOf(GetDrawableRect());
    graphics.TruncateStringToPixelsSize(font, size.h, m_truncation, text, L"...");
    graphics.RenderText(m_rendering, text, font, GetShownColor(), m_justification, size);
}

void KCStaticText::DrawRendered(CGraphicManagerAbs& graphics)
{
    m_background.DrawImage(graphics, GetDrawableRect().TopLeft());
    graphics.DrawRenderedText(m_rendering, GetDrawableRect().TopLeft());
    ClearRefresh();
}

void KCSelectionTextWin::DrawText(CGraphicManagerAbs& graphics)
{
    KCStaticText::DrawText(graphics);

    const KCFontInfo font = GetShownFont();
    const std::wstring text = ToDisplayText(GetText());
    const auto widthOf = [&](size_t length) { return graphics.MeasureText(text.substr(0, length), font); };

    const PixelRect rect = GetTextWinRect();
    const int width = std::min<int>(widthOf(text.size()), rect.Width() - 1);
    const int left = rect.left + Indent(GetJustification(), rect.Width() - width);
    const int height = font.size + 2;
    const int top = rect.top + (rect.Height() - height) / 2;

    const Canvas canvas = graphics.GetCanvas().Within(rect);
    if (IsSelection())
    {
        const int start = widthOf(m_selectionStart - 1);
        canvas.Fill(MakeRect(left + start, top, widthOf(m_selectionEnd) - start, height),
                    Faded(GetShownColor(), SelectionOpacity));
    }
    else
    {
        canvas.Fill(MakeRect(std::min(left + width, rect.right - 1), top, 1, height), GetShownColor());
    }
}

void KCSelectionTextWin::SetSelectedText(uint32_t start, uint32_t end)
{
    m_selectionStart = start;
    m_selectionEnd = end;
    SetRefresh();
}
