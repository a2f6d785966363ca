// The check of the animated entries: each kind of finding by a table of its
// cases, then the whole table's findings, in order, with and without names
// and art.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "data/anim_check.h"
#include "data/art/art_library.h"
#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/mul_art_writer.h"
#include "data/art/writer/uop_art_writer.h"
#include "data/item_name_reader.h"
#include "support/game_file_layouts.h"
#include "support/param_name.h"
#include "support/temp_dir.h"

namespace cadrelle {
namespace {

using test::Bytes;
using test::ClassicTiles;
using test::TempDir;

// What a finding says, written out; no severity for no finding.
struct Said {
    std::optional<Severity> severity;
    std::string words;
};

// With no finding both fields stay empty. One comparison therefore checks that a finding is
// absent, or, when present, its exact severity and words.
Said saidBy(const std::optional<Finding>& finding)
{
    return finding ? Said{finding->severity, finding->words} : Said{};
}

void expectSaid(const std::optional<Finding>& finding, const Said& expected, const std::string& what)
{
    const Said said = saidBy(finding);
    EXPECT_EQ(said.severity, expected.severity) << what;
    EXPECT_EQ(said.words, expected.words) << what;
}

// FrameCount is set apart from the frames, so a count above the 64 slots, or frames past the
// count, can be built. Slots not given stay 0.
AnimEntry animation(int count, const std::vector<int>& frames)
{
    AnimEntry entry{};
    entry.FrameCount = static_cast<std::uint8_t>(count);
    for (std::size_t i = 0; i < frames.size(); ++i)
        entry.FrameOffsets[i] = static_cast<std::int8_t>(frames[i]);
    return entry;
}

TEST(AnimCheck, FrameCountAboveTheSlotsIsAProblem)
{
    const std::string above = "above the 64 frames that an entry holds";
    // 64 is the last count allowed and 65 the first refused; 255 is the most a uint8_t FrameCount
    // holds.
    const std::pair<int, Said> cases[] = {
        {0, {}},
        {1, {}},
        {64, {}},
        {65, {Severity::Problem, "FrameCount is 65, " + above}},
        {255, {Severity::Problem, "FrameCount is 255, " + above}},
    };
    for (const auto& [count, said] : cases)
        expectSaid(frameCountFinding(animation(count, {})), said, "count " + std::to_string(count));
}

TEST(AnimCheck, AnAnimatedItemWithoutTheAnimationFlagIsAWarning)
{
    ItemNameTable names;
    // Records are added in this order, so each record's index is its position: 0 flagged, 1 no
    // flags, 2 PartialHue only, 3 every flag but Animation, 4 Animation with PartialHue. The
    // second field of each case picks a record by that index.
    for (const ItemFlags flags : {ItemFlag::Animation, ItemFlags{0}, ItemFlag::PartialHue, ~ItemFlag::Animation,
                                  ItemFlag::Animation | ItemFlag::PartialHue})
        names.addRecord(flags);
    const Said warning{Severity::Warning, "its item has no Animation flag in tiledata.mul: clients that go by the "
                                          "flag show the item still"};
    // A count of 0 gives no warning even without the flag, and entry 5 has no record, which gives
    // none either. A count of 200 still warns like any other animated count.
    const std::tuple<const char*, int, int, Said> cases[] = {
        {"flagged", 0, 2, {}},
        {"no flags", 1, 2, warning},
        {"other flags only", 2, 1, warning},
        {"every flag but it", 3, 200, warning},
        {"flagged among others", 4, 2, {}},
        {"not animated", 1, 0, {}},
        {"no record", 5, 2, {}},
    };
    for (const auto& [what, entry, count, said] : cases)
        expectSaid(animationFlagFinding(entry, animation(count, {}), names), said, what);
}

TEST(AnimCheck, AFrameLeadingOutsideTheItemsIsAProblem)
{
    // Items from 0000 to FFFF pass. One outside is written with its sign and at least four hex
    // digits: -1 as -0001, -128 as -0080, 0x10000 as 10000.
    const std::tuple<int, int, Said> cases[] = {
        {0, 0, {}},
        {3, 0xFFFF, {}},
        {1, -1, {Severity::Problem, "frame 1 leads to item -0001, outside 0000 to FFFF"}},
        {63, -128, {Severity::Problem, "frame 63 leads to item -0080, outside 0000 to FFFF"}},
        {2, 0x10000, {Severity::Problem, "frame 2 leads to item 10000, outside 0000 to FFFF"}},
        {0, 0x1007E, {Severity::Problem, "frame 0 leads to item 1007E, outside 0000 to FFFF"}},
    };
    for (const auto& [frame, item, said] : cases)
        expectSaid(frameRangeFinding(frame, item), said, "item " + std::to_string(item));
}

TEST(AnimCheck, AFrameWhoseItemHasNoPictureIsAProblem)
{
    // Only NoPicture gives a finding; art that cannot be read gives nothing rather than a problem.
    const std::tuple<int, int, ArtState, Said> cases[] = {
        {3, 0x0E34, ArtState::NoPicture, {Severity::Problem, "frame 3 shows item 0E34, which has no picture"}},
        {0, 0xFFFF, ArtState::NoPicture, {Severity::Problem, "frame 0 shows item FFFF, which has no picture"}},
        {3, 0x0E34, ArtState::Picture, {}},
        {3, 0x0E34, ArtState::Unreadable, {}},
    };
    for (const auto& [frame, item, state, said] : cases)
        expectSaid(framePictureFinding(frame, item, state), said, "state " + std::to_string(static_cast<int>(state)));
}

TEST(AnimCheck, AFramePastTheLastItemOfTiledataIsANote)
{
    ItemNameTable none;
    ItemNameTable classic;
    for (int n = 0; n < ClassicEntryCount; ++n)
        classic.addRecord(0);
    // none has no records, so even item 0000 gets a note. classic holds ClassicEntryCount records,
    // and the expected words put its last item at 3FFF, so 3FFF passes and 4000 is the first past
    // it.
    const std::tuple<const ItemNameTable*, int, Said> cases[] = {
        {&classic, 0, {}},
        {&classic, 0x3FFF, {}},
        {&classic, 0x4000, {Severity::Note, "frame 2 shows item 4000, past the last item of tiledata.mul, 3FFF"}},
        {&classic, 0xFFFF, {Severity::Note, "frame 2 shows item FFFF, past the last item of tiledata.mul, 3FFF"}},
        {&none, 0, {Severity::Note, "frame 2 shows item 0000, and tiledata.mul has no items"}},
    };
    for (const auto& [names, item, said] : cases)
        expectSaid(frameRecordFinding(2, item, *names), said, "item " + std::to_string(item));
}

TEST(AnimCheck, TheCountLineCountsEachSeverity)
{
    // The fields are problems, warnings, notes and animated entries. Notes appear in the line only
    // when there are some, and a count of 1 takes the singular.
    const std::tuple<int, int, int, int, const char*> cases[] = {
        {3, 144, 0, 682, "3 problems, 144 warnings in 682 animated entries"},
        {1, 1, 0, 1, "1 problem, 1 warning in 1 animated entry"},
        {0, 0, 0, 0, "0 problems, 0 warnings in 0 animated entries"},
        {0, 2, 1, 7, "0 problems, 2 warnings, 1 note in 7 animated entries"},
        {2, 0, 5, 3, "2 problems, 0 warnings, 5 notes in 3 animated entries"},
    };
    for (const auto& [problems, warnings, notes, animated, line] : cases) {
        CheckResult result;
        result.animatedEntries = animated;
        // Notes are pushed first, so the line must count by severity, not by the order the
        // findings arrive in.
        for (const auto& [severity, count] :
             {std::pair{Severity::Note, notes}, {Severity::Problem, problems}, {Severity::Warning, warnings}})
            for (int i = 0; i < count; ++i)
                result.findings.push_back({i, "", severity, "words"});
        EXPECT_EQ(result.countLine(), line);
    }
}

// A table with one entry for each kind of finding, tiledata.mul with records
// up to item 005F, and art that lacks a few of the frames' items.
class WholeCheck : public ::testing::TestWithParam<ArtFormat> {
protected:
    WholeCheck()
    {
        table_->ensureEntries();
        // Frame 1 of 0002 leads to item 2 - 5 = -3, outside the items: a problem.
        table_->entry(0x0002) = animation(2, {0, -5});
        // The frames show items 0010 to 0012. 0012 gets no picture below, so frame 2 is a problem.
        table_->entry(0x0010) = animation(3, {0, 1, 2});
        // 0020 gets a name but no Animation flag below, which gives the warning.
        table_->entry(0x0020) = animation(2, {0, 1});
        // 70 frames is above the 64 slots, and the expected lines hold only the FrameCount problem
        // for it.
        table_->entry(0x0030) = animation(70, {});
        table_->entry(0x0040) = animation(0, {5, 6});  // not animated
        table_->entry(0x0050) = animation(1, {0, 99}); // the slot past the count is not played
        // Frame 1 leads to 0060, past the records that end at 005F: a note. 0060 has a picture, so
        // there is no problem.
        table_->entry(0x0058) = animation(2, {0, 8});
        // Item 4000 has neither a picture nor a record: a problem and a note. 3FFF itself has no
        // record, so it has no name and gives no flag warning.
        table_->entry(0x3FFF) = animation(1, {1});

        // The buffer is sized to the records 0000 through 005F, so 005F is the last item
        // tiledata.mul holds.
        Bytes tileData(ClassicTiles.recordOffset(0x60), 0);
        for (const auto& [item, name] : Named) {
            const auto at = static_cast<std::size_t>(item);
            std::copy_n(name, std::char_traits<char>::length(name), &tileData[ClassicTiles.nameOffset(at)]);
            if (item != 0x0020)
                tileData[ClassicTiles.recordOffset(at) + 3] = 0x01; // Animation, bit 24
        }
        test::writeBytes(dir_.path() / "tiledata.mul", tileData);
        ItemNameReader().read(dir_.path() / "tiledata.mul", table_->names());

        std::map<int, Bytes> pictures;
        // 0012 and 4000 are left without pictures to give the picture problems, while 0060 has one
        // so that 0058 gives only its note.
        for (const int item : {0x00, 0x02, 0x03, 0x10, 0x11, 0x20, 0x21, 0x30, 0x50, 0x58, 0x60})
            pictures[item] = encodeArtPicture(ArtPicture{1, 1, {0xFF000000}});
        if (GetParam() == ArtFormat::Uop)
            writeUopArt(dir_.path(), pictures);
        else
            writeMulArt(dir_.path(), pictures);
        // find may find no art, hence the optional; the tests assert it found the format asked
        // for.
        art_ = ArtLibrary::find({dir_.path()});
    }

