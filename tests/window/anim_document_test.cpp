// The document as the window's commands use it, without a window: flag
// changes as steps, and Save writing both files.
#include <filesystem>
#include <memory>

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "fixture_files.h"
#include "support/temp_dir.h"
#include "window/anim_document.h"

namespace cadrelle::test {
namespace {

constexpr int Brazier = 0x0E31;

class AnimDocumentTest : public ::testing::Test {
protected:
    AnimDocumentTest()
    {
        writeBytes(animDataPath, animDataBytes({{Brazier, animEntry(3, 4, {0, 1, 2})}}));
        tileDataBefore = tileDataBytes({{Brazier, "brazier"}});
        writeBytes(tileDataPath, tileDataBefore);
        document.readItemNames(tileDataPath);
        document.load(animDataPath);
    }

    // The four bytes of the item's flags in the classic file.
    TempDir dir;
    const std::string animDataPath = dir.file("animdata.mul");
    const std::string tileDataPath = dir.file("tiledata.mul");
    Bytes tileDataBefore;
    std::unique_ptr<AnimTable> table = std::make_unique<AnimTable>();
    AnimDocument document{*table, nullptr};
};

TEST_F(AnimDocumentTest, AFlagChangeIsAStepThatUndoesToTheBitBeforeAndIsAnnounced)
{
    QSignalSpy announced(&document, &AnimDocument::itemFlagsChanged);
    QSignalSpy entries(&document, &AnimDocument::entriesChanged);
    document.setItemFlag(Brazier, ItemFlag::Animation, true, "Animation flag of 0E31 on");
    EXPECT_EQ(table->names().flags(Brazier), ItemFlag::Animation);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.history().nextUndo().name, "Animation flag of 0E31 on");
    document.undo();
    EXPECT_EQ(table->names().flags(Brazier), ItemFlags{0});
    EXPECT_FALSE(document.isModified());
    document.redo();
    EXPECT_EQ(table->names().flags(Brazier), ItemFlag::Animation);
    ASSERT_EQ(announced.count(), 3);
    EXPECT_EQ(announced.at(0).at(0).value<std::vector<int>>(), std::vector<int>{Brazier});
    EXPECT_EQ(entries.count(), 0) << "no entry changed";
}

TEST_F(AnimDocumentTest, SaveWritesTheChangedFlagBitsIntoTiledataMulAsItIsThen)
{
    document.setItemFlag(Brazier, ItemFlag::Animation, true, {});
    // Another program changes another item meanwhile: that stays.
    const Bytes meanwhile = withFlags(tileDataBefore, 0x0100, 0x00000200);
    writeBytes(tileDataPath, meanwhile);
    document.save(animDataPath, tileDataPath);
    EXPECT_EQ(readBytes(tileDataPath), withFlags(meanwhile, Brazier, 0x01000000));
    EXPECT_FALSE(document.isModified());

    // No flag differs now: a second Save does not even read tiledata.mul.
    std::filesystem::remove(tileDataPath);
    EXPECT_NO_THROW(document.save(animDataPath, tileDataPath));
    EXPECT_FALSE(std::filesystem::exists(tileDataPath));
}

TEST_F(AnimDocumentTest, ASecondWriteThatFailsNamesTiledataMulSaysAnimdataMulWasSavedAndKeepsTheChange)
{
    document.setEntry(Brazier, animEntry(5, 4, {0, 1, 2, 3, 4}), "Change of 0E31");
    document.setItemFlag(Brazier, ItemFlag::Animation, true, {});
    std::filesystem::remove(tileDataPath);
    std::filesystem::create_directory(tileDataPath); // no file to read flags into
    try {
        document.save(animDataPath, tileDataPath);
        FAIL() << "the save did not fail";
    } catch (const FileError& error) {
        const std::string message = error.message();
        EXPECT_NE(message.find(tileDataPath), std::string::npos) << message;
        EXPECT_TRUE(message.ends_with("; animdata.mul was saved")) << message;
    }
    EXPECT_EQ(readBytes(animDataPath), animDataBytes({{Brazier, animEntry(5, 4, {0, 1, 2, 3, 4})}}));
    EXPECT_TRUE(document.isModified()) << "the flag is not saved yet";
    EXPECT_EQ(table->names().itemsWithChangedFlags(), std::vector<int>{Brazier});
}

} // namespace
} // namespace cadrelle::test
