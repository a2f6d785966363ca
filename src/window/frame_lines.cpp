#include "window/frame_lines.h"

#include <algorithm>

#include "platform/int_text.h"

namespace cadrelle {

QStringList frameLines(const AnimEntry& entry)
{
    if (entry.FrameCount == 0)
        return {QStringLiteral("no animation")};
    QStringList lines;
    const int shown = std::min<int>(entry.FrameCount, FrameSlots);
    for (int slot = 0; slot < shown; ++slot)
        lines.append(QString::fromStdString(intToStr(entry.FrameOffsets[slot])));
    return lines;
}

} // namespace cadrelle
