#pragma once

#include "framework/controls/StaticText.h"

#include <memory>
#include <string>

class CCustomTooltip;

/// A label with a wide text, and optionally a tooltip. All of these labels share one tooltip window, which the first to
/// be drawn creates and the first to be destroyed takes away; those that remain then start another.
class CUnicodeText : public KCStaticText
{
public:
    explicit CUnicodeText(CGraphicManagerAbs& graphics) : KCStaticText(graphics) {}
    /// With the place, font and colours of the label that it is to replace.
    explicit CUnicodeText(const KCStaticText& model) : KCStaticText(model) {}
    CUnicodeText(const CUnicodeText&) = default;
    CUnicodeText& operator=(const CUnicodeText&) = default;
    ~CUnicodeText() override;

    void SetWideText(std::wstring text);
    void SetText(std::string_view text) override;
    const std::wstring& GetWideText() const { return m_sText; }

    /// To be set before the label is first drawn.
    void SetTooltip(std::wstring text) { m_sTooltip = std::move(text); }

    void DrawText(CGraphicManagerAbs& graphics) override;

private:
    void JoinSharedTooltip(HWND window);

    std::wstring m_sText;
    std::wstring m_sTooltip;
    bool m_bToolAdded = false;
    /// The tooltip that the tool was added to.
    std::weak_ptr<CCustomTooltip> m_toolHome;
};
