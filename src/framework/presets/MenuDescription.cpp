#include "framework/presets/MenuDescription.h"

#include "base/Handles.h"

CMenuDescription::CMenuDescription(std::wstring_view title)
    : m_title(title), m_menu(UniqueHandle<HMENU, DestroyMenu>(CreatePopupMenu()))
{
}

bool CMenuDescription::Append(std::wstring_view text, EMenuItemType kind, bool enabled)
{
    CMenuItem item{std::wstring(text), kind, m_items.empty() ? 1 : m_items.back().command + 1};
    if (!AppendMenuW(m_menu.get(), MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), item.command, item.text.c_str()))
        return false;
    m_items.push_back(std::move(item));
    return true;
}
