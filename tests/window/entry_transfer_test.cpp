#include <cstring>
#include <map>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "data/anim_patch.h"
#include "fixture_files.h"
#include "support/anim_entry_matcher.h"
#include "table_image.h"
#include "window/preview/preview_window.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

constexpr int Brazier = 0x0E31;
constexpr int Lantern = 0x0E32;
constexpr int Torch = 0x0A12;

const AnimEntry BrazierValues = [] {
    AnimEntry entry = animEntry(3, 4, {5, -6, 7});
    entry.FrameOffsets[40] = -128; // an unused slot travels too
    entry.Byte64 = 0x81;
    entry.Byte67 = 0x7F;
    return entry;
}();
const AnimEntry LanternValues = animEntry(2, 9, {1, 2});
const AnimEntry TorchValues = animEntry(4, 1, {0, 1, 2, 3});

std::string patchText(const std::vector<PatchEntry>& entries)
{
    return writeAnimPatch(AnimPatch{entries});
}

void putOnClipboard(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

class EntryTransferTest : public WindowTest {
protected:
    void SetUp() override
    {
        const Bytes names = tileDataBytes({{Brazier, "brazier"}, {Lantern, "lantern"}, {Torch, "torch"}});
        loadFiles(animDataBytes({{Brazier, BrazierValues}, {Lantern, LanternValues}, {Torch, TorchValues}}), &names);
        fileBefore = readBytes(animDataPath);
    }

    void copyBy(bool menu)
    {
        if (menu) {
            chooseListCommand(QStringLiteral("Copy entry"));
        } else {
            items()->setFocus();
            QTest::keyClick(items(), Qt::Key_C, Qt::ControlModifier);
        }
    }
    void pasteBy(bool menu)
    {
        if (menu) {
            chooseListCommand(QStringLiteral("Paste entry"));
        } else {
            items()->setFocus();
            QTest::keyClick(items(), Qt::Key_V, Qt::ControlModifier);
        }
    }
    void expectShown(const QString& count, const QString& interval, const QStringList& lines)
    {
        EXPECT_EQ(field("FrameCount")->text(), count);
        EXPECT_EQ(field("FrameInterval")->text(), interval);
        EXPECT_EQ(frameLines(), lines);
    }

    Bytes fileBefore;
};

// Both ways of giving each command: the key in Items and the context menu.
class CopyAndPaste : public EntryTransferTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CopyAndPaste, CopyPutsTheEntryWithItsNameOnTheClipboardAndPasteGivesItsValuesToTheSelectedEntry)
{
    const bool byMenu = GetParam();
    selectEntry(Brazier);
    copyBy(byMenu);
    const AnimPatch copied = readAnimPatch(QGuiApplication::clipboard()->text().toStdString());
    ASSERT_EQ(copied.entries.size(), 1u);
    EXPECT_EQ(copied.entries[0].entry, Brazier);
    EXPECT_EQ(copied.entries[0].name, "brazier");
    EXPECT_THAT(copied.entries[0].values, SameBytesAs(BrazierValues));

    selectEntry(Lantern);
    pasteBy(byMenu);
    EXPECT_THAT(table.entry(Lantern), SameBytesAs(BrazierValues));
    EXPECT_THAT(table.entry(Brazier), SameBytesAs(BrazierValues));
    expectShown("3", "4", {"5", "-6", "7"});
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(dialogs.errors.empty());

    EXPECT_EQ(readBytes(animDataPath), fileBefore) << "only Save writes the file";
    click(button("Save"));
    EXPECT_EQ(readBytes(animDataPath), withEntry(fileBefore, Lantern, BrazierValues));
}

INSTANTIATE_TEST_SUITE_P(Ways, CopyAndPaste, ::testing::Bool(),
                         [](const auto& tested) { return tested.param ? "ByMenu" : "ByKey"; });

TEST_F(EntryTransferTest, APatchOfOneEntryGoesToTheSelectedEntryWhateverNumberItCarries)
{
    for (const int carried : {Torch, 0x3FFF, 0x0000}) {
        SCOPED_TRACE(carried);
        const AnimEntry values = animEntry(5, static_cast<std::uint8_t>(carried & 0xFF), {9, 8, 7, 6, 5});
        putOnClipboard(patchText({{carried, values, "elsewhere"}}));
        selectEntry(Lantern);
        pasteBy(false);
        EXPECT_THAT(table.entry(Lantern), SameBytesAs(values));
        EXPECT_THAT(table.entry(Torch), SameBytesAs(TorchValues));
        expectShown("5", QString::number(carried & 0xFF), {"9", "8", "7", "6", "5"});
    }
}

