#pragma once

#include "framework/engine/SavedState.h"
#include "framework/undo/Command.h"

class cALGORITHM;

namespace kvUndo
{

/// Brings back the sound settings that the active setup had when the command was made.
class KCUndoCommandPreset : public Command
{
public:
    /// The algorithm must outlive the command.
    KCUndoCommandPreset(const char* name, unsigned id, cALGORITHM& algorithm);

    bool IsSameType(const Command* other) const override;
    bool operator==(const Command& other) const override;
    void Execute() override;

private:
    cALGORITHM* m_algorithm;
    EPluginSetup m_setup;
    SetupValues m_values;
};

} // namespace kvUndo
