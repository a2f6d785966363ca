#include "window/any_case_patterns.h"

namespace cadrelle {
namespace {

QString anyCasePattern(const QString& pattern)
{
    // For Windows this is every name, one without a dot too.
    if (pattern == u"*.*")
        return QStringLiteral("*");
    QString result;
    for (const QChar character : pattern) {
        if (character.isLetter())
            result += u'[' + character.toLower() + character.toUpper() + u']';
        else if (character == u'[')
            result += QStringLiteral("[[]");
        else
            result += character;
    }
    return result;
}

} // namespace

QStringList anyCasePatterns(const QString& mask)
{
    QStringList patterns;
    for (const QString& pattern : mask.split(u';', Qt::SkipEmptyParts))
        patterns.append(anyCasePattern(pattern));
    return patterns;
}

} // namespace cadrelle