TEST_F(EntryTransferTest, PastingSeveralEntriesAsksHowManyItChangesAndAppliesEachToItsOwnNumber)
{
    const AnimEntry newTorch = animEntry(1, 1, {42});
    const AnimEntry newEntry = animEntry(2, 2, {-1, -2});
    // Brazier holds its values already: three entries, two of them changed.
    putOnClipboard(patchText({{0x0100, newEntry, {}}, {Torch, newTorch, {}}, {Brazier, BrazierValues, {}}}));
    const Bytes before = tableImage(table);
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        dialogs.questions.clear();
        selectEntry(Torch);
        dialogs.answerNext(yes);
        pasteBy(true);
        ASSERT_EQ(dialogs.questions.size(), 1u);
        EXPECT_EQ(dialogs.questions[0], "The patch holds 3 entries and changes 2 entries of the table. Apply it?");
        if (!yes) {
            EXPECT_EQ(tableImage(table), before);
            expectShown("4", "1", {"0", "1", "2", "3"});
            continue;
        }
        Bytes expected = withEntry(withEntry(before, 0x0100, newEntry), Torch, newTorch);
        EXPECT_EQ(tableImage(table), expected);
        expectShown("1", "1", {"42"});
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(EntryTransferTest, TextThatIsNoValidPatchIsRefusedWithItsReasonAndChangesNothing)
{
    const std::string valid = patchText({{Torch, LanternValues, {}}});
    const QString noPatch = QStringLiteral("The clipboard holds no animation patch: ");
    const struct {
        const char* why;
        std::string text;
        QString start;      // the window's words
        const char* reason; // a part of the error's text
    } cases[] = {
        {"plain text", "brazier", noPatch, "JSON"},
        {"an empty clipboard", "", noPatch, ""},
        {"another format", R"({"format": "other", "version": 1, "entries": []})", noPatch, "format"},
        {"past the end among several", patchText({{Torch, LanternValues, {}}, {0x4000, LanternValues, {}}}),
         QStringLiteral("The patch on the clipboard was refused: entry 4000 lies past the end"), ""},
        {"a count out of range",
         R"({"format": "cadrelle animdata patch", "version": 1, "entries": [{"entry": "0A12", "frameCount": 256}]})",
         noPatch, "frameCount"},
        {"a cut document", valid.substr(0, valid.size() / 2), noPatch, ""},
    };
    const Bytes before = tableImage(table);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        dialogs.errors.clear();
        putOnClipboard(c.text);
        selectEntry(Lantern);
        pasteBy(false);
        ASSERT_EQ(dialogs.errors.size(), 1u);
        EXPECT_TRUE(dialogs.errors[0].startsWith(c.start)) << dialogs.errors[0].toStdString();
        EXPECT_TRUE(dialogs.errors[0].endsWith(u'.')) << dialogs.errors[0].toStdString();
        EXPECT_TRUE(dialogs.errors[0].contains(QString::fromLatin1(c.reason))) << dialogs.errors[0].toStdString();
        EXPECT_TRUE(dialogs.questions.empty());
        EXPECT_EQ(tableImage(table), before);
        expectShown("2", "9", {"1", "2"});
    }
}

TEST_F(EntryTransferTest, APatchOfNoEntriesChangesNothingAndSaysSo)
{
    putOnClipboard(patchText({}));
    selectEntry(Lantern);
    const Bytes before = tableImage(table);
    pasteBy(false);
    EXPECT_EQ(tableImage(table), before);
    EXPECT_EQ(dialogs.notices, std::vector<QString>{"The patch changes no entry: the table holds its values already."});
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(dialogs.errors.empty());
    expectShown("2", "9", {"1", "2"});
}

