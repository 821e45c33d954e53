#include "base/DataExchange.h"
#include "base/GenericWindow.h"

#include <gmock/gmock.h>

#include <commctrl.h>

#include <optional>
#include <thread>

using namespace testing;

namespace
{

bool IsRegistered(const char* className)
{
    WNDCLASSA description;
    return GetClassInfoA(GetModuleHandleA(nullptr), className, &description);
}

struct Window : CGenericWindow
{
    explicit Window(const char* className = nullptr)
    {
        EXPECT_TRUE(Create(className, HWND_MESSAGE, "", nullptr, 0, 0, 0));
    }

    bool OnCommand(WORD id, WORD, HWND) override
    {
        commands.push_back(id);
        return true;
    }

    std::vector<int> commands;
};

/// Presses the given buttons as soon as it is up. Its first save fails.
struct Dialog : CGenericWindow
{
    explicit Dialog(std::vector<int> buttons = {}) : buttons(std::move(buttons)) { m_nTemplateId = 1; }

    bool OnInitDialog() override
    {
        for (const int button : buttons)
            PostMessageA(m_hWnd, WM_COMMAND, button, 0);
        return CGenericWindow::OnInitDialog();
    }

    bool DoDataExchange(bool save) override { return !save || ++saves > 1; }

    std::vector<int> buttons;
    int saves = 0;
};

enum ControlId
{
    Edit = 10,
    Check,
    FirstRadio,
    Label,
    SecondRadio,
    OtherGroup,
    List,
    Combo,
    Scroll,
    Slider,
    IpAddress
};

class Exchange : public Test
{
protected:
    Exchange()
    {
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_INTERNET_CLASSES};
        InitCommonControlsEx(&controls);
    }

    template <typename Value>
    Value ShowAndSave(void (*exchange)(const CGenericWindow&, bool, int, Value&), int id, Value shown)
    {
        if (!m_dialog.Handle())
            m_dialog.CreateModeless();
        exchange(m_dialog, false, id, shown);
        Value saved{};
        exchange(m_dialog, true, id, saved);
        return saved;
    }

    Dialog m_dialog;
};

} // namespace

TEST(GenericWindow, RoutesMessagesToTheirObjectsOnManyThreads)
{
    std::vector<std::jthread> threads;
    for (int id = 100; id < 104; ++id)
    {
        threads.emplace_back([id] {
            for (int round = 0; round < 50; ++round)
            {
                Window window;
                SendMessageA(window.Handle(), WM_COMMAND, id, 0);
                EXPECT_THAT(window.commands, ElementsAre(id));
            }
        });
    }
    threads.clear();
    EXPECT_FALSE(IsRegistered("KorvaGenericWindow"));
}

TEST(GenericWindow, TheLastUserUnregistersTheClass)
{
    std::optional<Window> first("Shared");
    std::optional<Window> second("Shared");
    first.reset();
    EXPECT_TRUE(IsRegistered("Shared"));

    DestroyWindow(second->Handle());
    EXPECT_EQ(second->Handle(), nullptr);
    second.reset();
    EXPECT_FALSE(IsRegistered("Shared"));
}

TEST(GenericWindow, LeavesAnotherOwnersClassRegistered)
{
    WNDCLASSA description{};
    description.lpfnWndProc = DefWindowProcA;
    description.hInstance = GetModuleHandleA(nullptr);
    description.lpszClassName = "Foreign";
    ASSERT_TRUE(RegisterClassA(&description));

    const HWND destroyed = Window("Foreign").Handle();
    EXPECT_FALSE(IsWindow(destroyed));
    EXPECT_TRUE(IsRegistered("Foreign"));
}

TEST_F(Exchange, ADialogStaysUntilItsDataCanBeSaved)
{
    EXPECT_EQ(Dialog({IDOK, IDCANCEL}).DoModal(), IDCANCEL);

    const Window parent;
    EXPECT_EQ(Dialog({IDOK, IDOK}).DoModal(parent.Handle()), IDOK);
    EXPECT_TRUE(IsWindowEnabled(parent.Handle()));
}

TEST_F(Exchange, AnObjectTakesNoSecondWindow)
{
    Dialog dialog({IDCANCEL});
    ASSERT_TRUE(dialog.CreateModeless());
    const HWND first = dialog.Handle();
    EXPECT_FALSE(dialog.CreateModeless() || dialog.Create(nullptr, HWND_MESSAGE, "", nullptr, 0, 0, 0));
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.Handle(), first);
}

