#pragma once

#include "framework/undo/Command.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace kvUndo
{

enum class EInsertToStackType
{
    /// The command is a step of its own.
    Push,
    /// It continues the last step, if that is of the same type and covers the same events.
    Merge
};

/// What made a step.
enum class EUndoType
{
    Parameter,
    Preset
};

class KCUndoManagerAbs
{
public:
    virtual ~KCUndoManagerAbs() = default;

    /// Records a step, which takes over the pending events. What had been undone can no longer be redone.
    virtual void InsertCommand(std::unique_ptr<KTUndoCommandType> command, EInsertToStackType how) = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;

    // Index 0 names the step that would be taken next; an index beyond the stack has the empty name.
    virtual uint64_t GetUndoStackSize() const = 0;
    virtual std::string GetUndoCommandName(unsigned index) const = 0;
    virtual uint64_t GetRedoStackSize() const = 0;
    virtual std::string GetRedoCommandName(unsigned index) const = 0;

    /// How many steps are kept.
    virtual void setUndoLevel(unsigned short level) = 0;
    virtual unsigned short getUndoLevel() const = 0;

    virtual void addEvent(const std::string& /*name*/) {}
    virtual void clearEvents() {}
    virtual unsigned getNumPendingEvents() const { return 1; }

    /// The state is not the one of the last `SetClean`.
    virtual bool IsDirty() const { return false; }
    virtual void SetClean() {}
};

using KTUndoManagerType = KCUndoManagerAbs;

/// Copies of a manager share their commands.
class KCUndoManager : public KCUndoManagerAbs
{
public:
    explicit KCUndoManager(unsigned short level) : m_level(level) {}

    void InsertCommand(std::unique_ptr<KTUndoCommandType> command, EInsertToStackType how) override;
    void Undo() override;
    void Redo() override;
    bool CanUndo() const override { return !m_undoStack.empty(); }
    bool CanRedo() const override { return !m_redoStack.empty(); }

    uint64_t GetUndoStackSize() const override { return m_undoStack.size(); }
    std::string GetUndoCommandName(unsigned index) const override;
    uint64_t GetRedoStackSize() const override { return m_redoStack.size(); }
    std::string GetRedoCommandName(unsigned index) const override;

    void setUndoLevel(unsigned short level) override;
    unsigned short getUndoLevel() const override { return m_level; }

    void addEvent(const std::string& name) override { m_pendingEvents.insert(name); }
    void clearEvents() override { m_pendingEvents.clear(); }
    unsigned getNumPendingEvents() const override { return static_cast<unsigned>(m_pendingEvents.size()); }

    bool IsDirty() const override { return m_cleanCount != 0; }
    void SetClean() override { m_cleanCount = 0; }
    /// How many steps the state lies after the clean one; negative when it lies before it.
    int GetCleanCount() const { return m_cleanCount; }

private:
    /// The next step lies at the front.
    using Stack = std::deque<std::shared_ptr<Command>>;

    static bool Step(Stack& from, Stack& to);
    void DropOldest();

    Stack m_undoStack;
    Stack m_redoStack;
    unsigned short m_level;
    int m_cleanCount = 0;
    std::set<std::string> m_pendingEvents;
};

} // namespace kvUndo
