/*
 * Saves a preset set to disk in its three file formats, loads it again and makes saving and
 * loading fail on purpose. Each test has a temporary folder of its own, and m_path is the file
 * that is replaced there. Besides the contents, the tests count the folder's entries, so that a
 * helper file left behind by a save is noticed.
 */
#include "base/Handles.h"
#include "presets/Samples.h"
#include "presets/formats/WholeFile.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

class PresetFiles : public testing::Test
{
protected:
    ptrdiff_t FileCount() const { return std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}); }

    const TemporaryFolder m_folder;
    // Has two dots to show that only the last extension is dropped when a preset is named after
    // its file.
    const std::string m_path = m_folder.PathOf("Tuning.v2.bin");
    CUltoAudioPresetSet m_set = MakeDescribedSet();
};

} // namespace

TEST_F(PresetFiles, EachSaveReplacesTheFileAndBothBlobsLoadAgain)
{
    ASSERT_TRUE(m_set.SaveCsvFile(m_path, 4));
    EXPECT_EQ(ReadWholeFile(m_path), m_set.WriteCsv(4));

    CUltoAudioPresetSet loaded;
    ASSERT_TRUE(m_set.SaveBPAUFile(m_path) && loaded.LoadFile(m_path));
    EXPECT_EQ(loaded.WriteBPAUBlob(), m_set.WriteBPAUBlob());

    ASSERT_TRUE(m_set.SaveSVUXFile(m_path) && loaded.LoadFile(m_path));
    // The flat file holds no names, so the set compares equal while its preset now bears the
    // file's name.
    ASSERT_EQ(loaded, m_set);
    EXPECT_EQ(loaded.GetPreset(0)->GetName(), "Tuning.v2");
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(PresetFiles, AFailedSaveLeavesTheOldFileWhole)
{
    const Bytes old = FromHex("'Old contents'");
    // The block releases the reader and its lock at its end, so that the failures further down
    // have causes of their own.
    ASSERT_TRUE(WriteWholeFile(m_path, old));
    {
        // This reader lets the file be cut short, but its lock lets nothing be written, and it may not be replaced.
        const KernelHandle reader = OwnFile(CreateFileA(
            m_path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(LockFile(reader.get(), 0, 0, MAXDWORD, 0));
        EXPECT_FALSE(m_set.SaveBPAUFile(m_path));
    }
    // An id of 65536 does not fit in two bytes, so neither blob can be written and the old file
    // must not be touched.
    m_set.GetPreset(0)->SetParam(65536, 1);
    EXPECT_FALSE(m_set.SaveBPAUFile(m_path) || m_set.SaveSVUXFile(m_path) || WriteWholeFile(m_path, {}));
    EXPECT_FALSE(WriteWholeFile("", old) || WriteWholeFile(m_folder.PathOf("Missing\\File"), old));
    EXPECT_EQ(ReadWholeFile(m_path), old);
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(PresetFiles, AFileThatCannotBeReadLeavesThePresets)
{
    // Leaves an empty file: the handle is a temporary and is gone after this statement. Such a
    // file is refused with the same text as a missing one, a folder and an empty path.
    ASSERT_TRUE(OwnFile(CreateFileA(m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)));
    for (const std::string& path : {m_path, m_folder.PathOf("Missing"), m_folder.Path(), std::string()})
    {
        PresetSetList sets;
        EXPECT_FALSE(m_set.LoadFile(path) || CUltoAudioPresetSet::LoadRegFile(path, sets));
        EXPECT_EQ(m_set.m_strError, "Failed to open file: " + path);
        EXPECT_EQ(m_set, MakeDescribedSet());
    }
}

TEST_F(PresetFiles, ARegistryExportIsImported)
{
    // The blob is written as the hexadecimal bytes of a registry value, and importing it must give
    // back an equal set.
    const std::string text = "REGEDIT4\r\n\"DefaultPreset\"=hex:" + ToHexList(m_set.WriteBPAUBlob().value());
    PresetSetList sets;
    ASSERT_TRUE(WriteWholeFile(m_path, AsBytes(text)) && CUltoAudioPresetSet::LoadRegFile(m_path, sets));
    EXPECT_EQ(*sets.at(0), m_set);
}
