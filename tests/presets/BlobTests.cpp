/*
 * Pins down two binary formats for preset sets, the flat SVUX blob and the sectioned BPAU blob,
 * byte by byte. The strings below are building blocks that the tests join into whole blobs for
 * FromHex, where quoted parts stand for their characters. Writers are compared with these bytes,
 * and readers are given them whole, cut or altered, after which the error text and the number of
 * remaining presets are checked. The formats differ in how they fail: a flat header that is
 * refused leaves the set alone, while the sectioned reader has cleared it by then.
 */
#include "presets/Samples.h"
#include "presets/formats/BlobFields.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// The double 1.0 with its lowest byte first.
const std::string One = " 00 00 00 00 00 00 F0 3F ";
// Output mode 0, sound mode 1, id 0x2C = 44 in two bytes, four zero bytes that mark a parameter,
// then the value: 16 bytes, hence the length 10 in the headers below.
const std::string FlatParameter = " 00 01 2C 00 00 00 00 00" + One;
// Modes 2 and 0, a two-byte number, the mark 3 for a chunk, a two-byte size and the contents: 13
// bytes.
const std::string FlatChunk = " 02 00 00 00 03 00 00 00 03 00 AA BB CC ";

// The first two bytes are the record's length without themselves: 19 more bytes here and 13 in the
// parameter that follows make 32, or 0x20. The 01 00 after the four bytes of the sub-type is the
// number of items.
const std::string MusicHead = " 20 00 00 01 00 00 00 00 01 00 00 00 01 00 05 'Music' 00 ";
const std::string MusicRecord = MusicHead + "2C 00 00 08 00" + One;
// A section's length counts its id byte but not itself: 1 for the id 04, 2 for the number of
// presets and 34 for the record make 37, or 0x25.
const std::string MusicSection = " 25 00 00 00 04 01 00" + MusicRecord;

// The four sections take 25, 13, 9 and 57 bytes with their length fields, together 104, or 0x68.
// The preset's 03 00 counts one parameter and two chunks, the second of them empty.
const std::string DescribedBlob = "'BPAU' 68 00 00 00"
                                  " 15 00 00 00 01 03 00 00 00 09 04 05 06 EF BE 00 00 00 00 00 00 00 00 00 00"
                                  " 09 00 00 00 02 02 01 03 'Ear' 06 00"
                                  " 05 00 00 00 03 03 'Set'"
                                  " 35 00 00 00 04 01 00"
                                  " 30 00 FF 02 04 03 02 01 03 00 07 00 01 80 05 'Night' 03 'Low'"
                                  " 34 12 00 08 00 00 00 00 00 00 00 00 C0"
                                  " 00 00 03 03 00 AA BB CC"
                                  " 01 00 03 00 00";

// One input with the error text and the number of presets expected after reading it; `what` names
// the case in a failure message.
struct Reading
{
    const char* what;
    std::string blob;
    std::string error;
    size_t presets;
};

} // namespace

TEST(BlobFields, AFieldThatDoesNotFitChangesNothing)
{
    Bytes buffer(7);
    BlobSpace space = buffer;
    EXPECT_TRUE(BlobPutU32(space, 0x04030201));
    // Three bytes are left. The number and the double are too long, "ABC" needs four bytes with
    // its length, and 256 is too great for one byte. Had a refused field used up space, "AB" would
    // no longer fit below.
    EXPECT_FALSE(BlobPutU32(space, 9) || BlobPutF64(space, 9) || BlobPutString(space, "ABC") || BlobPutU8(space, 256));
    EXPECT_TRUE(BlobPutString(space, "AB"));
    EXPECT_TRUE(space.empty());
    EXPECT_EQ(buffer, FromHex("01 02 03 04 02 'AB'"));

    const Bytes cut = FromHex("03 'AB'");
    ByteView rest = cut;
    std::string text = "kept";
    uint32_t number = 9;
    // The string claims three characters and has two, and the number needs four bytes of the
    // three. Neither the view nor the targets may change.
    EXPECT_FALSE(BlobGetString(rest, text) || BlobGetU32(rest, number));
    EXPECT_EQ(std::tuple(rest.size(), text, number), std::tuple(3u, "kept", 9u));
}

