#pragma once

#include "base/GenericWindow.h"
#include "plugin/gui/PanelOwner.h"

#include <string>

/// Asks the user whether to restore the factory settings. False too when the module lacks the question.
bool ConfirmFactorySettings(HWND owner, HMODULE resources);

/// Lets the user choose the size of the headphones or external speakers, and restore the factory settings. Both take
/// effect at once. Run it with `DoModal`.
class CSettingsDlg : public CGenericWindow
{
public:
    /// The output that the dialog is about.
    enum class Mode
    {
        InternalSpeakers,
        Headphones,
        ExternalSpeakers
    };

    /// The module holds the template and the texts. Without a plug-in object the buttons do nothing.
    CSettingsDlg(HMODULE resources, CPanelOwner* alg);

    void SetMode(Mode mode) { m_nMode = mode; }
    bool IsInternalSpeakers() const { return m_nMode == Mode::InternalSpeakers; }
    /// 0 is small, 1 medium and 2 large.
    uint32_t GetOutputSize() const { return static_cast<uint32_t>(m_nOutputSize); }

    bool DoDataExchange(bool save) override;
    bool OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;

private:
    static bool IsRtlLanguage();

    void UpdateTexts();
    void EnableControl(int id, bool enable);
    /// A missing string leaves the control as it is.
    void SetControlText(int id, UINT stringId);
    void SwapControls(int first, int second);
    void MirrorLayout();

    CPanelOwner* m_pAlg;
    int m_nOutputSize = 0;
    std::wstring m_sInfo;
    Mode m_nMode = Mode::InternalSpeakers;
};
