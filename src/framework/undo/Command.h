#pragma once

#include <set>
#include <string>

namespace kvUndo
{

/// A step that can be taken back. Executing it exchanges the state that it holds with the present one, so that the
/// same command undoes and redoes.
class Command
{
public:
    Command(const char* name, unsigned id) : m_name(name), m_id(id) {}
    virtual ~Command() = default;

    virtual bool IsSameType(const Command* other) const = 0;
    virtual bool operator==(const Command& other) const = 0;
    virtual void Execute() = 0;
    virtual void SetEvents(const std::set<std::string>& events) { m_events = events; }

    const std::string& getName() const { return m_name; }
    unsigned& getID() { return m_id; }
    /// The names of the changes that it covers.
    const std::set<std::string>& getEvents() const { return m_events; }

private:
    std::string m_name;
    unsigned m_id;
    std::set<std::string> m_events;
};

using KTUndoCommandType = Command;

} // namespace kvUndo
