/*
 * Opens the real settings dialog without a modal loop, in a chosen language and output mode, then
 * clicks its buttons and reads its controls. Calls to the owner go to a strict mock, so one that a
 * test does not expect fails it. Texts and positions are read from the live windows, which covers
 * the translated dialog resources as well as the code.
 */
#include "base/Handles.h"
#include "plugin/PanelWindows.h"
#include "plugin/ResourceIds.h"
#include "plugin/gui/SettingsDlg.h"

using namespace testing;

namespace
{

void Speak(LANGID language)
{
    SetThreadLocale(language);
    SetThreadUILanguage(language);
    // Wine keeps no language for a thread, and answers with the one of the process.
    if (GetThreadUILanguage() != language)
        FindExport<LONG WINAPI(LANGID)>(GetModuleHandleA("ntdll.dll"), "NtSetDefaultUILanguage")(language);
}

class SettingsDialog : public Test
{
protected:
    void Open(CSettingsDlg::Mode mode, LANGID language = 0x0409)
    {
        // One dialog object serves several openings, so the old window has to go first. Language
        // and mode are set before the creation because the dialog's resources are chosen and
        // filled in then.
        if (m_dialog.Handle())
            DestroyWindow(m_dialog.Handle());
        Speak(language);
        m_dialog.SetMode(mode);
        ASSERT_TRUE(m_dialog.CreateModeless());
    }

    HWND Control(int id) const { return GetDlgItem(m_dialog.Handle(), id); }
    void Click(int id) const { SendMessageW(Control(id), BM_CLICK, 0, 0); }

    StrictMock<MockPanelOwner> m_owner;
    CSettingsDlg m_dialog{ThisModule(), &m_owner};
};

} // namespace

TEST_F(SettingsDialog, NamesTheOutputAndOffersSizesUnlessItIsInternal)
{
    using enum CSettingsDlg::Mode;
    const std::tuple<CSettingsDlg::Mode, const wchar_t*, bool> cases[] = {
        {InternalSpeakers, L"Internal Speakers", false},
        {Headphones, L"Headphones", true},
        {ExternalSpeakers, L"External speakers", true}};
    for (const auto& [mode, name, enabled] : cases)
    {
        Open(mode);
        EXPECT_EQ(TextOf(Control(IDC_OUTPUT_NAME)), name);
        // The reset button is checked apart, as it stays enabled even for the internal speakers.
        for (const int id : {IDC_OUTPUT_NAME, IDC_SIZE_SMALL, IDC_SIZE_MEDIUM, IDC_SIZE_LARGE})
            EXPECT_EQ(IsWindowEnabled(Control(id)) != FALSE, enabled) << id;
        EXPECT_TRUE(IsWindowEnabled(Control(IDC_RESTORE_DEFAULTS)));
    }
}

TEST_F(SettingsDialog, PassesOnTheSizeAndAConfirmedReset)
{
    Open(CSettingsDlg::Mode::Headphones);
    EXPECT_CALL(m_owner, SetOutputModeSize(2));
    Click(IDC_SIZE_LARGE);
    EXPECT_EQ(m_dialog.GetOutputSize(), 2u);

    // Has to be set up before the click, which does not return until the message box is closed.
    AnswerMessageBox(IDNO);
    Click(IDC_RESTORE_DEFAULTS);
    // No reset is expected up to here, so answering No must not reach the owner. Clearing now
    // keeps the next expectation from covering that click.
    Mock::VerifyAndClearExpectations(&m_owner);

    EXPECT_CALL(m_owner, ResetAllPresets());
    AnswerMessageBox(IDYES);
    Click(IDC_RESTORE_DEFAULTS);
}

TEST_F(SettingsDialog, IsTranslatedAndMirroredForArabic)
{
    // Screen coordinates are needed: within a mirrored window, client coordinates run from the
    // right and the order would look unchanged.
    const auto left = [&](int id) {
        RECT rect;
        GetWindowRect(Control(id), &rect);
        return rect.left;
    };
    Open(CSettingsDlg::Mode::Headphones, 0x0411);
    EXPECT_EQ(TextOf(m_dialog.Handle()), L"設定");
    EXPECT_EQ(TextOf(Control(IDC_SIZE_MEDIUM)), L"中");
    EXPECT_LT(left(IDC_SIZE_SMALL), left(IDC_SIZE_LARGE));
    EXPECT_LT(left(IDC_RESTORE_DEFAULTS), left(IDOK));

    Open(CSettingsDlg::Mode::Headphones, 0x0401);
    EXPECT_EQ(TextOf(Control(IDOK)), L"موافق");
    EXPECT_GT(left(IDC_SIZE_SMALL), left(IDC_SIZE_LARGE));
    EXPECT_GT(left(IDC_RESTORE_DEFAULTS), left(IDOK));
    // Mirroring is a style of each window, so the controls are checked as well as the dialog.
    for (const HWND window : {m_dialog.Handle(), Control(IDOK), Control(IDC_OUTPUT_NAME)})
        EXPECT_TRUE(GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
}
