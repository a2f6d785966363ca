#pragma once

#include <optional>

#include <QString>

#include "data/art/hue_table.h"

class QWidget;

namespace cadrelle {

// The list of every hue of the table: its number, its name and its 32
// colours as a bar. Typing filters it by number or name; the list starts on
// the current hue. Gives the chosen hue, or nothing when cancelled.
std::optional<int> chooseHue(QWidget* parent, const HueTable& hues, int current);

// Whether the hue is one that the filter text asks for: its number starts
// with the text, or its name holds it in any case. An empty text asks for all.
bool hueMatches(int number, const QString& name, const QString& filter);

} // namespace cadrelle
