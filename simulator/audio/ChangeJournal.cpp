#include "simulator/audio/ChangeJournal.h"

#include "base/RegistryHelpers.h"
#include "base/Text.h"
#include "simulator/audio/SimulatorRegistry.h"

namespace
{

constexpr const char* LatestChangeValue = "LatestChange";
constexpr uint32_t JournalLength = 512;

std::string ValueNameOfChange(uint32_t number)
{
    return Format("Change%u", number % JournalLength);
}

} // namespace

void RecordChange(std::string_view endpointId, AudioChange change)
{
    CopyWhole(change.endpointId, endpointId);

    const SimulatorLock lock;
    const RegKey key = RegKey::Create(HKEY_LOCAL_MACHINE, SimulatorKeyPath, KEY_READ | KEY_WRITE);
    const uint32_t number = key.ReadDword(LatestChangeValue).value_or(0) + 1;
    // The number comes last, as readers take no lock.
    key.WriteBytes(ValueNameOfChange(number).c_str(), BytesOf(change));
    key.WriteDword(LatestChangeValue, number);
}

uint32_t LatestChangeNumber()
{
    return RegGetDWORDValue(SimulatorKeyPath, LatestChangeValue, 0);
}

std::optional<AudioChange> ReadChange(uint32_t number)
{
    return ReadStoredRecord<AudioChange>(RegKey::Open(HKEY_LOCAL_MACHINE, SimulatorKeyPath, KEY_READ),
                                         ValueNameOfChange(number));
}
