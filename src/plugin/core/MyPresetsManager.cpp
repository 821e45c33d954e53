/*
 * Lets the base class build the save menu, then removes the default-preset item from the Windows
 * menu and from the item list alike, so that their positions still match.
 */
#include "plugin/core/MyPresetsManager.h"

#include <algorithm>

long CMyPresetsManager::SaveMenu_PrepareMenu(CMenuDescription& menu)
{
    const long status = CPresetsManager::SaveMenu_PrepareMenu(menu);

    std::vector<CMenuItem>& items = menu.GetMenuItems();
    const auto unwanted = std::ranges::find(items, EMenuItemType::SaveAsDefaultPreset, &CMenuItem::kind);
    if (unwanted != items.end())
    {
        DeleteMenu(menu.GetMenuHandle(), static_cast<UINT>(unwanted - items.begin()), MF_BYPOSITION);
        items.erase(unwanted);
    }
    return status;
}
