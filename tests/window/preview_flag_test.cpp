// The preview's Animation flag box: what it shows for the previewed entry's
// item, a click as a step of the history that Undo and Redo take back and
// forth, and Save writing the flag into tiledata.mul.
#include <QCheckBox>

#include "preview_fixture.h"
#include "support/param_name.h"

namespace cadrelle::test {
namespace {

constexpr std::uint32_t AnimationFlag = 0x01000000;

struct FlagCase {
    const char* what;
    bool tileData;
    std::size_t blocks;  // of 32 item records; Entry is item 0020, the first of the second
    std::uint32_t flags; // of Entry's item
    bool enabled;
    bool checked;
    const char* tip;
};

void PrintTo(const FlagCase& c, std::ostream* out)
{
    *out << c.what;
}

const FlagCase FlagCases[] = {
    {"no tiledata.mul", false, 512, 0, false, false,
     "No tiledata.mul with item records was loaded: the Animation flag is kept there."},
    {"no record for the item", true, 1, 0, false, false,
     "tiledata.mul has no record for item 0020; its last item is 001F."},
    {"the flag set among others", true, 512, AnimationFlag | 0x00040001, true, true,
     "Whether clients that go by the flag animate item 0020: its Animation flag in tiledata.mul, written there on "
     "Save."},
    {"the flag clear", true, 512, 0x00040001, true, false,
     "Whether clients that go by the flag animate item 0020: its Animation flag in tiledata.mul, written there on "
     "Save."},
};

class PreviewFlag : public Preview {
protected:
    void open(const Bytes* tileData)
    {
        loadFiles(animDataBytes({{Entry, animEntry(2, 1, {0, 1})}, {Entry + 1, animEntry(0, 0)}}), tileData);
        selectEntry(Entry);
        openByCtrlP();
    }
    QCheckBox* flagBox() const { return inPreview<QCheckBox>("AnimationFlag"); }
};

class PreviewFlagShown : public PreviewFlag, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(PreviewFlagShown, TheBoxShowsTheItemsFlagOrSaysWhyItHasNone)
{
    const FlagCase& c = GetParam();
    const Bytes names = withFlags(tileDataBytes({{Entry, "brazier"}}, ClassicTiles, 512), Entry, c.flags);
    Bytes shortNames = tileDataBytes({}, ClassicTiles, c.blocks);
    open(!c.tileData ? nullptr : c.blocks == 512 ? &names : &shortNames);
    EXPECT_EQ(flagBox()->isEnabled(), c.enabled);
    EXPECT_EQ(flagBox()->isChecked(), c.checked);
    EXPECT_EQ(flagBox()->toolTip(), QString::fromUtf8(c.tip));
}

INSTANTIATE_TEST_SUITE_P(Files, PreviewFlagShown, ::testing::ValuesIn(FlagCases), NameFromWhat{});

// The click changes the flag in memory only, as a step; Undo and Redo move
// the box with it, and the next entry shows its own item's flag.
TEST_F(PreviewFlag, AClickIsAStepThatUndoAndRedoTakeBackAndForth)
{
    const Bytes names = tileDataBytes({{Entry, "brazier"}, {Entry + 1, "lantern"}});
    open(&names);
    click(flagBox());
    EXPECT_TRUE(flagBox()->isChecked());
    EXPECT_NE(table.names().flags(Entry) & AnimationFlag, 0u);
    EXPECT_EQ(undoAction()->text(), QStringLiteral("Undo Animation flag of 0020 on"));
    EXPECT_EQ(readBytes(tileDataPath), names) << "nothing written before Save";

    undo();
    EXPECT_FALSE(flagBox()->isChecked());
    EXPECT_EQ(table.names().flags(Entry) & AnimationFlag, 0u);
    redo();
    EXPECT_TRUE(flagBox()->isChecked());

    selectEntry(Entry + 1);
    EXPECT_FALSE(flagBox()->isChecked()) << "the lantern's own flag";
    click(flagBox());
    click(flagBox());
    EXPECT_EQ(undoAction()->text(), QStringLiteral("Undo Animation flag of 0021 off"));
    EXPECT_EQ(table.names().flags(Entry + 1), 0u);
}

// Save writes animdata.mul and then tiledata.mul, changing only the flag's
// bit there, and says so once.
TEST_F(PreviewFlag, SaveWritesTheFlagIntoTileDataAndNothingElseOfIt)
{
    const Bytes names = withFlags(tileDataBytes({{Entry, "brazier"}}), Entry, 0x00000201);
    open(&names);
    const Bytes animData = readBytes(animDataPath);
    click(flagBox());
    click(button("Save"));
    EXPECT_EQ(dialogs.notices, std::vector<QString>{"file saved!"});
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(readBytes(tileDataPath), withFlags(names, Entry, 0x00000201 | AnimationFlag));
    EXPECT_EQ(readBytes(animDataPath), animData);
    EXPECT_TRUE(flagBox()->isChecked());
}

} // namespace
} // namespace cadrelle::test
