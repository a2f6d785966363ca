#include "window/window_font.h"

#include <QFontDatabase>

namespace cadrelle {
namespace {

// The control sizes were made for MS Sans Serif; common sans-serif fonts such
// as DejaVu Sans run about a quarter wider and would cut off the labels.
constexpr int FallbackStretch = 80;

} // namespace

QFont windowFont()
{
    const QString designFamily = QStringLiteral("MS Sans Serif");
    const bool hasDesignFamily = QFontDatabase::hasFamily(designFamily);
    QFont font = hasDesignFamily ? QFont(designFamily) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    if (!hasDesignFamily)
        font.setStretch(FallbackStretch);
    return font;
}

} // namespace cadrelle
