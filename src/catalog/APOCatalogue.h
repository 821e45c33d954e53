#pragma once

// The audio processing objects that the product knows. A class id can stand in several rows: the first row that
// matches answers every look-up. Texts are compared without regard to case.

#include "catalog/APOType.h"

#include <optional>
#include <span>
#include <string_view>

struct APOCatalogueEntry
{
    const char* clsid;
    /// The name that the control API opens. Null for an APO that cannot be controlled, which has no type or product.
    const char* apoKeyName;
    EAPOType type;
    std::optional<uint32_t> productId;
};

extern const std::span<const APOCatalogueEntry> APOCatalogue;

/// These two answer "" when no row matches, and null when the row has no name.
const char* GetAPONameByCLSID(std::string_view clsid);
const char* GetAPONameByType(EAPOType type);

/// These answer EAPOType::None when no row matches.
EAPOType GetAPOTypeByCLSID(std::string_view clsid);
EAPOType GetAPOTypeByName(std::string_view name);
EAPOType GetAPOTypeByProductId(uint32_t productId);

std::optional<uint32_t> GetProductIdByAPOType(EAPOType type);

/// "" for a type that has none.
const char* GetEffectName(EAPOType type);
