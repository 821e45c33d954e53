#pragma once

#include "framework/values/Validatable.h"

#include <string>
#include <utility>

namespace kvFM
{

/// A file-system path. The empty path is not valid.
class KCStPath : public KUValidatable
{
public:
    KCStPath() = default;
    explicit KCStPath(std::wstring path) : m_path(std::move(path)) {}

    bool IsValidSelf() const override { return !m_path.empty(); }

    const std::wstring& GetPath() const { return m_path; }

private:
    std::wstring m_path;
};

/// The path of a file that can be made again.
class KCStCachePath : public KCStPath
{
public:
    using KCStPath::KCStPath;
};

} // namespace kvFM
