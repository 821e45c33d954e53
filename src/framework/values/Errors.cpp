/*
 * Turns status codes into short English texts by looking them up in a constant table.
 */
#include "framework/values/Errors.h"

#include "base/Table.h"

namespace
{

struct NamedError
{
    long code;
    const char* name;
};

// A code without a row here is reported as "Unknown error", so a new status code needs its own
// row.
constexpr NamedError ErrorNames[] = {
    {KT_OK, "No error"},
    {KT_FAILED, "Failed"},
    {KT_NO_PROCESS_CODE, "No process code"},
    {KT_BAD_ARGUMENT, "Bad argument"},
    {KT_NOT_SUPPORTED, "Not supported"},
    {KT_RESOURCE_NOT_FOUND, "Resource not found"},
    {KT_BAD_XML, "Bad XML"},
    {KT_DAMAGED_DATA, "Damaged data"},
    {KT_GUI_NOT_READY, "GUI not ready"},
    {KT_OUT_OF_MEMORY, "Out of memory"},
    {KT_INSTANCE_NOT_CREATED, "Instance not created"},
};

} // namespace

const char* KTErrName(long error)
{
    const NamedError* row = FindRow(ErrorNames, &NamedError::code, error);
    return row ? row->name : "Unknown error";
}
