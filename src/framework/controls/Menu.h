#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class KCWindow;
class KTResContainerType;

/// One item of a menu. Copies share their sub-menu items.
class KCMenuItemData
{
public:
    using Items = std::vector<std::shared_ptr<KCMenuItemData>>;

    explicit KCMenuItemData(std::string_view text = "", short id = -1);
    KCMenuItemData(std::wstring_view text, short id) : m_text(text), m_id(id) {}
    virtual ~KCMenuItemData() = default;

    const std::wstring& GetText() const { return m_text; }
    short GetID() const { return m_id; }
    Items& getSubMenuItemVec() { return m_subMenuItems; }
    const Items& getSubMenuItemVec() const { return m_subMenuItems; }

private:
    std::wstring m_text;
    short m_id;
    Items m_subMenuItems;
};

class KCMenuItemData_Seperator : public KCMenuItemData
{
public:
    using KCMenuItemData::KCMenuItemData;
};

class KCMenuItemData_Title : public KCMenuItemData
{
public:
    using KCMenuItemData::KCMenuItemData;
};

class KCMenuItemData_SubMenu : public KCMenuItemData
{
public:
    using KCMenuItemData::KCMenuItemData;
};

/// A menu's items, as the sub-menu items of a root.
class KCMenuData
{
public:
    virtual ~KCMenuData() = default;

    KCMenuItemData& GetRootMenu() { return m_root; }
    const KCMenuItemData& GetRootMenu() const { return m_root; }

private:
    KCMenuItemData m_root;
};

/// A native pop-up menu, which copies share.
class KCMenu
{
public:
    KCMenu();
    virtual ~KCMenu() = default;

    HMENU GetMenuRef() const { return m_handle.get(); }
    void SetForImagesSupport(KTResContainerType* resources, KCWindow* window);

private:
    std::shared_ptr<std::remove_pointer_t<HMENU>> m_handle;
    KTResContainerType* m_imageResources = nullptr;
    KCWindow* m_imageWindow = nullptr;
};

class KCToolBarMenu : public KCMenu
{
};

/// Builds a native menu and its item tree together.
class KCMenuEx
{
public:
    /// Works on the given items, which must outlive it, or on a copy of them; without any, on items of its own.
    explicit KCMenuEx(KCMenuData* data = nullptr, bool copyData = false);
    virtual ~KCMenuEx() = default;

    /// Fails when the system refuses the item.
    long Append(std::wstring_view text, short id, bool enabled = true, bool checked = false, bool separator = false,
                bool title = false);
    long Append(std::string_view text, short id, bool enabled = true, bool checked = false, bool separator = false,
                bool title = false);
    void Clear();

    KCMenu& GetMenu() { return m_menu; }
    KCMenuData* GetMenuData() { return m_externalData ? m_externalData : &m_ownData; }
    const KCMenuData* GetMenuData() const { return m_externalData ? m_externalData : &m_ownData; }
    HMENU GetMenuRef() const { return m_menu.GetMenuRef(); }
    explicit operator void*() const { return GetMenuRef(); }

private:
    KCMenu m_menu;
    KCMenuData m_ownData;
    KCMenuData* m_externalData;
};
