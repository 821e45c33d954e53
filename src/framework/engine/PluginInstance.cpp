/*
 * Lets a host read and set single properties of a plug-in through its instance record. A selector
 * picks the property, and the index matters only where a property has several entries. Both
 * functions check their pointers before they touch the algorithm, and answer KT_NOT_SUPPORTED for
 * a selector that they do not handle, such as SetupName when reading.
 */
#include "framework/engine/PluginInstance.h"

#include "framework/engine/Algorithm.h"

namespace
{

// Brings the getters' various number types to long, and returns KT_OK so that a case is one
// statement. The pointer must not be null, which GetPluginInfo checks beforehand.
template <typename Number>
long Answer(long* value, Number number)
{
    *value = static_cast<long>(number);
    return KT_OK;
}

} // namespace

long GetPluginInfo(PluginInstance* instance, unsigned selector, unsigned index, long* value)
{
    if (!instance || !instance->algorithm || !value)
        return KT_BAD_ARGUMENT;

    cALGORITHM& algorithm = *instance->algorithm;
    // The enumeration has a fixed underlying type, so any number from the host can be converted;
    // unknown ones reach the default case.
    switch (static_cast<PluginInfo>(selector))
    {
    case PluginInfo::NumParams:
        return Answer(value, algorithm.GetNumParams());
    case PluginInfo::ParamNumStates:
        return algorithm.IsParam(index) ? Answer(value, algorithm.GetParamNumStates(index)) : KT_BAD_ARGUMENT;
    case PluginInfo::NumMeters:
        return Answer(value, algorithm.GetMeterManager().GetNumMeters());
    case PluginInfo::SetupBufferSize:
        return Answer(value, algorithm.GetSetupBufferSize());
    case PluginInfo::CoefsSize:
        return Answer(value, algorithm.GetCoefsSize());
    case PluginInfo::StatesSize:
        return Answer(value, algorithm.GetStatesSize());
    case PluginInfo::UndoLevel:
        return Answer(value, algorithm.GetUndoLevel());
    default:
        return KT_NOT_SUPPORTED;
    }
}

long SetPluginInfo(PluginInstance* instance, unsigned selector, unsigned index, long value, const char* text)
{
    if (!instance || !instance->algorithm)
        return KT_BAD_ARGUMENT;

    switch (static_cast<PluginInfo>(selector))
    {
    case PluginInfo::UndoLevel:
        if (value < 0)
            return KT_BAD_ARGUMENT;
        instance->algorithm->SetUndoLevel(value);
        return KT_OK;
    case PluginInfo::SetupName:
        // The index picks one entry of BothSetups, so a call names one setup. The numeric value is
        // ignored here.
        if (!text || index >= BothSetups.size())
            return KT_BAD_ARGUMENT;
        instance->algorithm->SetSetupName(text, BothSetups[index]);
        return KT_OK;
    default:
        return KT_NOT_SUPPORTED;
    }
}
