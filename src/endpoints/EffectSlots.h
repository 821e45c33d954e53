#pragma once

// The registry names that belong to each kind of effect slot. A name is empty where the kind has none.

#include "catalog/APOSlots.h"

/// The value in an endpoint's FxProperties key that holds the effect's class id.
std::string FxValueNameOfSlot(EAPOSlotKind kind);
/// The value beside it that lists the signal-processing modes which the effect serves.
std::string CompositeFxValueNameOfSlot(EAPOSlotKind kind);
/// The value in the product's APOControl key that lists the classes known for the slot.
std::string ListNameOfSlot(EAPOSlotKind kind);

bool IsCaptureSlotKind(EAPOSlotKind kind);