TEST_F(EntryTransferTest, CtrlCAndCtrlVInAFieldStayTheField)
{
    selectEntry(Brazier);
    QLineEdit* count = field("FrameCount");
    count->setFocus();
    count->selectAll();
    QTest::keyClick(count, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "3");
    putOnClipboard(patchText({{Brazier, LanternValues, {}}}));
    paste(field("FrameInterval"), QGuiApplication::clipboard()->text());
    EXPECT_THAT(table.entry(Brazier), SameBytesAs(BrazierValues));
}

TEST_F(EntryTransferTest, AnOpenPreviewShowsThePastedValues)
{
    selectEntry(Lantern);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    auto* preview = window->findChild<PreviewWindow*>(QStringLiteral("Preview"));
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->entry().frames.size(), 2u);
    putOnClipboard(patchText({{Brazier, TorchValues, {}}}));
    pasteBy(false);
    EXPECT_EQ(preview->entry().number, Lantern);
    EXPECT_EQ(preview->entry().frames.size(), 4u);
    EXPECT_EQ(preview->entry().frameInterval, 1);
}

TEST_F(EntryTransferTest, ImportAppliesAPatchFileAfterTheQuestion)
{
    const AnimEntry newTorch = animEntry(1, 1, {42});
    const std::string patchPath = dir.file("changes.json");
    const std::string text = patchText({{Torch, newTorch, "torch"}});
    writeBytes(patchPath, Bytes(text.begin(), text.end()));
    dialogs.chooseNext(QString::fromStdString(patchPath));
    dialogs.answerNext(true);
    chooseListCommand(QStringLiteral("Import patch"));
    ASSERT_EQ(dialogs.opened.size(), 3u); // after the two of the Load
    EXPECT_EQ(dialogs.opened.back().fileTypes.front().mask, "*.json");
    EXPECT_EQ(dialogs.opened.back().purpose, DialogPurpose::Open);
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_THAT(table.entry(Torch), SameBytesAs(newTorch));
    EXPECT_TRUE(dialogs.errors.empty());
}

// Whether the text is no patch or a patch that the table cannot take.
TEST_F(EntryTransferTest, ImportOfARefusedFileNamesItAndChangesNothing)
{
    const struct {
        const char* name;
        std::string text;
        QString start;
    } cases[] = {
        {"broken.json", "{", "The patch broken.json was refused: "},
        {"newer.json", patchText({{Torch, LanternValues, {}}, {0x4000, LanternValues, {}}}),
         "The patch newer.json was refused: entry 4000 lies past the end"},
    };
    const Bytes before = tableImage(table);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.errors.clear();
        const std::string patchPath = dir.file(c.name);
        writeBytes(patchPath, Bytes(c.text.begin(), c.text.end()));
        dialogs.chooseNext(QString::fromStdString(patchPath));
        chooseListCommand(QStringLiteral("Import patch"));
        ASSERT_EQ(dialogs.errors.size(), 1u);
        EXPECT_TRUE(dialogs.errors[0].startsWith(c.start)) << dialogs.errors[0].toStdString();
        EXPECT_TRUE(dialogs.questions.empty());
        EXPECT_EQ(tableImage(table), before);
    }
}

TEST_F(EntryTransferTest, ExportWritesEveryAnimatedEntryWithItsName)
{
    const std::string patchPath = dir.file("animated.json");
    dialogs.chooseNext(QString::fromStdString(patchPath));
    chooseListCommand(QStringLiteral("Export animated entries"));
    const Bytes written = readBytes(patchPath);
    const AnimPatch patch = readAnimPatch({reinterpret_cast<const char*>(written.data()), written.size()});
    ASSERT_EQ(patch.entries.size(), 3u);
    const std::map<int, std::pair<AnimEntry, std::string>> expected = {
        {Torch, {TorchValues, "torch"}}, {Brazier, {BrazierValues, "brazier"}}, {Lantern, {LanternValues, "lantern"}}};
    auto next = expected.begin();
    for (const PatchEntry& entry : patch.entries) {
        EXPECT_EQ(entry.entry, next->first);
        EXPECT_THAT(entry.values, SameBytesAs(next->second.first));
        EXPECT_EQ(entry.name, next->second.second);
        ++next;
    }
    EXPECT_EQ(dialogs.notices.back(), "3 entries exported to animated.json.");
    EXPECT_EQ(dialogs.opened.back().purpose, DialogPurpose::Save);
    EXPECT_EQ(readBytes(animDataPath), fileBefore);
}

} // namespace
} // namespace cadrelle::test
