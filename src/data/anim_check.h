#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/anim_table.h"
#include "data/art/item_art.h"
#include "data/item_name_table.h"

namespace cadrelle {

class ArtLibrary;

// How much a finding matters: a problem shows wrong in the game, a warning
// shows wrong in some clients, a note may be meant.
enum class Severity { Problem, Warning, Note };

// "problem", "warning" or "note".
std::string_view severityWord(Severity severity);

struct Finding {
    Severity severity;
    std::string words;
};

// Each kind of finding for one entry or one of its frames, nothing where all
// is well. A frame's item is the entry's number plus the frame's value.

// A FrameCount above the 64 frames that an entry holds.
std::optional<Finding> frameCountFinding(const AnimEntry& values);
// An animated entry whose item has a record in tiledata.mul without the
// Animation flag.
std::optional<Finding> animationFlagFinding(int entry, const AnimEntry& values, const ItemNameTable& names);
// A frame whose item lies outside 0000 to FFFF.
std::optional<Finding> frameRangeFinding(int frame, int item);
// A frame whose item the art has no picture of; a state that cannot be told
// (Unreadable) is no finding.
std::optional<Finding> framePictureFinding(int frame, int item, ArtState state);
// A frame whose item lies past the last item that tiledata.mul has a record of.
std::optional<Finding> frameRecordFinding(int frame, int item, const ItemNameTable& names);

struct EntryFinding {
    int entry;
    std::string name; // the entry's item name in UTF-8, empty without names
    Severity severity;
    std::string words;
};

struct CheckResult {
    std::vector<EntryFinding> findings; // by entry, in each entry the entry's own before its frames'
    int animatedEntries = 0;            // those whose FrameCount is not 0
    bool namesChecked = false;
    bool artChecked = false;

    int count(Severity severity) const;
    // "3 problems, 144 warnings in 682 animated entries", the notes after the
    // warnings where there are any.
    std::string countLine() const;
    // What was not looked for, for want of tiledata.mul or art, in words.
    std::vector<std::string> leftOut() const;
};

// Checks every animated entry of the table, the frames up to FrameCount (64
// at most). names: the tiledata.mul read, or nullptr without one; art: the
// art to look pictures up in, or nullptr without any. The findings that need
// what is missing are left out.
CheckResult checkAnimations(const AnimTable& table, const ItemNameTable* names, const ArtLibrary* art);

} // namespace cadrelle
