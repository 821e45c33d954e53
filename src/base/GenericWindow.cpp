#include "base/GenericWindow.h"

#include "base/Boundary.h"

#include <map>
#include <mutex>
#include <utility>

namespace
{

/// Guards the two maps. Never held while a window is called.
std::mutex MapLock;
std::map<HWND, CGenericWindow*> GenericWindowMap;
/// The number of objects that use each class registered here.
std::map<std::pair<HINSTANCE, ATOM>, int> ClassUsers;

CGenericWindow* FindOwner(HWND window)
{
    const std::lock_guard lock(MapLock);
    const auto entry = GenericWindowMap.find(window);
    return entry == GenericWindowMap.end() ? nullptr : entry->second;
}

void AddOwner(HWND window, CGenericWindow* owner)
{
    const std::lock_guard lock(MapLock);
    GenericWindowMap[window] = owner;
}

bool RemoveOwner(HWND window)
{
    const std::lock_guard lock(MapLock);
    return GenericWindowMap.erase(window) != 0;
}

/// The object that the first message of a window or a dialog carries.
CGenericWindow* AnnouncedOwner(UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE || message == WM_CREATE)
        return static_cast<CGenericWindow*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
    return message == WM_INITDIALOG ? reinterpret_cast<CGenericWindow*>(lParam) : nullptr;
}

} // namespace

CGenericWindow::~CGenericWindow()
{
    if (const HWND window = m_hWnd)
    {
        DestroyWindow(window);
        // On another thread than the window's that fails, and its messages must not find this object any more.
        RemoveOwner(window);
    }
    ReleaseClass();
}

bool CGenericWindow::Create(const char* className, HWND parent, const char* title, const RECT* rect, DWORD style,
                            DWORD exStyle, UINT idOrMenu)
{
    if (m_hWnd)
        return false;
    if (!className)
        className = "KorvaGenericWindow";
    ReleaseClass();
    AcquireClass(className);

    const RECT place = rect ? *rect : RECT{};
    m_hWnd =
        CreateWindowExA(exStyle, className, title, style, place.left, place.top, place.right - place.left,
                        place.bottom - place.top, parent, reinterpret_cast<HMENU>(UINT_PTR{idOrMenu}), Module(), this);
    return m_hWnd != nullptr;
}

// Dialogs are made through the wide functions: an ANSI dialog would lose a title outside the system's code page.
int CGenericWindow::DoModal(HWND parent)
{
    if (m_hWnd)
        return -1;
    if (!parent)
        parent = m_hParent;
    const bool disableParent = parent && IsWindowEnabled(parent);
    if (disableParent)
        EnableWindow(parent, FALSE);

    const INT_PTR result = DialogBoxParamW(Module(), MAKEINTRESOURCEW(m_nTemplateId), parent, StaticWndProc,
                                           reinterpret_cast<LPARAM>(this));

    if (disableParent)
        EnableWindow(parent, TRUE);
    if (parent && GetActiveWindow() == m_hWnd)
        SetActiveWindow(parent);
    return static_cast<int>(result);
}

bool CGenericWindow::CreateModeless(HWND parent)
{
    if (m_hWnd)
        return false;
    m_hWnd = CreateDialogParamW(Module(), MAKEINTRESOURCEW(m_nTemplateId), parent ? parent : m_hParent, StaticWndProc,
                                reinterpret_cast<LPARAM>(this));
    return m_hWnd != nullptr;
}

void CGenericWindow::OnOK()
{
    if (DoDataExchange(true))
        EndDialog(m_hWnd, IDOK);
}

void CGenericWindow::OnCancel()
{
    EndDialog(m_hWnd, IDCANCEL);
}

LRESULT CGenericWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CREATE:
        m_bIsDialog = false;
        return OnCreate(reinterpret_cast<CREATESTRUCTA*>(lParam));

    case WM_INITDIALOG:
        m_bIsDialog = true;
        return OnInitDialog();

    case WM_COMMAND:
        if (OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
            return 0;
        if (wParam == IDOK)
            OnOK();
        else if (wParam == IDCANCEL)
            OnCancel();
        return wParam == IDOK || wParam == IDCANCEL;

    default:
        return m_bIsDialog ? 0 : DefWindowProcA(window, message, wParam, lParam);
    }
}

bool CGenericWindow::DoDataExchange(bool)
{
    return true;
}

int CGenericWindow::OnCreate(CREATESTRUCTA*)
{
    return 0;
}

bool CGenericWindow::OnInitDialog()
{
    DoDataExchange(false);
    return true;
}

bool CGenericWindow::OnCommand(WORD, WORD, HWND)
{
    return false;
}

LRESULT CALLBACK CGenericWindow::StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CatchAll(LRESULT{0}, [&]() -> LRESULT {
        CGenericWindow* owner = FindOwner(window);
        if (!owner)
        {
            owner = AnnouncedOwner(message, lParam);
            if (!owner)
                return 0;
            AddOwner(window, owner);
            owner->m_hWnd = window;
        }

        const LRESULT result = owner->WindowProc(window, message, wParam, lParam);
        if ((message == WM_DESTROY || message == WM_NCDESTROY) && RemoveOwner(window))
            owner->m_hWnd = nullptr;
        return result;
    });
}

HINSTANCE CGenericWindow::Module() const
{
    return m_hInstance ? m_hInstance : GetModuleHandleA(nullptr);
}

void CGenericWindow::AcquireClass(const char* className)
{
    const std::lock_guard lock(MapLock);

    // Success is reported as the class's atom.
    WNDCLASSA description{};
    ATOM atom = static_cast<ATOM>(GetClassInfoA(Module(), className, &description));
    if (!atom)
    {
        description = {};
        description.lpfnWndProc = StaticWndProc;
        description.hInstance = Module();
        description.lpszClassName = className;
        atom = m_nClassAtom = RegisterClassA(&description);
    }

    if (m_nClassAtom || ClassUsers.contains({Module(), atom}))
    {
        ++ClassUsers[{Module(), atom}];
        m_heldClass = atom;
    }
}

void CGenericWindow::ReleaseClass()
{
    m_nClassAtom = 0;
    const ATOM atom = std::exchange(m_heldClass, 0);
    if (!atom)
        return;

    const std::lock_guard lock(MapLock);
    const auto users = ClassUsers.find({Module(), atom});
    if (users != ClassUsers.end() && --users->second == 0)
    {
        ClassUsers.erase(users);
        UnregisterClassA(MAKEINTATOM(atom), Module());
    }
}