TEST(FlatBlob, IsWrittenToTheByte)
{
    EXPECT_EQ(CUltoAudioPresetSet().WriteSVUXBlob(), FromHex("'SVUX' 00 00 00 00"));
    CUltoAudioPresetSet set = MakeSet({MakePreset(0, 1, 0, {{44, 1.0}})});
    EXPECT_EQ(set.WriteSVUXBlob(), FromHex("'SVUX' 10 00 00 00" + FlatParameter));

    // The id 7 is not written: the record carries the chunk's position in its preset, here 0.
    set.FindOrCreate(2, 0).SetChunk(7, FromHex("AA BB CC"));
    // A mode is cut to its low byte, so 0x105 becomes 05. The records add up to 16 + 13 + 10 = 39
    // bytes, or 0x27.
    set.FindOrCreate(MODE_NOT_SET, 0x105).SetChunk(0, {});
    EXPECT_EQ(set.WriteSVUXBlob(),
              FromHex("'SVUX' 27 00 00 00" + FlatParameter + FlatChunk + "FF 05 00 00 03 00 00 00 00 00"));
}

TEST(FlatBlob, RecordsJoinThePresetOfTheirModes)
{
    CUltoAudioPresetSet set = MakeSet({MakePreset(0, 1, 2, {{50, 5.0}}), MakePreset(0, 1)});
    // A record with an unknown mark is eight bytes without contents and is skipped; no preset
    // appears for its modes 7 and 7.
    const std::string otherKind = " 07 07 00 00 00 01 00 00 ", emptyChunk = " FF 05 09 00 03 00 00 00 00 00 ";
    // A length of 0 is accepted although records follow, since reading runs on to the end of the
    // data.
    const Bytes blob =
        FromHex("'SVUX' 00 00 00 00" + FlatParameter + FlatChunk + otherKind + FlatParameter + emptyChunk);
    ASSERT_TRUE(set.ReadSVUXBlob(blob, "C:\\Tuning.bin", false));

    ASSERT_EQ(set.GetPresetCount(), 4u);
    // Records carry no sub-type, so both go to the first preset at 0 and 1 although its sub-type
    // is 2. A repeated id is appended, not overwritten.
    EXPECT_EQ(ParamsOf(*set.GetPreset(0)), (Params{{50, 5.0}, {44, 1.0}, {44, 1.0}}));
    EXPECT_TRUE(set.GetPreset(2)->IsAt(2, 0));
    EXPECT_EQ(set.GetPreset(2)->m_Chunks, std::vector<Bytes>{FromHex("AA BB CC")});
    EXPECT_EQ(set.GetPreset(2)->GetName(), "Tuning");
    EXPECT_TRUE(set.GetPreset(3)->IsAt(255, 5));
    // When read, the number that the writer fills with a position becomes the chunk's id, here 9.
    EXPECT_EQ(set.GetPreset(3)->IndexOfChunk(9), 0u);
}

TEST(FlatBlob, DamageIsReportedAndAForeignHeaderClearsNothing)
{
    // A count of 3 means that the header was refused before the set was cleared. Length 0x11 asks
    // for 17 bytes where 16 follow. A record cut short creates no preset, so only those before it
    // are counted.
    const Reading readings[] = {
        {"no data", "", "File is corrupted", 3},
        {"another magic", "'BPAU' 00 00 00 00", "File is corrupted", 3},
        {"too great a length", "'SVUX' 11 00 00 00" + FlatParameter, "File is corrupted", 3},
        {"no record", "'SVUX' 00 00 00 00", "No preset has been found", 0},
        {"only the magic", "'SVUX'", "No preset has been found", 0},
        {"a cut value", "'SVUX' 10 00 00 00" + FlatParameter + "01 01 00 00 00 00 00 00 00", "File is corrupted", 1},
        {"a cut chunk", "'SVUX' 00 00 00 00 02 00 00 00 03 00 00 00 03 00 AA BB", "File is corrupted", 0},
    };
    for (const Reading& reading : readings)
    {
        SCOPED_TRACE(reading.what);
        CUltoAudioPresetSet set = MakeSet({{}, {}, {}});
        EXPECT_FALSE(set.ReadSVUXBlob(FromHex(reading.blob), {}, true));
        EXPECT_EQ(set.m_strError, reading.error);
        EXPECT_EQ(set.GetPresetCount(), reading.presets);
    }
}

