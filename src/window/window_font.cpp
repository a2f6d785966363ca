#include "window/window_font.h"

#include <QFontDatabase>

namespace cadrelle {

QFont windowFont()
{
    const QString designFamily = QStringLiteral("MS Sans Serif");
    QFont font = QFontDatabase::hasFamily(designFamily) ? QFont(designFamily)
                                                        : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

} // namespace cadrelle
