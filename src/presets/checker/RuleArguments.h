#pragma once

#include <cstdint>

/// Whether a preset has to hold a parameter.
enum class Presence
{
    Optional,
    Required,
    Forbidden
};

/// What a preset's default flag has to be.
enum class DefaultFlag
{
    Clear,
    Set
};

/// One row of a table of parameter rules.
struct SParamRule
{
    bool nCheckExistence;
    bool nCheckValue;
    uint32_t nParamID;
    double dValue;
};

/// Decides how many modes and sub-types a set has to have.
struct SModeCountRule
{
    uint32_t nProductType = 0;
    /// Variants 4 and 5 of a render product have one output mode and one sound mode more than the others.
    uint32_t nVariant = 0;
    bool bCheckOutputCount = false;
    /// A voice product with this flag has six sub-types rather than four, and sound mode 1 as its default.
    bool bVariantFlag = false;
    bool bCheckDefault = false;
};

/// What `CheckParamListsMatch` compares.
struct SParamListComparison
{
    bool bCompareValues = false;
    /// Only the parameters that the selector lists; otherwise only those that it does not.
    bool bListedOnly = false;
};
