/*
 * Creates or attaches to a named block of memory and maps it for reading and writing. The mapping
 * handle and the size are kept only once the view exists, so a failed attempt leaves the object
 * closed and it can be opened again.
 */
#include "channel/SharedMemory.h"

#include "base/Security.h"
#include "channel/ObjectNames.h"

CSharedMemory::CSharedMemory(std::string_view name, uint32_t size, bool global)
{
    Open(name, size, nullptr, global, true);
}

bool CSharedMemory::Open(std::string_view name, uint32_t size, bool* existed, bool global, bool create)
{
    constexpr DWORD Access = FILE_MAP_READ | FILE_MAP_WRITE;

    const std::string fullName = QualifyObjectName(name, global);
    if (fullName.size() > MaxObjectNameLength)
        return false;

    bool found = true;
    if (!IsOpen())
    {
        KernelHandle mapping(create ? CreateFileMappingA(INVALID_HANDLE_VALUE, SharedSecurityAttributes(),
                                                         PAGE_READWRITE, 0, size, fullName.c_str())
                                    : OpenFileMappingA(Access, FALSE, fullName.c_str()));
        // Has to be read before `MapViewOfFile`, which may replace the last error. Creating
        // succeeds for an existing name too, and only this code tells the cases apart.
        found = !create || GetLastError() == ERROR_ALREADY_EXISTS;
        if (mapping)
            m_view.reset(static_cast<uint8_t*>(MapViewOfFile(mapping.get(), Access, 0, 0, size)));
        if (!m_view)
            return false;
        m_mapping = std::move(mapping);
        m_size = size;
    }
    if (existed)
        *existed = found;
    return true;
}

void CSharedMemory::Close()
{
    m_view.reset();
    m_mapping.reset();
    // `GetBytes` pairs this size with the view, which is now null.
    m_size = 0;
}
