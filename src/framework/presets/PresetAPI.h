#pragma once

#include "framework/presets/PresetInfo.h"

class cALGORITHM;

/// The handle through which the presets manager reaches an algorithm.
class CPublicAlg
{
public:
    explicit CPublicAlg(cALGORITHM* algorithm) : m_algorithm(algorithm) {}

    cALGORITHM& GetAlg() const { return *m_algorithm; }

private:
    cALGORITHM* m_algorithm;
};

/// Reads the presets that are compiled into a plug-in.
class CPresetAPI
{
public:
    /// The factory presets in their order, without payloads; none when the resource is missing or malformed.
    static std::vector<CPresetInfo> ListFactoryPresets(const CPublicAlg& algorithm);

    /// Reads the preset's payloads from its resource, as far as its load flags ask. The preset must be of the generic
    /// type given, unless that is "????". A failure changes nothing.
    static long ReadPresetInfo(const CPublicAlg& algorithm, CPresetInfo& preset, KCFourCC genericType = {});
};
