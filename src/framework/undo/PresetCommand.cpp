/*
 * Undoes and redoes a change of sound settings by swapping a stored set of values with the
 * plug-in's present one. The setup is fixed at construction, so later steps act on it even when
 * another has become active.
 */
#include "framework/undo/PresetCommand.h"

#include "framework/engine/Algorithm.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kvUndo
{

KCUndoCommandPreset::KCUndoCommandPreset(const char* name, unsigned id, cALGORITHM& algorithm)
    : Command(name, id), m_algorithm(&algorithm), m_setup(algorithm.GetActiveSetup()),
      m_values(algorithm.GetSetupValues(m_setup))
{
}

bool KCUndoCommandPreset::IsSameType(const Command* other) const
{
    return dynamic_cast<const KCUndoCommandPreset*>(other) != nullptr;
}

bool KCUndoCommandPreset::operator==(const Command& other) const
{
    const auto* preset = dynamic_cast<const KCUndoCommandPreset*>(&other);
    const auto same = [](double left, double right) {
        // NaN differs from itself, so without this case a command holding one would not equal
        // itself.
        return left == right || (std::isnan(left) && std::isnan(right));
    };
    return preset && m_algorithm == preset->m_algorithm && m_setup == preset->m_setup &&
           std::ranges::equal(m_values, preset->m_values, same);
}

void KCUndoCommandPreset::Execute()
{
    // The present values are fetched before the exchange stores them, and the old ones it returns
    // are loaded.
    m_algorithm->LoadSetupValues(std::exchange(m_values, m_algorithm->GetSetupValues(m_setup)), m_setup);
}

} // namespace kvUndo
