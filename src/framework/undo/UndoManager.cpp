/*
 * Keeps undo and redo as two stacks with the next step at the front of each. A step moves from one
 * stack to the other and is executed there, while a signed count tracks the distance from the
 * clean state.
 */
#include "framework/undo/UndoManager.h"

#include <algorithm>
#include <utility>

namespace kvUndo
{

void KCUndoManager::InsertCommand(std::unique_ptr<KTUndoCommandType> command, EInsertToStackType how)
{
    if (!command)
        return;
    command->SetEvents(std::exchange(m_pendingEvents, {}));

    // A clean state among the steps that are dropped here cannot be reached again: put it beyond the oldest step.
    if (m_cleanCount < 0)
        m_cleanCount = static_cast<int>(m_undoStack.size()) + 1;
    // Merging is refused in the clean state, as the step would otherwise swallow the change and
    // leave the state marked clean.
    const bool continues = how == EInsertToStackType::Merge && CanUndo() && !CanRedo() && IsDirty() &&
                           m_undoStack.front()->IsSameType(command.get()) &&
                           m_undoStack.front()->getEvents() == command->getEvents();
    m_redoStack.clear();
    // The earlier command already holds the state from before both.
    if (continues)
        return;

    m_undoStack.push_front(std::move(command));
    // With 3 steps left after undoing 2 from the clean state, the count goes from -2 to 4 and here
    // to 5; undoing all 4 steps then ends at 1, still dirty.
    ++m_cleanCount;
    DropOldest();
}

bool KCUndoManager::Step(Stack& from, Stack& to)
{
    if (from.empty())
        return false;
    to.push_front(std::move(from.front()));
    from.pop_front();
    to.front()->Execute();
    return true;
}

void KCUndoManager::Undo()
{
    if (Step(m_undoStack, m_redoStack))
        --m_cleanCount;
}

void KCUndoManager::Redo()
{
    if (Step(m_redoStack, m_undoStack))
        ++m_cleanCount;
    // The level may have been lowered while steps lay on the redo stack, which is not trimmed
    // itself.
    DropOldest();
}

std::string KCUndoManager::GetUndoCommandName(unsigned index) const
{
    return index < m_undoStack.size() ? m_undoStack[index]->getName() : std::string();
}

std::string KCUndoManager::GetRedoCommandName(unsigned index) const
{
    return index < m_redoStack.size() ? m_redoStack[index]->getName() : std::string();
}

void KCUndoManager::setUndoLevel(unsigned short level)
{
    m_level = level;
    DropOldest();
}

void KCUndoManager::DropOldest()
{
    // The oldest steps lie at the back, where shrinking cuts.
    m_undoStack.resize(std::min<size_t>(m_undoStack.size(), m_level));
}

} // namespace kvUndo
