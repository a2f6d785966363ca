#pragma once

#include <optional>

#include <QString>

#include "data/anim_table.h"
#include "data/item_name_table.h"

namespace cadrelle {

// What Find looks for: a text within the entries' names, as the entry list
// shows them.
struct FindRequest {
    QString text;
    bool matchCase = false;
    bool animatedOnly = false; // only entries whose FrameCount is not 0
    bool down = true;
};

// The lines that Find goes through: lineCount entries, named by names, their
// frame counts from table (an entry the table lacks counts as not animated).
struct SearchedLines {
    const ItemNameTable& names;
    const AnimTable& table;
    int lineCount;
};

// The first line that matches after line from in the request's direction,
// going on past one end of the list at the other; every line is looked at
// once, from itself last. With from -1 (no line selected) the search starts
// before the first line. Nothing when no line matches.
std::optional<int> findEntry(const FindRequest& request, int from, const SearchedLines& lines);

} // namespace cadrelle
