/*
 * Times the reading of presets from a BPAU blob and prints it beside two plain copies of the same
 * bytes and beside the reading of a blob with twice the presets. A Blob writes its own presets to
 * bytes once, when it is built, and its timings all work on those bytes. Each timing checks its
 * result after the clock has stopped and throws if it is wrong. The four timings take turns, so
 * that a slow spell of the machine falls on all of them alike.
 */
#include "base/Text.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "catalog/ParamsMap.h"
#include "presets/PresetSet.h"

namespace
{

constexpr int Rounds = 200;
constexpr int PresetCount = 245;
constexpr int SoundModes = 5;
constexpr double CopyTarget = 20;
// Work that grows in step with the number of presets gives about 2 here, and work that grows with
// its square about 4.
constexpr double DoublingTarget = 2.3;

/// Each preset holds every parameter of the render processor.
CUltoAudioPresetSet MakeFullPresets(int count)
{
    CUltoAudioPresetSet set;
    for (int index = 0; index < count; ++index)
    {
        // The index splits into an address that no other index shares: 7 becomes 1 and 2. The 245
        // presets thus fill 49 groups of 5.
        CUltoAudioPreset& preset = set.FindOrCreate(index / SoundModes, index % SoundModes);
        preset.m_strName = Format("Preset %d", index);
        // The same parameter differs from preset to preset, so a mix-up fails the comparison in
        // TimeReading: id 47 is 3.047 in preset 3 and 4.047 in preset 4. NextByParamID takes no
        // argument, so the body must not start another walk of the map.
        for (const auto* entry = RenderParamMap.FirstByParamID(); entry; entry = RenderParamMap.NextByParamID())
            preset.AppendParam(entry->nParamID, index + entry->nParamID / 1000.0);
    }
    return set;
}

class Blob
{
public:
    explicit Blob(int presetCount)
        : m_presets(MakeFullPresets(presetCount)), m_bytes(m_presets.WriteBPAUBlob().value()),
          m_warmCopy(m_bytes.size())
    {
    }

    Seconds TimeReading() const
    {
        CUltoAudioPresetSet set;
        bool read = false;
        const Seconds time = Time([&] { read = set.ReadBPAUBlob(m_bytes, /*clear*/ true); });
        Require(read && set == m_presets, "The blob did not give its presets back");
        return time;
    }

    /// A reader has to find room for what it reads, and the system has to provide the pages.
    Seconds TimeCopyToNewMemory() const
    {
        // It starts empty on each call, so the timed assignment has to obtain its memory too.
        Bytes copy;
        const Seconds time = Time([&] { copy = m_bytes; });
        Require(copy == m_bytes, "The copy differs");
        return time;
    }

    /// The first copy brings both buffers into the processor's caches.
    Seconds TimeCopyToWarmMemory()
    {
        constexpr int Copies = 5;
        const auto copy = [&] { std::ranges::copy(m_bytes, m_warmCopy.begin()); };
        // The median of five passes over the slow first copy.
        const Seconds time = MediansInTurn(Copies, [&] { return Time(copy); }).front();
        Require(m_warmCopy == m_bytes, "The copy differs");
        return time;
    }

    double Megabytes() const { return m_bytes.size() / 1e6; }

private:
    // The order of these members matters: the constructor writes the bytes from the presets, and
    // sizes the warm buffer by the bytes.
    const CUltoAudioPresetSet m_presets;
    const Bytes m_bytes;
    Bytes m_warmCopy;
};

} // namespace

void MeasureBlobReading()
{
    Blob blob(PresetCount);
    const Blob doubled(2 * PresetCount);
    const auto [time, newCopy, warmCopy, doubledTime] = MediansInTurn(
        Rounds, [&] { return blob.TimeReading(); }, [&] { return blob.TimeCopyToNewMemory(); },
        [&] { return blob.TimeCopyToWarmMemory(); }, [&] { return doubled.TimeReading(); });

    PrintTime(Format("reading a sectioned blob of %d full presets (%.1f MB)", PresetCount, blob.Megabytes()), time,
              {"copying its bytes into new memory", newCopy}, CopyTarget);
    PrintTime("the same reading", time, {"copying its bytes into a warm buffer", warmCopy}, CopyTarget);
    PrintTime("reading twice the presets", doubledTime, {"the reading above", time}, DoublingTarget);
}