TEST_F(Exchange, NumbersAndTextsComeBack)
{
    EXPECT_EQ(ShowAndSave<BYTE>(DDX_Text, Edit, 255), 255);
    EXPECT_EQ(ShowAndSave<short>(DDX_Text, Edit, SHRT_MIN), SHRT_MIN);
    EXPECT_EQ(ShowAndSave<DWORD>(DDX_Text, Edit, MAXDWORD), MAXDWORD);
    EXPECT_EQ(ShowAndSave<int64_t>(DDX_Text, Edit, INT64_MIN), INT64_MIN);
    EXPECT_EQ(ShowAndSave<uint64_t>(DDX_Text, Edit, UINT64_MAX), UINT64_MAX);
    EXPECT_EQ(ShowAndSave<double>(DDX_Text, Edit, 0.1), double{0.1f});
    EXPECT_EQ(ShowAndSave<std::wstring>(DDX_Text, Edit, L"\u8A2D\u5B9A"), L"\u8A2D\u5B9A");
    EXPECT_EQ(ShowAndSave(DDX_Text, Edit, std::string(300, 'x')), std::string(300, 'x'));

    char buffer[3];
    DDX_Text(m_dialog, true, Edit, buffer);
    EXPECT_STREQ(buffer, "xx");
    double unreadable = 0.1;
    DDX_Text(m_dialog, true, Edit, unreadable);
    EXPECT_EQ(unreadable, 0.1);
}

TEST_F(Exchange, ButtonsKeepToTheirStatesAndGroups)
{
    EXPECT_EQ(ShowAndSave(DDX_Check, Check, 2), 2);
    EXPECT_EQ(ShowAndSave(DDX_Check, Check, 5), 0);
    EXPECT_EQ(ShowAndSave(DDX_Radio, FirstRadio, 1), 1);
    EXPECT_TRUE(IsDlgButtonChecked(m_dialog.Handle(), SecondRadio));
    EXPECT_EQ(ShowAndSave(DDX_Radio, FirstRadio, 2), -1);
}

TEST_F(Exchange, ListsMatchByPrefixOrExactly)
{
    ASSERT_TRUE(m_dialog.CreateModeless());
    for (const char* item : {"Movies", "Music"})
    {
        SendDlgItemMessageA(m_dialog.Handle(), List, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SendDlgItemMessageA(m_dialog.Handle(), Combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }

    EXPECT_EQ(ShowAndSave<std::string>(DDX_LBStringExact, List, "Mu"), "");
    EXPECT_EQ(ShowAndSave<std::string>(DDX_LBString, List, "Mu"), "Music");
    EXPECT_EQ(ShowAndSave(DDX_LBIndex, List, 1), 1);
    EXPECT_EQ(ShowAndSave<std::string>(DDX_CBStringExact, Combo, "Mu"), "Mu");
    EXPECT_EQ(ShowAndSave<std::string>(DDX_CBString, Combo, "Mu"), "Music");
    EXPECT_EQ(ShowAndSave<std::string>(DDX_CBString, Combo, "Other"), "Other");
    EXPECT_EQ(ShowAndSave(DDX_CBIndex, Combo, 1), 1);
}

TEST_F(Exchange, PositionsAndAddressesComeBack)
{
    EXPECT_EQ(ShowAndSave(DDX_Slider, Slider, 40), 40);
    SetScrollRange(GetDlgItem(m_dialog.Handle(), Scroll), SB_CTL, 0, 100, FALSE);
    EXPECT_EQ(ShowAndSave(DDX_Scroll, Scroll, 30), 30);
    EXPECT_EQ(ShowAndSave<DWORD>(DDX_IPAddress, IpAddress, 0x7F000001), 0x7F000001u);
}

TEST_F(Exchange, AValueOutOfRangeIsRefusedWithAMessage)
{
    ASSERT_TRUE(m_dialog.CreateModeless());
    EXPECT_TRUE(DDV_MinMaxDouble(m_dialog, false, Edit, 7.5, 0, 5));
    EXPECT_TRUE(DDV_MinMaxDouble(m_dialog, true, Edit, 5, 0, 5));

    // The timer fires in the message box's own loop.
    static char message[100];
    SetTimer(m_dialog.Handle(), 1, 1, [](HWND dialog, UINT, UINT_PTR timer, DWORD) {
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM) {
                constexpr int MessageTextId = 0xFFFF;
                if (GetDlgItemTextA(window, MessageTextId, message, sizeof message) == 0)
                    return TRUE;
                EndDialog(window, IDOK);
                return FALSE;
            },
            0);
        if (*message)
            KillTimer(dialog, timer);
    });
    EXPECT_FALSE(DDV_MinMaxDouble(m_dialog, true, Edit, 7.5, 0, 5));
    EXPECT_STREQ(message, "Please enter a number between 0 and 5.");
}
