#pragma once

#include <windows.h>

/// A Win32 window or dialog whose common messages arrive as virtual calls.
///
/// An object belongs to the thread that creates its window; objects on different threads do not disturb each other.
/// The window is destroyed with the object, and a class that `Create` registered goes with the last object that uses
/// it.
class CGenericWindow
{
public:
    CGenericWindow() = default;
    CGenericWindow(const CGenericWindow&) = delete;
    CGenericWindow& operator=(const CGenericWindow&) = delete;
    virtual ~CGenericWindow();

    /// Registers the class unless the module has it. A null name stands for "KorvaGenericWindow", a null rectangle for
    /// an empty one. False also when the object has a window already.
    virtual bool Create(const char* className, HWND parent, const char* title, const RECT* rect, DWORD style,
                        DWORD exStyle, UINT idOrMenu);

    /// These run the template `m_nTemplateId`. A null parent stands for `m_hParent`. They fail, with -1 and false, also
    /// when the object has a window already.
    int DoModal(HWND parent = nullptr);
    bool CreateModeless(HWND parent = nullptr);

    /// Ends the dialog, provided that its data can be saved.
    virtual void OnOK();
    virtual void OnCancel();
    /// An override passes on the messages that it does not handle.
    virtual LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// Moves values from the controls into the fields (`save`) or back: see DataExchange.h.
    virtual bool DoDataExchange(bool save);
    /// -1 refuses the window.
    virtual int OnCreate(CREATESTRUCTA* creation);
    virtual bool OnInitDialog();
    /// False leaves OK and Cancel their usual effect.
    virtual bool OnCommand(WORD id, WORD code, HWND control);

    /// Null while there is no window.
    HWND Handle() const { return m_hWnd; }

protected:
    HWND m_hWnd = nullptr;
    UINT m_nTemplateId = 0;
    HWND m_hParent = nullptr;
    /// The module of classes and templates; null stands for the host program.
    HINSTANCE m_hInstance = nullptr;
    bool m_bIsDialog = false;
    /// The class that this object's `Create` registered; 0 when it found one.
    ATOM m_nClassAtom = 0;

private:
    static LRESULT CALLBACK StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HINSTANCE Module() const;
    void AcquireClass(const char* className);
    void ReleaseClass();

    /// The class that this object keeps registered, whichever object registered it; 0 for none.
    ATOM m_heldClass = 0;
};
