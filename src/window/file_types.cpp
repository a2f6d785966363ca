#include "window/file_types.h"

namespace cadrelle {

QString FileType::defaultExtension() const
{
    if (!mask.startsWith(QStringLiteral("*.")))
        return {};
    const QString extension = mask.mid(2);
    for (const QChar c : {u'*', u'?', u';', u'.'})
        if (extension.contains(c))
            return {};
    return extension;
}

std::vector<FileType> animDataTypes()
{
    return {{QStringLiteral("UO Animdata.Mul"), QStringLiteral("animdata.mul")},
            {QStringLiteral("Ultima Online MUL Files"), QStringLiteral("*.mul")}};
}

std::vector<FileType> tileDataTypes()
{
    return {{QStringLiteral("UO Tiledata.mul"), QStringLiteral("tiledata.mul")},
            {QStringLiteral("Ultime Online Mul File ( *.mul )"), QStringLiteral("*.mul")}};
}

std::vector<FileType> patchTypes()
{
    return {{QStringLiteral("Animation patches (*.json)"), QStringLiteral("*.json")},
            {QStringLiteral("All files"), QStringLiteral("*.*")}};
}

} // namespace cadrelle
