/*
 * Converts the descriptions of process code to XML and back. One list of attribute names and
 * fields serves both directions: visited with NumberReader it fills the fields, and with
 * NumberWriter it sets the attributes. The manager's element holds one child per description,
 * which in turn holds its external buffers and cycle counts.
 */
#include "framework/engine/ProcessCode.h"

#include "framework/values/Numbers.h"

namespace
{

using kvXML::CXMLElement;

// An attribute that GetAttrib cannot deliver leaves the field as it was, so the defaults survive.
// The returned function refers to the element and must not outlive it.
auto NumberReader(const CXMLElement& element)
{
    return [&element]<typename Field>(const char* name, Field& field) {
        if (long number = 0; element.GetAttrib(name, number))
            field = static_cast<Field>(number);
    };
}

auto NumberWriter(CXMLElement& element)
{
    // Everything is written as a whole number, including enumerations and flags:
    // EProcessorFamily::FixedPoint becomes 1, and true becomes 1.
    return
        [&element](const char* name, auto field) { element.SetAttrib(name, std::to_string(static_cast<long>(field))); };
}

// The buffer's type is deduced, so the same list accepts the constant object when writing and the
// changeable one when reading.
void VisitBufferNumbers(auto& buffer, auto visit)
{
    visit("MemorySpace", buffer.memorySpace);
    visit("StateWords", buffer.stateWords);
    visit("CoefficientWords", buffer.coefficientWords);
}

} // namespace

void CProcCodeDesc::SExternBuffDesc::ReadFromXML(const CXMLElement* element)
{
    VisitBufferNumbers(*this, NumberReader(*element));
}

CXMLElement* CProcCodeDesc::SExternBuffDesc::WriteToXML(CXMLElement* parent) const
{
    CXMLElement& element = parent->AddChild("ExternalBuffer");
    VisitBufferNumbers(*this, NumberWriter(element));
    return &element;
}

// A number added here is both read and written. The names are part of the XML format: after a
// rename, values stored under the old name are no longer found, and the field keeps its default.
void CProcCodeDesc::VisitNumbers(auto& description, auto visit)
{
    visit("ResID", description.m_resId);
    visit("ProcessorFamily", description.m_family);
    visit("InternalX", description.m_internalX);
    visit("InternalY", description.m_internalY);
    visit("InternalP", description.m_internalP);
    visit("MaxSampleRate", description.m_maxSampleRate);
    visit("TotalInputs", description.m_totalInputs);
    visit("SideChainInputs", description.m_sideChainInputs);
    visit("Outputs", description.m_outputs);
    visit("IdleResID", description.m_idleResId);
    visit("IdleInternalP", description.m_idleInternalP);
    visit("MIDIInput", description.m_hasMidiInput);
}

void CProcCodeDesc::ReadFromXML(const CXMLElement* element)
{
    *this = {};
    // The object has just been reset, so whatever the element lacks has its default value and
    // nothing remains from an earlier reading.
    if (const std::optional<std::string_view> type = element->GetAttrib("ResType"))
        m_resType = KCFourCC(*type);
    m_processFuncName << element->GetAttrib("Function").value_or("");
    VisitNumbers(*this, NumberReader(*element));

    for (const CXMLElement& child : element->GetChildren())
    {
        // Cycle counts are matched to processor models by position. Text that is no number
        // therefore becomes -1, "does not run on it", instead of being left out, which would shift
        // the later entries.
        if (child.GetName() == "ExternalBuffer")
            m_externBuffers.emplace_back().ReadFromXML(&child);
        else if (child.GetName() == "Cycles")
            m_cycles.push_back(ParseInteger(child.GetText()).value_or(-1));
    }
}

CXMLElement* CProcCodeDesc::WriteToXML(CXMLElement* parent) const
{
    CXMLElement& element = parent->AddChild("ProcessCode");
    element.SetAttrib("ResType", FourCCToString(m_resType));
    element.SetAttrib("Function", m_processFuncName);
    VisitNumbers(*this, NumberWriter(element));

    for (const SExternBuffDesc& buffer : m_externBuffers)
        buffer.WriteToXML(&element);
    for (const long cycles : m_cycles)
        element.AddChild("Cycles", std::to_string(cycles));
    return &element;
}

void CProcessCodeManager::ReadFromXML(const CXMLElement* element)
{
    *this = {};
    const auto read = NumberReader(*element);
    read("ResBase", m_resBase);
    // Children with other names are ignored. The order is kept, and it matters: InitProcessCode
    // uses the first description of a family.
    for (const CXMLElement& child : element->GetChildren())
    {
        if (child.GetName() == "ProcessCode")
            m_descriptions.emplace_back().ReadFromXML(&child);
    }
}

CXMLElement* CProcessCodeManager::WriteToXML(CXMLElement* parent) const
{
    CXMLElement& element = parent->AddChild("ProcessCodes");
    // Written directly, as the base belongs to the manager and not to the numbers that
    // VisitNumbers lists.
    element.SetAttrib("ResBase", std::to_string(m_resBase));
    for (const CProcCodeDesc& description : m_descriptions)
        description.WriteToXML(&element);
    return &element;
}
