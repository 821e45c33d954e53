#pragma once

#include "catalog/APOSlots.h"
#include "endpoints/MyAPO.h"

#include <span>
#include <vector>

/// The registered APO classes that are known for one kind of effect slot, in the order in which they were added. The
/// product's APOControl key keeps a list for every kind but the capture stream effect.
class CMyAPOList
{
public:
    /// Starts with the kept classes, then the built-in ones.
    explicit CMyAPOList(EAPOSlotKind kind);

    /// Passes over a class that is listed or has no server; saves when asked even then.
    void Add(std::string_view clsid, bool save);
    void Load();
    void Save() const;
    void Clear() { m_apos.clear(); }

    std::span<const CMyAPO> GetAPOs() const { return m_apos; }

private:
    std::vector<CMyAPO> m_apos;
    EAPOSlotKind m_kind;
};
