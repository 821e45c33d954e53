#include "framework/controls/Control.h"

#include "framework/gui/StandardGUI.h"

namespace
{

constexpr size_t LongestEntry = 16;

} // namespace

bool cControl_X::CanEnterText()
{
    return AcceptsInput() && m_params[WhichParamIndexCanEnterText()].GetValueWin();
}

void cControl_X::BeginTyping()
{
    const KCParamRegistrationData& data = m_params[WhichParamIndexCanEnterText()];
    const std::string& text = data.GetParam().GetValueString();

    m_entry.emplace(*data.GetValueWin());
    m_entry->SetText(text);
    m_entry->SetSelectedText(1, static_cast<uint32_t>(text.size()));
    m_gui->SetOpenControl(this);
    SetRefresh();
    UpdateLook();
}

BUFFER_HEADER* cControl_X::Type(const KCEventData& event, bool& handled)
{
    // Tab is left to the GUI, which closes the control as it moves the focus.
    handled = event.key != KEKeyCode::Tab;
    if (!handled)
        return nullptr;
    if (event.key == KEKeyCode::Enter || event.key == KEKeyCode::Escape)
        return Close(event.key == KEKeyCode::Enter);

    const bool erases = event.key == KEKeyCode::Backspace || event.key == KEKeyCode::Delete;
    const bool writes = event.key == KEKeyCode::Character && event.character <= L'~';
    std::string text = m_entry->GetText();
    if (m_entry->IsSelection() && (erases || writes))
        text.clear();
    if (writes && text.size() < LongestEntry)
        text += static_cast<char>(event.character);
    if (event.key == KEKeyCode::Backspace && !text.empty())
        text.pop_back();

    m_entry->SetText(text);
    m_entry->SetSelectedText(0, 0);
    SetRefresh(m_entry->GetDrawableRect());
    return nullptr;
}

BUFFER_HEADER* cControl_X::Close(bool accept)
{
    // What is still selected was not typed, and is only the rounded form of the value that the parameter has.
    const bool typed = accept && m_entry && !m_entry->IsSelection();
    const std::string text = typed ? m_entry->GetText() : "";

    m_entry.reset();
    if (IsOpen())
        m_gui->SetOpenControl(nullptr);
    SetRefresh();
    UpdateLook();

    ETranslateTextRetType result{};
    return text.empty() ? nullptr : EnterText(text, result);
}

BUFFER_HEADER* cControl_X::EnterText(const std::string& text, ETranslateTextRetType& result)
{
    result = ETranslateTextRetType::Invalid;
    return CanEnterText() ? EnterTextSelf(text, result) : nullptr;
}

BUFFER_HEADER* cControl_X::EnterTextSelf(const std::string& text, ETranslateTextRetType& result)
{
    cALGORITHM& algorithm = *GetAlg();
    const unsigned long param = m_params[WhichParamIndexCanEnterText()].GetParamID();
    double value = 0;
    result = algorithm.TranslateTextToRealWorld(param, text, value);
    if (result == ETranslateTextRetType::Invalid)
        return nullptr;

    algorithm.Touch(param);
    BUFFER_HEADER* buffer = algorithm.UpdateParamRealWorld(param, value);
    algorithm.NotifyParamValue(param);
    algorithm.Release(param);
    return buffer;
}
