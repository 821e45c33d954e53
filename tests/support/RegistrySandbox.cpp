#include "support/RegistrySandbox.h"

#include "base/RegistryHelpers.h"
#include "base/Text.h"

#include <stdexcept>

RegistrySandbox::RegistrySandbox() : m_path(Format("Software\\UltoAudioTests\\%lu", GetCurrentProcessId()))
{
    // Process ids come round again, and a test that crashed has left its keys.
    RegDeleteKeyTree(HKEY_CURRENT_USER, m_path);
    m_machine = RegKey::Create(HKEY_CURRENT_USER, MachineKeyPath(), KEY_ALL_ACCESS);
    m_user = RegKey::Create(HKEY_CURRENT_USER, m_path + "\\User", KEY_ALL_ACCESS);
    if (!m_machine || !m_user || RegOverridePredefKey(HKEY_LOCAL_MACHINE, m_machine.Get()) != ERROR_SUCCESS ||
        RegOverridePredefKey(HKEY_CURRENT_USER, m_user.Get()) != ERROR_SUCCESS)
        throw std::runtime_error("The registry could not be sandboxed");
}

RegistrySandbox::~RegistrySandbox()
{
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegDeleteKeyTree(HKEY_CURRENT_USER, m_path);
}
