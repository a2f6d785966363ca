/*
 * Looks for faults in the animation table, with each kind of finding made by its own function.
 * When art is given, checkAnimations first gathers, in a single pictureStates call, the picture
 * state of every item that a played frame shows. It then walks the entries whose FrameCount is
 * above 0. EntryChecker adds each entry's own findings before those of its frames and stops a
 * frame's checks at an out-of-range item. Counts and the summary line are worked out from the
 * findings afterwards.
 */
#include "data/anim_check.h"

#include <algorithm>

#include "data/art/art_library.h"
#include "platform/ansi_text.h"
#include "platform/int_text.h"

namespace cadrelle {
namespace {

// Items run from 0 to LastItem, so this is the size of every per-item vector.
constexpr int ItemCount = LastItem + 1;

std::string frameShows(int frame, int item)
{
    return "frame " + std::to_string(frame) + " shows item " + hex4(item);
}

std::string counted(int count, const char* what)
{
    return std::to_string(count) + ' ' + what + (count == 1 ? "" : "s");
}

// A FrameCount above FrameSlots is reported by frameCountFinding, yet only the slots that exist
// are read: a count of 70 with 64 slots plays 64.
int framesPlayed(const AnimEntry& values)
{
    return std::min<int>(values.FrameCount, FrameSlots);
}

bool isItem(int item)
{
    return item >= 0 && item <= LastItem;
}

// The picture state of every item that a played frame shows, looked up at once.
std::vector<ArtState> pictureStatesOfFrames(const AnimTable& table, const ArtLibrary& art)
{
    // Shown items are marked first so that each is asked for once, however many frames show it.
    std::vector<bool> shown(ItemCount);
    for (int entry = 0; entry < table.entryCount(); ++entry) {
        const AnimEntry& values = table.entry(entry);
        // Items out of range are skipped here; frameRangeFinding reports them later.
        for (int frame = 0; frame < framesPlayed(values); ++frame)
            if (const int item = entry + values.FrameOffsets[frame]; isItem(item))
                shown[static_cast<std::size_t>(item)] = true;
    }
    std::vector<int> items;
    for (int item = 0; item < ItemCount; ++item)
        if (shown[static_cast<std::size_t>(item)])
            items.push_back(item);
    const std::vector<ArtState> found = art.pictureStates(items);
    // Items that no played frame shows get Picture, which gives no finding; the loop below pairs
    // found[i] with items[i].
    std::vector<ArtState> states(ItemCount, ArtState::Picture);
    for (std::size_t i = 0; i < items.size(); ++i)
        states[static_cast<std::size_t>(items[i])] = found[i];
    return states;
}

class EntryChecker {
public:
    // A null pointer turns off the checks that need it; every finding is appended to result.
    EntryChecker(const ItemNameTable* names, const std::vector<ArtState>* pictures, CheckResult& result)
        : names_(names), pictures_(pictures), result_(result)
    {
    }

    void check(int entry, const AnimEntry& values)
    {
        // entry_ is kept so that add can label each finding without being passed the entry.
        entry_ = entry;
        add(frameCountFinding(values));
        if (names_)
            add(animationFlagFinding(entry, values, *names_));
        for (int frame = 0; frame < framesPlayed(values); ++frame)
            checkFrame(frame, entry + values.FrameOffsets[frame]);
    }

private:
    void checkFrame(int frame, int item)
    {
        // An out-of-range item ends the frame's checks, because pictures_ is indexed by item and
        // holds only ItemCount states.
        if (add(frameRangeFinding(frame, item)))
            return;
        if (pictures_)
            add(framePictureFinding(frame, item, (*pictures_)[static_cast<std::size_t>(item)]));
        if (names_)
            add(frameRecordFinding(frame, item, *names_));
    }

    bool add(std::optional<Finding> finding)
    {
        if (!finding)
            return false;
        // The name is looked up again for each finding and stays empty without names.
        const std::string name = names_ ? ansiToUtf8(names_->name(entry_)) : std::string();
        result_.findings.push_back({entry_, name, finding->severity, std::move(finding->words)});
        return true;
    }