TEST(FlatBlob, AHeaderCutInsideItsLengthIsOneWithoutRecords)
{
    // Only the blobs are used here; the expected results are the same for each and stand in the
    // loop. Even FF FF FF is not held against the data, because an incomplete length is not a
    // length.
    const Reading readings[] = {
        {"no record", "'SVUX' 00 00 00 00", "", 0},
        {"one byte of the length", "'SVUX' 10", "", 0},
        {"two bytes", "'SVUX' 00 01", "", 0},
        {"three bytes", "'SVUX' FF FF FF", "", 0},
    };
    for (const Reading& reading : readings)
    {
        SCOPED_TRACE(reading.what);
        const CUltoAudioPresetSet held = MakeSet({MakePreset(0, 1, 0, {{44, 1.0}}), {}});
        CUltoAudioPresetSet cleared = held;
        EXPECT_FALSE(cleared.ReadSVUXBlob(FromHex(reading.blob), {}, true));
        EXPECT_EQ(cleared.m_strError, "No preset has been found");
        EXPECT_EQ(cleared.GetPresetCount(), 0u);

        CUltoAudioPresetSet added = held;
        // The same blob succeeds when the set is not cleared first, since presets remain in it:
        // finding no record is an error only for a set left empty.
        EXPECT_TRUE(added.ReadSVUXBlob(FromHex(reading.blob), {}, false));
        EXPECT_EQ(added.m_strError, "");
        EXPECT_EQ(added, held);
    }
}

TEST(SectionedBlob, IsWrittenToTheByte)
{
    // Section 01 is its id and 20 zero bytes, hence 0x15. Sections 02 and 03 hold a count and a
    // name length of zero. Together they take 37 bytes, which with the 7 of an empty preset
    // section gives 0x2C.
    const std::string emptySections = " 15 00 00 00 01 " + ToHexList(Bytes(20), " ") + //
                                      " 02 00 00 00 02 00 02 00 00 00 03 00";
    EXPECT_EQ(CUltoAudioPresetSet().WriteBPAUBlob(),
              FromHex("'BPAU' 2C 00 00 00" + emptySections + " 03 00 00 00 04 00 00"));

    CUltoAudioPreset music = MakePreset(0, 1, 0, {{44, 1.0}});
    music.m_strName = "Music";
    music.m_wFlags = PRESET_FLAG_DEFAULT;
    EXPECT_EQ(MakeSet({music}).WriteBPAUBlob(), FromHex("'BPAU' 4E 00 00 00" + emptySections + MusicSection));

    EXPECT_EQ(MakeDescribedSet().WriteBPAUBlob(), FromHex(DescribedBlob));
}

TEST(SectionedBlob, EveryFieldIsReadAndASecondReadAppends)
{
    const Bytes blob = FromHex(DescribedBlob);
    CUltoAudioPresetSet set;
    ASSERT_TRUE(set.ReadBPAUBlob(blob, true));
    EXPECT_EQ(set, MakeDescribedSet());
    EXPECT_TRUE(set.GetPreset(0)->IsAt(MODE_NOT_SET, 2));
    EXPECT_EQ(set.WriteBPAUBlob(), blob);

    ASSERT_TRUE(set.ReadBPAUBlob(blob, false));
    EXPECT_EQ(set.GetPresetCount(), 2u);
    // Output modes are appended like presets, without removing repeats, whereas the set's name is
    // not joined.
    EXPECT_EQ(set.m_OutputModeIDs, (Bytes{1, 6, 1, 6}));
    EXPECT_EQ(set.m_strName, "Set");
}

