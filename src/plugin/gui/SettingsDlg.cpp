#include "plugin/gui/SettingsDlg.h"

#include "base/DataExchange.h"
#include "plugin/ResourceIds.h"
#include "plugin/gui/StringTable.h"

#include <utility>

namespace
{

constexpr std::pair<int, UINT> ButtonTexts[] = {{IDC_SIZE_SMALL, IDS_SMALL},
                                                {IDC_SIZE_MEDIUM, IDS_MEDIUM},
                                                {IDC_SIZE_LARGE, IDS_LARGE},
                                                {IDOK, IDS_OK},
                                                {IDC_RESTORE_DEFAULTS, IDS_RESTORE_DEFAULTS}};

UINT OutputNameId(CSettingsDlg::Mode mode)
{
    if (mode == CSettingsDlg::Mode::InternalSpeakers)
        return IDS_INTERNAL_SPEAKERS;
    return mode == CSettingsDlg::Mode::Headphones ? IDS_HEADPHONES : IDS_EXTERNAL_SPEAKERS;
}

POINT CornerInParent(HWND control)
{
    RECT rect{};
    GetWindowRect(control, &rect);
    POINT corner{rect.left, rect.top};
    ScreenToClient(GetParent(control), &corner);
    return corner;
}

void MoveTo(HWND control, POINT corner)
{
    SetWindowPos(control, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
}

void Mirror(HWND window)
{
    SetWindowLongPtrA(window, GWL_EXSTYLE, GetWindowLongPtrA(window, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
}

} // namespace

bool ConfirmFactorySettings(HWND owner, HMODULE resources)
{
    const std::optional<std::wstring> question = LoadText(resources, IDS_CONFIRM_RESTORE);
    return question && MessageBoxW(owner, question->c_str(), L"UltoAudio", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

CSettingsDlg::CSettingsDlg(HMODULE resources, CPanelOwner* alg) : m_pAlg(alg)
{
    m_hInstance = resources;
    m_nTemplateId = IDD_SETTINGS;
}

bool CSettingsDlg::DoDataExchange(bool save)
{
    DDX_Radio(*this, save, IDC_SIZE_SMALL, m_nOutputSize);
    DDX_Text(*this, save, IDC_OUTPUT_NAME, m_sInfo);
    return true;
}

bool CSettingsDlg::OnInitDialog()
{
    DoDataExchange(false);
    if (IsRtlLanguage())
    {
        SwapControls(IDC_SIZE_SMALL, IDC_SIZE_LARGE);
        SwapControls(IDOK, IDC_RESTORE_DEFAULTS);
        MirrorLayout();
    }
    if (const std::optional<std::wstring> title = LoadText(m_hInstance, IDS_SETTINGS))
        SetWindowTextW(m_hWnd, title->c_str());
    UpdateTexts();
    return true;
}

bool CSettingsDlg::OnCommand(WORD id, WORD, HWND)
{
    DoDataExchange(true);
    if (m_pAlg && id >= IDC_SIZE_SMALL && id <= IDC_SIZE_LARGE)
        m_pAlg->SetOutputModeSize(GetOutputSize());
    else if (m_pAlg && id == IDC_RESTORE_DEFAULTS && ConfirmFactorySettings(m_hWnd, m_hInstance))
        m_pAlg->ResetAllPresets();
    return false;
}

bool CSettingsDlg::IsRtlLanguage()
{
    const WORD language = PRIMARYLANGID(GetThreadUILanguage());
    return language == LANG_ARABIC || language == LANG_HEBREW;
}

void CSettingsDlg::UpdateTexts()
{
    SetControlText(IDC_OUTPUT_NAME, OutputNameId(m_nMode));
    for (const auto& [id, stringId] : ButtonTexts)
        SetControlText(id, stringId);
    for (const int id : {IDC_OUTPUT_NAME, IDC_SIZE_SMALL, IDC_SIZE_MEDIUM, IDC_SIZE_LARGE})
        EnableControl(id, !IsInternalSpeakers());
}

void CSettingsDlg::EnableControl(int id, bool enable)
{
    EnableWindow(GetDlgItem(m_hWnd, id), enable);
}

void CSettingsDlg::SetControlText(int id, UINT stringId)
{
    if (const std::optional<std::wstring> text = LoadText(m_hInstance, stringId))
        SetDlgItemTextW(m_hWnd, id, text->c_str());
}

void CSettingsDlg::SwapControls(int first, int second)
{
    const HWND firstControl = GetDlgItem(m_hWnd, first);
    const HWND secondControl = GetDlgItem(m_hWnd, second);
    const POINT firstCorner = CornerInParent(firstControl);
    MoveTo(firstControl, CornerInParent(secondControl));
    MoveTo(secondControl, firstCorner);
}

void CSettingsDlg::MirrorLayout()
{
    Mirror(m_hWnd);
    for (HWND child = GetWindow(m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        Mirror(child);
}
