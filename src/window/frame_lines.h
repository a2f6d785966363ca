#pragma once

#include <QStringList>

#include "data/anim_table.h"

namespace cadrelle {

// The lines of the frame list for an entry: "no animation" while it has no
// frames, else one decimal value per frame in use. A count above the 64
// slots shows the 64 slots, so no line stands for a slot that is not there.
QStringList frameLines(const AnimEntry& entry);

} // namespace cadrelle