TEST(SectionedBlob, ToleratesWhatItCanAndKeepsTheWholePresetsBeforeDamage)
{
    // The preset section claims a length of 1, its id byte alone, yet the presets after it are
    // read: too small a length is no damage.
    const std::string header = "'BPAU' 00 00 00 00 ", presets = " 01 00 00 00 04 ";
    // An empty error means that the read succeeds. Unlike the flat reader, this one accepts a blob
    // without presets, and a refused header leaves 0 of the three presets. MusicSection takes 41
    // bytes, so the length 0x2A is one too many. In "a missing item" the second preset announces
    // one item and the data ends, so only the first is kept.
    const Reading readings[] = {
        {"no section", header, "", 0},
        {"a header cut inside its length", "'BPAU' 2C 00 00", "", 0},
        {"an unknown section", header + "03 00 00 00 09 04 04" + MusicSection, "", 1},
        {"padding", header + MusicSection + "00 00 00 00 00 00 00 00 00 00", "", 1},
        {"a section longer than the data", header + MusicSection + "09 00 00 00 04 01", "", 1},
        {"a wrong value size", header + presets + "02 00" + MusicHead + "2C 00 00 04 00" + One + MusicRecord, "", 2},
        {"an unknown item", header + presets + "02 00" + MusicHead + "2C 00 07 02 00 AA BB" + MusicRecord, "", 2},
        {"another magic", "'SVUX' 00 00 00 00" + MusicSection, "File is corrupted", 0},
        {"too great a length", "'BPAU' 2A 00 00 00" + MusicSection, "File is corrupted", 0},
        {"a missing item", header + presets + "02 00" + MusicRecord + MusicHead, "File is corrupted", 1},
        {"a cut chunk", header + presets + "01 00" + MusicHead + "00 00 03 02 00 AA", "File is corrupted", 0},
        {"a cut name", header + MusicSection + "03 00 00 00 03 02 'A'", "File is corrupted", 1},
    };
    for (const Reading& reading : readings)
    {
        SCOPED_TRACE(reading.what);
        CUltoAudioPresetSet set = MakeSet({{}, {}, {}});
        EXPECT_EQ(set.ReadBPAUBlob(FromHex(reading.blob), true), reading.error.empty());
        EXPECT_EQ(set.m_strError, reading.error);
        EXPECT_EQ(set.GetPresetCount(), reading.presets);
    }
}

TEST(Blobs, WhatAFieldCannotHoldIsRefusedRatherThanCut)
{
    using Set = CUltoAudioPresetSet;
    // Returns the same preset at each call, so the second filling of a set changes or extends what
    // the first put there.
    const auto first = [](Set& set) -> CUltoAudioPreset& { return set.FindOrCreate(0, 0); };
    const auto addChunks = [&](Set& set, uint32_t count) {
        first(set).m_ChunkIDs.resize(count);
        first(set).m_Chunks.resize(count);
    };
    const auto addOutputs = [](Set& set, uint32_t count) {
        set.m_OutputModeIDs.resize(count);
        set.m_OutputModeNames.resize(count);
    };
    const auto addPresets = [](Set& set, uint32_t count) {
        while (set.GetPresetCount() < count)
            set.AddPresetCopy({});
    };
    const auto setId = [&](Set& set, uint32_t id) { first(set).SetParam(id, 1); };
    const auto setChunk = [&](Set& set, uint32_t size) { first(set).SetChunk(0, Bytes(size)); };

    // Each limit is the greatest amount that the format can hold. Positions start at 0, so 65536
    // chunks still fit in two bytes. A record's length must cover 14 bytes of fields with two
    // empty names and the 5 bytes before a chunk's contents, which leaves 65516 for the contents.
    const struct
    {
        const char* what;
        std::optional<Bytes> (Set::*write)() const;
        uint32_t limit;
        std::function<void(Set&, uint32_t)> fill;
    } limits[] = {
        {"flat id", &Set::WriteSVUXBlob, 65535, setId},
        {"flat chunk size", &Set::WriteSVUXBlob, 65535, setChunk},
        {"flat chunk position", &Set::WriteSVUXBlob, 65536, addChunks},
        {"id", &Set::WriteBPAUBlob, 65535, setId},
        {"record length", &Set::WriteBPAUBlob, 65535 - 14 - 5, setChunk},
        {"output count", &Set::WriteBPAUBlob, 255, addOutputs},
        {"preset count", &Set::WriteBPAUBlob, 65535, addPresets},
        {"name", &Set::WriteBPAUBlob, 255, [&](Set& set, uint32_t size) { first(set).m_strName.resize(size); }},
        {"set name", &Set::WriteBPAUBlob, 255, [](Set& set, uint32_t size) { set.m_strName.resize(size); }},
    };
    for (const auto& limit : limits)
    {
        Set set;
        limit.fill(set, limit.limit);
        EXPECT_TRUE((set.*limit.write)()) << limit.what;
        // Goes just one past the limit, so that nothing but the field under test can make the
        // writer return no blob.
        limit.fill(set, limit.limit + 1);
        EXPECT_FALSE((set.*limit.write)()) << limit.what;
    }
}
