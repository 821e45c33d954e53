#pragma once

#include "framework/drawing/Drawable.h"
#include "framework/drawing/GraphicManager.h"
#include "framework/drawing/Image.h"

#include <optional>
#include <string>

/// The state of its control that a text takes its colour and weight from.
struct TextLook
{
    bool hover = false;
    bool on = false;
    bool faded = false;

    bool operator==(const TextLook&) const = default;
};

/// A text in a rectangle, shortened with "..." where it does not fit. It is rendered anew only after a change, which
/// shows at the next idle call.
class KCStaticText : public CXMLable, public CDrawable
{
public:
    explicit KCStaticText(CGraphicManagerAbs& graphics) : m_graphics(&graphics) {}

    void ReadFromXML(const kvXML::CXMLElement* element) override;
    kvXML::CXMLElement* WriteToXML(kvXML::CXMLElement* parent) const override;
    // The Windows headers make a macro of this name, the same for every class that derives from this one.
    virtual void DrawText(CGraphicManagerAbs& graphics);

    /// UTF-8, or else the ANSI code page. A label window is given each label that its parameter is given.
    virtual void SetText(std::string_view text);

    void SetDrawableRect(const PixelRect& rect) override;

    const std::string& GetText() const { return m_text; }
    PixelRect GetTextWinRect() const { return GetDrawableRect(); }
    bool IsShowOnHover() const { return m_showOnHover; }

    const KCFontInfo& GetFontInfo() const { return m_font; }
    void SetFontInfo(const KCFontInfo& font) { Change(m_font, font); }
    void SetJustification(ETextJustification justification) { Change(m_justification, justification); }

    /// The colour for every look that has none of its own.
    const KCRGBAColor& GetTextColor() const { return m_colour; }
    void SetTextColor(const KCRGBAColor& colour) { Change(m_colour, colour); }

    void SetLook(const TextLook& look);

    /// What the text is drawn with in its present look.
    KCRGBAColor GetShownColor() const;
    KCFontInfo GetShownFont() const;

protected:
    /// Whether `Render` has to be called before the next `DrawRendered`.
    bool NeedsLayout() const { return m_layoutNeeded; }
    void SetLayoutNeeded();

    /// Replaces the rendering with one of this text, shortened to fit, in the shown font and colour.
    void Render(CGraphicManagerAbs& graphics, std::wstring text);

    /// Draws the background image and the rendering, and clears the wish to be refreshed.
    void DrawRendered(CGraphicManagerAbs& graphics);

    ETextJustification GetJustification() const { return m_justification; }

private:
    template <typename Value>
    void Change(Value& member, const Value& value)
    {
        if (member == value)
            return;
        member = value;
        SetLayoutNeeded();
    }

    CGraphicManagerAbs* m_graphics;
    ETextJustification m_justification = ETextJustification::Center;
    ETruncationTextMode m_truncation = ETruncationTextMode::End;
    KCRGBAColor m_colour{Opaque, Opaque, Opaque};
    std::optional<KCRGBAColor> m_hoverColour;
    std::optional<KCRGBAColor> m_onColour;
    std::optional<KCRGBAColor> m_disabledColour;
    KCFontInfo m_font;
    bool m_boldWhenOn = false;
    TextLook m_look;
    std::string m_text;
    TextHandle m_rendering;
    bool m_layoutNeeded = true;
    CKVImage m_background;
    bool m_showOnHover = false;
};

/// A line of text that is being typed: with its selection marked, or else with a caret at its end.
class KCSelectionTextWin : public KCStaticText
{
public:
    explicit KCSelectionTextWin(const KCStaticText& model) : KCStaticText(model) {}

    void DrawText(CGraphicManagerAbs& graphics) override;

    /// The first and the last selected character, counted from 1.
    void SetSelectedText(uint32_t start, uint32_t end);
    bool IsSelection() const { return m_selectionStart != 0 && m_selectionEnd != 0; }

private:
    uint32_t m_selectionStart = 0;
    uint32_t m_selectionEnd = 0;
};
