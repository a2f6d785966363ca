#include "window/preview/previewed_entry.h"

#include <QStringList>

#include "data/animation_frames.h"
#include "platform/int_text.h"
#include "platform/path_text.h"

namespace cadrelle {
namespace {

QString shown(const std::filesystem::path& folder)
{
    return QString::fromStdString(utf8Text(folder));
}

QString artSourceText(const ArtLibrary* art, const ArtSearchFolders& searched)
{
    if (art != nullptr) {
        const QString files = art->format() == ArtFormat::Uop
                                  ? QStringLiteral("artLegacyMUL.uop")
                                  : QStringLiteral("art.mul and artidx.mul, with verdata.mul's patches if any,");
        return QStringLiteral("Pictures from %1 in %2").arg(files, shown(art->folder()));
    }
    if (searched.empty())
        return QStringLiteral("No art: load animdata.mul from the game's folder to see its pictures.");
    QStringList folders;
    for (const std::filesystem::path& folder : searched)
        folders.append(shown(folder));
    return QStringLiteral("No art found in %1.").arg(folders.join(QStringLiteral(" or ")));
}

} // namespace

PreviewedEntry previewedEntry(int number, const AnimEntry& entry, const QString& name, ArtLibrary* art,
                              const ArtSearchFolders& searched)
{
    const AnimationFrames played = animationFrames(number, entry);
    return {number,
            name,
            previewTitle(number, name),
            played.animated,
            framesWithArt(played.items, art),
            entry.FrameInterval,
            artSourceText(art, searched),
            {}};
}

ShownFlag animationFlagOf(const ItemNameTable& names, int item)
{
    const QString number = QString::fromStdString(hex4(item));
    if (names.recordCount() == 0)
        return {std::nullopt, QStringLiteral("No tiledata.mul with item records was loaded: the Animation flag is "
                                             "kept there.")};
    if (!names.hasRecord(item))
        return {std::nullopt, QString::fromStdString(names.noRecordText("tiledata.mul", item)) + u'.'};
    return {(names.flags(item) & ItemFlag::Animation) != 0,
            QStringLiteral("Whether clients that go by the flag animate item %1: its Animation flag in "
                           "tiledata.mul, written there on Save.")
                .arg(number)};
}

QString previewTitle(int number, const QString& name)
{
    return QStringLiteral("Preview - ") + QString::fromStdString(hex4(number)) + u' ' + name;
}

} // namespace cadrelle
