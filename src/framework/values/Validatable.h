#pragma once

#include "framework/values/Errors.h"

/// The base of objects that remember the error which made them unusable.
class KUValidatable
{
public:
    explicit KUValidatable(long error = KT_OK) : m_error(error) {}
    virtual ~KUValidatable() = default;

    virtual bool IsValidSelf() const { return true; }

    bool IsValid() const { return IsValidSelf() && m_error == KT_OK; }
    bool IsValid(long& error) const
    {
        error = m_error;
        return IsValid();
    }

    long GetError() const { return m_error; }
    void SetError(long error) const { m_error = error; }
    const char* ErrorName() const { return KTErrName(m_error); }

private:
    mutable long m_error;
};
