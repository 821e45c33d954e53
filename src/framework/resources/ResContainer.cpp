/*
 * Finds a module's resources by type and number, and shares one container among all users of the
 * same module. The containers live in a map keyed by module handle, with a count of users beside
 * each. Attaching creates or reuses an entry and raises its count, and detaching lowers it and
 * destroys the container at zero. One mutex guards the map and the counts.
 */
#include "framework/resources/ResContainer.h"

#include "base/DebuggerOutput.h"
#include "base/Text.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace
{

struct Attachment
{
    explicit Attachment(HMODULE module) : container(module) {}

    KTResContainerType container;
    size_t users = 0;
};

std::mutex AttachmentsLock;
std::map<void*, Attachment> Attachments;

// The system looks up the module that contains the address; comparing it with the reference then
// rejects addresses inside a module that are not its handle. The reference count stays untouched,
// so nothing has to be released.
bool IsLoadedModule(void* reference)
{
    HMODULE module = nullptr;
    return reference &&
           GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              static_cast<const wchar_t*>(reference), &module) &&
           module == reference;
}

std::string TypeName(KCFourCC type)
{
    std::string name = FourCCToString(type);
    // For a name of blanks only, the search gives npos, and adding 1 wraps to 0, which erases the
    // whole text.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

} // namespace

ByteView KTResContainerType::Find(KCFourCC type, uint16_t id) const
{
    const HRSRC resource = FindResourceA(m_module, MAKEINTRESOURCEA(id), TypeName(type).c_str());
    const HGLOBAL loaded = resource ? LoadResource(m_module, resource) : nullptr;
    return loaded ? ViewBytes(LockResource(loaded), SizeofResource(m_module, resource)) : ByteView();
}

kvXML::Document KTResContainerType::ReadXML(KCFourCC type, uint16_t id, kvXML::ElementFilter filter) const
{
    const ByteView bytes = Find(type, id);
    // A resource of zero length counts as not found too.
    if (bytes.empty())
        return {std::nullopt, KT_RESOURCE_NOT_FOUND, Format("%s %u: not found", TypeName(type).c_str(), id), 0};

    kvXML::Document document = kvXML::ParseXML(AsText(bytes), std::move(filter));
    if (!document.root)
    {
        document.error =
            Format("%s %u, line %lu: %s", TypeName(type).c_str(), id, document.line, document.error.c_str());
        WriteDebuggerOutput((document.error + '\n').c_str());
    }
    return document;
}

long RMAttachResContainer(void* resourceReference, KTResContainerType** container)
{
    *container = nullptr;
    if (!IsLoadedModule(resourceReference))
        return KT_RESOURCE_NOT_FOUND;

    const std::lock_guard lock(AttachmentsLock);
    // Map entries keep their address while others come and go, so the pointer handed out stays
    // valid until this entry is erased.
    Attachment& attachment =
        Attachments.try_emplace(resourceReference, static_cast<HMODULE>(resourceReference)).first->second;
    ++attachment.users;
    *container = &attachment.container;
    return KT_OK;
}

// Adds no user: the pointer is good only while somebody's attachment lasts.
long RMGetResContainer(void* resourceReference, KTResContainerType** container)
{
    const std::lock_guard lock(AttachmentsLock);
    const auto entry = Attachments.find(resourceReference);
    *container = entry != Attachments.end() ? &entry->second.container : nullptr;
    return *container ? KT_OK : KT_RESOURCE_NOT_FOUND;
}

long RMDetachResContainer(KTResContainerType* container)
{
    const std::lock_guard lock(AttachmentsLock);
    // Compares addresses without following the pointer, so an unknown or null container just gives
    // KT_BAD_ARGUMENT.
    const auto entry = std::ranges::find_if(
        Attachments, [&](const auto& attached) { return &attached.second.container == container; });
    if (entry == Attachments.end())
        return KT_BAD_ARGUMENT;
    if (--entry->second.users == 0)
        Attachments.erase(entry);
    return KT_OK;
}
