#pragma once

// The descriptions of a plug-in's process code: what it needs of each kind of processor that it can run on.

#include "framework/values/FourCC.h"
#include "framework/xml/XMLElement.h"

enum class EProcessorFamily : uint32_t
{
    Native = 0,
    FixedPoint = 1
};

// The host's own numbers for a processor and an operating system.
enum class ProcessorType : long;
enum class EOSType : long;

struct SProcessorSpec
{
    EProcessorFamily family = EProcessorFamily::Native;
};

class CProcCodeDesc : public CXMLable
{
public:
    /// A block of the processor's external memory.
    struct SExternBuffDesc : CXMLable
    {
        void ReadFromXML(const kvXML::CXMLElement* element) override;
        kvXML::CXMLElement* WriteToXML(kvXML::CXMLElement* parent) const override;

        uint32_t memorySpace = 0;
        uint32_t stateWords = 0;
        uint32_t coefficientWords = 0;
    };

    /// Describes process code that a host carries to another processor.
    struct CTRParamDesc : CXMLable
    {
    };

    void ReadFromXML(const kvXML::CXMLElement* element) override;
    kvXML::CXMLElement* WriteToXML(kvXML::CXMLElement* parent) const override;

    KCFourCC& ResType_() { return m_resType; }
    int16_t& ResID_() { return m_resId; }
    const char* GetProcessFuncName() const { return m_processFuncName.c_str(); }
    EProcessorFamily& ProcessorFamily() { return m_family; }

    // The words that it needs of the processor's two data memories and of its program memory.
    uint32_t& InternalX() { return m_internalX; }
    uint32_t& InternalY() { return m_internalY; }
    uint32_t& InternalP() { return m_internalP; }

    uint32_t GetMaxSampleRate() const { return m_maxSampleRate; }
    uint32_t& TotalInputs() { return m_totalInputs; }
    uint32_t& SideChainInputs() { return m_sideChainInputs; }
    uint32_t& Outputs() { return m_outputs; }
    std::vector<SExternBuffDesc>& ExternBuffDescs() { return m_externBuffers; }
    /// The cycles per sample on each model of the family; -1 for a model that it does not run on.
    std::vector<long>& CyclesList() { return m_cycles; }

    int16_t& IdleResID_() { return m_idleResId; }
    uint32_t& IdleInternalP() { return m_idleInternalP; }
    bool HasMIDIInput() const { return m_hasMidiInput; }
    CTRParamDesc* GetTRParams() { return &m_trParams; }

private:
    /// Calls `visit` with the attribute name and the member of each number.
    static void VisitNumbers(auto& description, auto visit);

    KCFourCC m_resType;
    int16_t m_resId = 0;
    kvXML::Name m_processFuncName;
    EProcessorFamily m_family = EProcessorFamily::Native;
    uint32_t m_internalX = 0;
    uint32_t m_internalY = 0;
    uint32_t m_internalP = 0;
    uint32_t m_maxSampleRate = 0;
    uint32_t m_totalInputs = 0;
    uint32_t m_sideChainInputs = 0;
    uint32_t m_outputs = 0;
    std::vector<SExternBuffDesc> m_externBuffers;
    std::vector<long> m_cycles;
    int16_t m_idleResId = 0;
    uint32_t m_idleInternalP = 0;
    bool m_hasMidiInput = false;
    CTRParamDesc m_trParams;
};

/// Its XML is a `ProcessCodes` element.
class CProcessCodeManager : public CXMLable
{
public:
    void ReadFromXML(const kvXML::CXMLElement* element) override;
    kvXML::CXMLElement* WriteToXML(kvXML::CXMLElement* parent) const override;

    std::vector<CProcCodeDesc>& ProcCodeDescs() { return m_descriptions; }

    /// The number from which the descriptions' resource ids count.
    int16_t GetResBase() const { return m_resBase; }
    void SetResBase(int16_t base) { m_resBase = base; }

private:
    std::vector<CProcCodeDesc> m_descriptions;
    int16_t m_resBase = 0;
};
