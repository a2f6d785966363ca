#include "window/game_file_filters.h"

namespace cadrelle {
namespace {

QString nameFilter(const QString& description, const QString& pattern)
{
    return description + QStringLiteral(" (") + anyCasePattern(pattern) + u')';
}

} // namespace

QString anyCasePattern(const QString& pattern)
{
    QString result;
    for (const QChar character : pattern) {
        if (character.isLetter())
            result += u'[' + character.toLower() + character.toUpper() + u']';
        else
            result += character;
    }
    return result;
}

QStringList animDataFilters()
{
    return {nameFilter(QStringLiteral("UO Animdata.Mul"), QStringLiteral("animdata.mul")),
            nameFilter(QStringLiteral("Ultima Online MUL Files"), QStringLiteral("*.mul"))};
}

QStringList tileDataFilters()
{
    return {nameFilter(QStringLiteral("UO Tiledata.mul"), QStringLiteral("tiledata.mul")),
            nameFilter(QStringLiteral("Ultime Online Mul File ( *.mul )"), QStringLiteral("*.mul"))};
}

} // namespace cadrelle
