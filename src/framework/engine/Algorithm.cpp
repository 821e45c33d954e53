/*
 * Brings a plug-in from its XML descriptions to usable parameters, and takes it down again. The
 * create status gates what follows: until `FinishCreate` has succeeded, `InitData` answers that
 * status and `InitAlg` does nothing. The plug-in's own hooks supply the names that the parameter
 * list is read with, so they run in the middle of creation. The rest writes the description back,
 * keeps the host's callback, drives the meters and filters presets.
 */
#include "framework/engine/Algorithm.h"

#include "base/DebuggerOutput.h"
#include "framework/gui/StandardGUI.h"
#include "framework/presets/PresetsManager.h"
#include "framework/values/Numbers.h"

#include <algorithm>

cALGORITHM::cALGORITHM(const KorvaComponentInfo* componentInfo, KTResContainerType* resources)
    : m_componentInfo(*componentInfo), m_resources(resources), m_wordFormat(GetWordFormat(componentInfo->native))
{
}

cALGORITHM::~cALGORITHM() = default;

long cALGORITHM::FinishCreate()
{
    // Controls and meters point into the parameters, which therefore are never read again.
    if (m_createStatus == KT_OK)
        return KT_OK;

    // Only success is final: after a failure, another call reads the descriptions again.
    m_createStatus = ReadDescriptions();
    if (m_createStatus == KT_OK)
        FinishCreateSelf();
    return m_createStatus;
}

// Works on local documents and a local list until everything has been accepted, so a failure
// leaves the parameters and meters as they were.
long cALGORITHM::ReadDescriptions()
{
    // `description` points into this document, which therefore has to live until `ReadFromXML` has
    // run.
    const kvXML::Document algorithms = m_resources->ReadXML(ALGORITHM_RESOURCE, DESCRIPTION_RESOURCE_ID);
    if (!algorithms.root)
        return FailToCreate(algorithms.status, algorithms.error);
    const kvXML::CXMLElement* description = algorithms.root->FindChild("cALGORITHM");
    if (!description)
        return FailToCreate(KT_BAD_XML, "No cALGORITHM");

    const kvXML::Document parameters = m_resources->ReadXML(PARAMETERS_RESOURCE, DESCRIPTION_RESOURCE_ID);
    if (!parameters.root)
        return FailToCreate(parameters.status, parameters.error);

    ParamVocabulary vocabulary;
    // These hooks come before the list is read, because the descriptions refer to the plug-in's
    // functions and classes by name.
    PrepareScaleFunctionsMapSelf(vocabulary.scales);
    PrepareDisplayFunctionsMapSelf(vocabulary.displayFunctions);
    PrepareParamExtensionFactoryMapSelf(vocabulary.extensions);
    ParamList list = ReadParamList(*parameters.root, vocabulary);
    if (!list.error.empty())
        return FailToCreate(KT_BAD_XML, list.error);

    ReadFromXML(description);
    m_params = std::move(list.params);
    // Has to follow the move, since the meters must point into the vector that stays.
    m_meterManager.SetMeters(m_params);
    return KT_OK;
}

long cALGORITHM::FailToCreate(long status, std::string error)
{
    m_createError = std::move(error);
    WriteDebuggerOutput(("The plug-in could not be created: " + m_createError + '\n').c_str());
    return status;
}

void cALGORITHM::ReadFromXML(const kvXML::CXMLElement* element)
{
    m_korvaInfo.ReadFromXML(element);
    // Text that is no number gives 0. A negative level is raised to 0 as well, because the
    // unsigned member would turn -1 into 4294967295.
    m_undoLevel = std::max(0L, ParseInteger(element->GetChildText("UndoLevel")).value_or(0));
    if (const kvXML::CXMLElement* processCodes = element->FindChild("ProcessCodes"))
        m_processCodes.ReadFromXML(processCodes);
}

kvXML::CXMLElement* cALGORITHM::WriteToXML(kvXML::CXMLElement* parent) const
{
    kvXML::CXMLElement& element = parent->AddChild("cALGORITHM");
    m_korvaInfo.WriteToXML(&element);
    element.AddChild("UndoLevel", std::to_string(m_undoLevel));
    m_processCodes.WriteToXML(&element);
    return &element;
}

long cALGORITHM::InitData()
{
    if (m_createStatus != KT_OK)
        return m_createStatus;
    // A failing hook ends the call before the copy, so its half-made values do not spread to the
    // other setup.
    if (const long status = InitDataSelf(); status != KT_OK)
        return status;
    CopySetup(m_activeSetup, OtherSetup(m_activeSetup));
    return KT_OK;
}

void cALGORITHM::InitAlg(bool sendToHost)
{
    if (m_createStatus != KT_OK)
        return;
    // The bands come first, so that the coefficient update can build on their results.
    RecalcAllBandsSelf();
    UpdateDSPCoefs(sendToHost);
}

void cALGORITHM::Dispose()
{
    // The hook still finds the GUI and the callback in place. Afterwards both are only forgotten,
    // not deleted, and edits no longer reach the host.
    DisposeSelf();
    m_gui = nullptr;
    m_execCallBack = nullptr;
}

long cALGORITHM::SetExecCallBack(ExecCallBack callBack, long refCon)
{
    m_execCallBack = callBack;
    m_execRefCon = refCon;
    return KT_OK;
}

void cALGORITHM::DoIdle(short /*visible*/)
{
    m_meterManager.UpdateDisplays();
}

CStandardGUI_X* cALGORITHM::CreateStandardGUI(KTResContainerType* resources)
{
    return new CStandardGUI_X(resources);
}

EReplyFromPresetFilter cALGORITHM::QueryPresetFilter(EQueryPresetFilter query, std::string* reason, CPresetInfo* preset,
                                                     long argument)
{
    // A null preset skips the type check and goes straight to the hook, so an override has to be
    // ready for null.
    if (!preset || preset->GetGenericType() == m_korvaInfo.GetAlgType())
        return QueryPresetFilterSelf(query, reason, preset, argument);
    if (reason)
        *reason = "The preset belongs to another plug-in.";
    return EReplyFromPresetFilter::Reject;
}
