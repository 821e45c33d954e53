#pragma once

#include "framework/presets/PresetInfo.h"

#include <windows.h>

#include <memory>

struct CMenuItem
{
    std::wstring text;
    EMenuItemType kind = EMenuItemType::None;
    /// What the Windows menu answers when the item is chosen. It stays the same when other items are removed.
    UINT command = 0;
};

/// A preset menu: its items, and a Windows pop-up menu with the same items in the same order. Copies share that menu.
class CMenuDescription
{
public:
    explicit CMenuDescription(std::wstring_view title = {});

    const std::wstring& GetTitle() const { return m_title; }
    /// Whoever removes an item removes it from the Windows menu too.
    std::vector<CMenuItem>& GetMenuItems() { return m_items; }
    HMENU GetMenuHandle() const { return m_menu.get(); }

    bool Append(std::wstring_view text, EMenuItemType kind, bool enabled);

private:
    std::wstring m_title;
    std::vector<CMenuItem> m_items;
    std::shared_ptr<std::remove_pointer_t<HMENU>> m_menu;
};
