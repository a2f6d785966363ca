#include "window/preview/preview_hues.h"

#include <algorithm>
#include <system_error>

#include <QStringList>

#include "data/art/art_files.h"
#include "platform/ansi_text.h"
#include "platform/errors.h"
#include "platform/path_text.h"

namespace cadrelle {
namespace {

QString shown(const std::filesystem::path& path)
{
    return QString::fromStdString(utf8Text(path));
}

} // namespace

void PreviewHues::setSearchFolders(ArtSearchFolders folders)
{
    searched_ = std::move(folders);
    lookedUp_ = false;
    file_.reset();
    fileSize_ = 0;
    read_ = false;
    readable_ = false;
    readError_.clear();
}

void PreviewHues::lookUp()
{
    if (lookedUp_)
        return;
    lookedUp_ = true;
    for (const std::filesystem::path& folder : searched_) {
        const std::filesystem::path path = fileInFolder(folder, HuesFileName);
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        if (!error) {
            file_ = path;
            fileSize_ = size;
            return;
        }
    }
}

bool PreviewHues::found()
{
    lookUp();
    return file_.has_value();
}

bool PreviewHues::cut()
{
    lookUp();
    return hueFileShape(fileSize_).cutBytes != 0;
}

int PreviewHues::highestHue()
{
    lookUp();
    return std::max(ClassicHueCount, hueFileShape(fileSize_).hueCount);
}

QString PreviewHues::sourceText()
{
    lookUp();
    if (!file_) {
        QStringList folders;
        for (const std::filesystem::path& folder : searched_)
            folders.append(shown(folder));
        return searched_.empty() ? QStringLiteral("No hues.mul: load animdata.mul from the game's folder to see hues.")
                                 : QStringLiteral("No hues.mul in %1.").arg(folders.join(QStringLiteral(" or ")));
    }
    const HueFileShape shape = hueFileShape(fileSize_);
    const QString source = QStringLiteral("Hues from %1").arg(shown(*file_));
    if (shape.cutBytes == 0)
        return source;
    return source + QStringLiteral(", which ends in a cut block of %1 bytes: hues 1 to %2 are read")
                        .arg(shape.cutBytes)
                        .arg(shape.hueCount);
}

const HueTable* PreviewHues::table()
{
    lookUp();
    if (!read_ && file_) {
        read_ = true;
        try {
            table_.readFrom(*file_);
            readable_ = true;
        } catch (const UserFacingError& error) {
            readError_ = QString::fromStdString(error.message());
        }
    }
    return readable_ ? &table_ : nullptr;
}

std::optional<Hue> PreviewHues::hue(int number)
{
    if (number == 0)
        return std::nullopt;
    const HueTable* hues = table();
    return hues != nullptr ? hues->hue(number) : std::nullopt;
}

QString PreviewHues::nameText(int number)
{
    if (number == 0)
        return QStringLiteral("no hue");
    if (const std::optional<Hue> shownHue = hue(number))
        return hueNameText(*shownHue);
    if (table() == nullptr)
        return readError_;
    return QStringLiteral("no such hue: hues.mul holds hues 1 to %1").arg(table()->count());
}

std::optional<std::vector<PreviewFrame>> PreviewHues::hued(std::span<const PreviewFrame> frames, int number)
{
    const std::optional<Hue> shownHue = hue(number);
    if (!shownHue)
        return std::nullopt;
    return huedFrames(frames, *shownHue, partial_);
}

QString hueNameText(const Hue& hue)
{
    return hue.name.empty() ? QStringLiteral("unnamed") : QString::fromStdString(ansiToUtf8(hue.name));
}

} // namespace cadrelle
