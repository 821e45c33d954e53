#include "plugin/gui/UnicodeText.h"

#include "framework/drawing/LayoutValues.h"
#include "plugin/gui/CustomTooltip.h"

namespace
{

std::shared_ptr<CCustomTooltip> SharedTooltip;

} // namespace

CUnicodeText::~CUnicodeText()
{
    SharedTooltip.reset();
}

void CUnicodeText::SetWideText(std::wstring text)
{
    if (text == m_sText)
        return;
    m_sText = std::move(text);
    SetLayoutNeeded();
}

void CUnicodeText::SetText(std::string_view text)
{
    SetWideText(ToDisplayText(text));
}

void CUnicodeText::DrawText(CGraphicManagerAbs& graphics)
{
    if (NeedsLayout())
        Render(graphics, m_sText);
    DrawRendered(graphics);
    if (graphics.IsInitialized())
        JoinSharedTooltip(graphics.GetWindow()->GetHandle());
}

void CUnicodeText::JoinSharedTooltip(HWND window)
{
    if (!SharedTooltip)
        SharedTooltip = std::make_shared<CCustomTooltip>();
    if (!SharedTooltip->HasWindow())
        SharedTooltip->CreateShared(window);
    if (m_sTooltip.empty() || (m_bToolAdded && !m_toolHome.expired()))
        return;

    const PixelRect rect = GetTextWinRect();
    m_bToolAdded = SharedTooltip->AddTool(window, {rect.left, rect.top, rect.right, rect.bottom}, m_sTooltip);
    m_toolHome = SharedTooltip;
}
