#pragma once

#include "framework/xml/XMLElement.h"

#include <memory>

/// What a special kind of parameter carries besides its value.
class KCParamExtension : public CXMLable
{
public:
    /// The base of data that all copies of an extension share.
    class Data
    {
    public:
        virtual ~Data() = default;
    };

    virtual std::unique_ptr<KCParamExtension> CreateCopy() const = 0;

    virtual void SetDataPtr(std::shared_ptr<Data> data) { m_data = std::move(data); }
    virtual Data* GetDataPtr() const { return m_data.get(); }
    virtual std::shared_ptr<Data> CreateData() const { return nullptr; }

private:
    std::shared_ptr<Data> m_data;
};
