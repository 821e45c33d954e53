#include "framework/controls/Menu.h"

#include "base/Handles.h"
#include "framework/drawing/LayoutValues.h"
#include "framework/values/Errors.h"

KCMenuItemData::KCMenuItemData(std::string_view text, short id) : KCMenuItemData(ToDisplayText(text), id) {}

KCMenu::KCMenu() : m_handle(UniqueHandle<HMENU, DestroyMenu>(CreatePopupMenu())) {}

void KCMenu::SetForImagesSupport(KTResContainerType* resources, KCWindow* window)
{
    m_imageResources = resources;
    m_imageWindow = window;
}

KCMenuEx::KCMenuEx(KCMenuData* data, bool copyData)
    : m_ownData(data && copyData ? *data : KCMenuData()), m_externalData(copyData ? nullptr : data)
{
}

long KCMenuEx::Append(std::wstring_view text, short id, bool enabled, bool checked, bool separator, bool title)
{
    const UINT flags = (separator ? MF_SEPARATOR : MF_STRING) | (enabled && !title ? MF_ENABLED : MF_GRAYED) |
                       (checked ? MF_CHECKED : MF_UNCHECKED);
    if (!AppendMenuW(GetMenuRef(), flags, static_cast<UINT_PTR>(id), std::wstring(text).c_str()))
        return KT_FAILED;

    KCMenuItemData::Items& items = GetMenuData()->GetRootMenu().getSubMenuItemVec();
    if (separator)
        items.push_back(std::make_shared<KCMenuItemData_Seperator>(text, id));
    else if (title)
        items.push_back(std::make_shared<KCMenuItemData_Title>(text, id));
    else
        items.push_back(std::make_shared<KCMenuItemData>(text, id));
    return KT_OK;
}

long KCMenuEx::Append(std::string_view text, short id, bool enabled, bool checked, bool separator, bool title)
{
    return Append(ToDisplayText(text), id, enabled, checked, separator, title);
}

void KCMenuEx::Clear()
{
    m_menu = KCMenu();
    GetMenuData()->GetRootMenu().getSubMenuItemVec().clear();
}