    // Each finding in a line: the entry in hexadecimal, its name, the severity and the words.
    static std::vector<std::string> lines(const CheckResult& result)
    {
        std::vector<std::string> out;
        for (const EntryFinding& f : result.findings) {
            char entry[8];
            std::snprintf(entry, sizeof entry, "%04X", static_cast<unsigned>(f.entry));
            // An entry with no name, such as 3FFF, gives "3FFF : ", with the empty name between
            // the spaces.
            out.push_back(entry + (" " + f.name) + ": " + std::string(severityWord(f.severity)) + ": " + f.words);
        }
        return out;
    }

    static constexpr std::pair<int, const char*> Named[] = {{0x0002, "low lamp"},  {0x0010, "brazier"},
                                                            {0x0020, "torch"},     {0x0030, "long one"},
                                                            {0x0050, "short one"}, {0x0058, "edge"}};
    TempDir dir_;
    std::unique_ptr<AnimTable> table_ = std::make_unique<AnimTable>();
    std::optional<ArtLibrary> art_;
};

TEST_P(WholeCheck, FindsEachKindInEntryOrder)
{
    ASSERT_TRUE(art_);
    ASSERT_EQ(art_->format(), GetParam());
    // Seven findings in entry order, with 3FFF's problem before its note. Problems: 0002, 0010,
    // 0030, 3FFF. Warning: 0020. Notes: 0058, 3FFF. There are 7 animated entries because 0040,
    // with count 0, is not counted.
    const CheckResult result = checkAnimations(*table_, &table_->names(), &*art_);
    EXPECT_EQ(lines(result),
              (std::vector<std::string>{
                  "0002 low lamp: problem: frame 1 leads to item -0003, outside 0000 to FFFF",
                  "0010 brazier: problem: frame 2 shows item 0012, which has no picture",
                  "0020 torch: warning: its item has no Animation flag in tiledata.mul: clients that go by the flag "
                  "show the item still",
                  "0030 long one: problem: FrameCount is 70, above the 64 frames that an entry holds",
                  "0058 edge: note: frame 1 shows item 0060, past the last item of tiledata.mul, 005F",
                  "3FFF : problem: frame 0 shows item 4000, which has no picture",
                  "3FFF : note: frame 0 shows item 4000, past the last item of tiledata.mul, 005F",
              }));
    EXPECT_EQ(result.countLine(), "4 problems, 1 warning, 2 notes in 7 animated entries");
    EXPECT_TRUE(result.leftOut().empty());
}

TEST_P(WholeCheck, LeavesOutWhatNeedsTheNamesOrTheArt)
{
    // Without names the entries have no names, and only the two findings that need neither names
    // nor art remain.
    const CheckResult withoutEither = checkAnimations(*table_, nullptr, nullptr);
    EXPECT_EQ(lines(withoutEither), (std::vector<std::string>{
                                        "0002 : problem: frame 1 leads to item -0003, outside 0000 to FFFF",
                                        "0030 : problem: FrameCount is 70, above the 64 frames that an entry holds",
                                    }));
    EXPECT_EQ(withoutEither.leftOut(),
              (std::vector<std::string>{"without tiledata.mul, items without the Animation flag and frames past its "
                                        "last item are not looked for",
                                        "without art, frames whose item has no picture are not looked for"}));

    const CheckResult artOnly = checkAnimations(*table_, nullptr, &*art_);
    // With art alone there are 4 problems: the range and count problems plus the two picture
    // problems. There are no warnings or notes, and only the line about tiledata.mul is left out.
    EXPECT_EQ(artOnly.count(Severity::Problem), 4);
    EXPECT_EQ(artOnly.count(Severity::Warning) + artOnly.count(Severity::Note), 0);
    EXPECT_EQ(artOnly.leftOut().size(), 1u);
    const CheckResult namesOnly = checkAnimations(*table_, &table_->names(), nullptr);
    // With names alone the two picture problems drop, leaving 2 problems, while the warning and
    // both notes stay.
    EXPECT_EQ(namesOnly.countLine(), "2 problems, 1 warning, 2 notes in 7 animated entries");
}

// Each instance is named by its art format.
INSTANTIATE_TEST_SUITE_P(Art, WholeCheck, ::testing::Values(ArtFormat::Classic, ArtFormat::Uop),
                         [](const auto& row) { return row.param == ArtFormat::Uop ? "Uop" : "Classic"; });

} // namespace
} // namespace cadrelle