    const ItemNameTable* names_;
    const std::vector<ArtState>* pictures_;
    CheckResult& result_;
    int entry_ = 0;
};

} // namespace

std::string_view severityWord(Severity severity)
{
    switch (severity) {
    case Severity::Problem: return "problem";
    case Severity::Warning: return "warning";
    // Note leaves the switch for the shared return, so every path returns a word.
    case Severity::Note: break;
    }
    return "note";
}

std::optional<Finding> frameCountFinding(const AnimEntry& values)
{
    // With 64 slots, a count of 64 passes and 65 is a problem.
    if (values.FrameCount <= FrameSlots)
        return std::nullopt;
    return Finding{Severity::Problem, "FrameCount is " + std::to_string(values.FrameCount) + ", above the " +
                                          std::to_string(FrameSlots) + " frames that an entry holds"};
}

std::optional<Finding> animationFlagFinding(int entry, const AnimEntry& values, const ItemNameTable& names)
{
    // There is no finding for an unanimated entry, for one without a record, since then there is
    // no flag to read, or for one whose flag is set.
    if (values.FrameCount == 0 || !names.hasRecord(entry) || (names.flags(entry) & ItemFlag::Animation) != 0)
        return std::nullopt;
    return Finding{Severity::Warning, "its item has no Animation flag in tiledata.mul: clients that go by the flag "
                                      "show the item still"};
}

std::optional<Finding> frameRangeFinding(int frame, int item)
{
    if (isItem(item))
        return std::nullopt;
    return Finding{Severity::Problem, "frame " + std::to_string(frame) + " leads to item " + hex4(item) +
                                          ", outside 0000 to " + hex4(LastItem)};
}

std::optional<Finding> framePictureFinding(int frame, int item, ArtState state)
{
    if (state != ArtState::NoPicture)
        return std::nullopt;
    return Finding{Severity::Problem, frameShows(frame, item) + ", which has no picture"};
}

std::optional<Finding> frameRecordFinding(int frame, int item, const ItemNameTable& names)
{
    if (names.hasRecord(item))
        return std::nullopt;
    const int records = names.recordCount();
    return Finding{Severity::Note, frameShows(frame, item) +
                                       (records == 0 ? ", and tiledata.mul has no items"
                                                     : ", past the last item of tiledata.mul, " + hex4(records - 1))};
}

int CheckResult::count(Severity severity) const
{
    // Counts the findings by projecting each one to its severity.
    return static_cast<int>(std::ranges::count(findings, severity, &EntryFinding::severity));
}

std::string CheckResult::countLine() const
{
    std::string line =
        counted(count(Severity::Problem), "problem") + ", " + counted(count(Severity::Warning), "warning");
    // Notes are left out when there are none, while problems and warnings always show, even at 0:
    // "0 problems, 1 warning in 5 animated entries".
    if (const int notes = count(Severity::Note); notes > 0)
        line += ", " + counted(notes, "note");
    return line + " in " + std::to_string(animatedEntries) + " animated " +
           (animatedEntries == 1 ? "entry" : "entries");
}

std::vector<std::string> CheckResult::leftOut() const
{
    std::vector<std::string> lines;
    if (!namesChecked)
        lines.emplace_back("without tiledata.mul, items without the Animation flag and frames past its last item "
                           "are not looked for");
    if (!artChecked)
        lines.emplace_back("without art, frames whose item has no picture are not looked for");
    return lines;
}

CheckResult checkAnimations(const AnimTable& table, const ItemNameTable* names, const ArtLibrary* art)
{
    CheckResult result;
    result.namesChecked = names != nullptr;
    result.artChecked = art != nullptr;
    std::vector<ArtState> pictures;
    // pictures must outlive checker, which keeps a pointer to it; both live until this function
    // returns.
    if (art)
        pictures = pictureStatesOfFrames(table, *art);
    EntryChecker checker(names, art ? &pictures : nullptr, result);
    for (int entry = 0; entry < table.entryCount(); ++entry) {
        const AnimEntry& values = table.entry(entry);
        // Entries with FrameCount 0 are neither counted nor checked.
        if (values.FrameCount == 0)
            continue;
        ++result.animatedEntries;
        checker.check(entry, values);
    }
    return result;
}

} // namespace cadrelle
