#include "framework/gui/StandardGUI.h"

#include "framework/undo/PresetCommand.h"

void CStandardGUI_X::PresetModified(EPluginSetup setup)
{
    // The edit of one parameter is reported here too, and has marked what it changed.
    if (!IsSetup(setup))
        UpdateAllControls();
}

void CStandardGUI_X::CreateUndoManager()
{
    if (m_attached && m_algorithm->GetUndoType() != cALGORITHM::EUndoTypes::None)
    {
        const uint32_t level = std::min<uint32_t>(m_algorithm->GetUndoLevel(), USHRT_MAX);
        m_undoManager = std::make_unique<kvUndo::KCUndoManager>(static_cast<unsigned short>(level));
    }
}

void CStandardGUI_X::AddUndoEventForSaveableSelectedControllers()
{
    if (!m_undoManager || !GetFocusedControl())
        return;

    for (const KCParamRegistrationData& data : GetFocusedControl()->GetParamDataVec())
    {
        if (data.IsRegisteredToUpdateController() && data.GetParam().IsSoundSetting())
            m_undoManager->addEvent(data.GetParam().GetName());
    }
}

void CStandardGUI_X::RecordUndo(kvUndo::EInsertToStackType how, kvUndo::EUndoType type)
{
    if (!m_undoManager)
        return;

    const char* name = type == kvUndo::EUndoType::Preset ? "Preset" : "Parameter";
    m_undoManager->InsertCommand(
        std::make_unique<kvUndo::KCUndoCommandPreset>(name, static_cast<unsigned>(type), *m_algorithm), how);
}

long CStandardGUI_X::ToolbarButtonUnderMouse(const PixelPoint&, bool* found)
{
    if (found)
        *found = false;
    return KT_NOT_SUPPORTED;
}

void CStandardGUI_X::System_ExecuteUndo(unsigned short steps)
{
    for (; steps > 0 && m_undoManager && m_undoManager->CanUndo(); --steps)
        m_undoManager->Undo();
}

void CStandardGUI_X::System_ExecuteRedo(unsigned short steps)
{
    for (; steps > 0 && m_undoManager && m_undoManager->CanRedo(); --steps)
        m_undoManager->Redo();
}

void CStandardGUI_X::System_ExecuteSwitch()
{
    if (m_attached)
        m_algorithm->ToggleActiveSetup(EPluginSetup::None);
}
