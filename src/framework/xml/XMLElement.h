#pragma once

#include "framework/values/FixedString.h"

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvXML
{

using Name = KCFixedString<63>;
using Attribute = KCFixedStringPair<63, 127>;

/// An element with its attributes and children, both in document order. A copy is a copy of the whole tree.
class CXMLElement
{
public:
    enum class Type
    {
        /// Holds text, or nothing.
        Leaf,
        /// Holds other elements.
        Branch
    };

    explicit CXMLElement(std::string_view name, std::string_view text = {}) : m_name(name), m_text(text) {}

    std::string_view GetName() const { return m_name; }
    Type GetType() const { return m_children.empty() ? Type::Leaf : Type::Branch; }

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text) { m_text = text; }

    const std::vector<Attribute>& GetAttribVec() const { return m_attributes; }
    std::optional<std::string_view> GetAttrib(std::string_view name) const;
    /// False, and the value is left alone, unless the attribute exists and is an integer.
    bool GetAttrib(std::string_view name, long& value) const;
    /// The same for a real number.
    bool GetAttrib(std::string_view name, double& value) const;
    void SetAttrib(std::string_view name, std::string_view value);
    void SetAttrib(std::string_view name, double value);

    const std::list<CXMLElement>& GetChildren() const { return m_children; }
    /// The first child of that name, or null.
    const CXMLElement* FindChild(std::string_view name) const;
    /// Empty when there is no such child.
    std::string_view GetChildText(std::string_view name) const;
    std::optional<double> GetChildNumber(std::string_view name) const;

    /// The child stays where it is while others are added.
    CXMLElement& AddChild(CXMLElement child);
    CXMLElement& AddChild(std::string_view name, std::string_view text = {});

    bool operator==(const CXMLElement&) const = default;

private:
    Name m_name;
    std::string m_text;
    std::vector<Attribute> m_attributes;
    std::list<CXMLElement> m_children;
};

} // namespace kvXML

/// Deep equality, in which the order of attributes and of children counts.
inline bool IsSameXMLElement(const kvXML::CXMLElement& left, const kvXML::CXMLElement& right)
{
    return left == right;
}

/// The base of everything that reads or writes itself as XML.
class CXMLable
{
public:
    virtual ~CXMLable() = default;

    virtual void ReadFromXML(const kvXML::CXMLElement* /*element*/) {}
    /// Adds the object under the parent, and answers the element that describes it.
    virtual kvXML::CXMLElement* WriteToXML(kvXML::CXMLElement* parent) const { return parent; }
};
