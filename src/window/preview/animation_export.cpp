#include "window/preview/animation_export.h"

#include "platform/int_text.h"
#include "platform/path_text.h"
#include "platform/replace_file.h"
#include "window/handler_guard.h"
#include "window/preview/png_strip.h"

namespace cadrelle {
namespace {

struct KindOfFile {
    QString title;
    QString extension;
    std::vector<FileType> types;
};

KindOfFile kindOfFile(ExportKind kind)
{
    if (kind == ExportKind::Gif)
        return {QStringLiteral("Export as GIF"),
                QStringLiteral(".gif"),
                {{QStringLiteral("GIF images (*.gif)"), QStringLiteral("*.gif")},
                 {QStringLiteral("All files"), QStringLiteral("*.*")}}};
    return {QStringLiteral("Export as PNG strip"),
            QStringLiteral(".png"),
            {{QStringLiteral("PNG images (*.png)"), QStringLiteral("*.png")},
             {QStringLiteral("All files"), QStringLiteral("*.*")}}};
}

std::vector<std::uint8_t> exportedBytes(ExportKind kind, const ExportedAnimation& animation,
                                        const ExportChoices& choices)
{
    if (kind == ExportKind::Gif) {
        const QByteArray name = animation.name.toUtf8();
        return animationGif(
            animation.frames, animation.frameInterval, choices,
            gifComment(animation.number, std::string_view(name.constData(), static_cast<std::size_t>(name.size()))));
    }
    const QByteArray png = pngStrip(animation.frames, choices);
    return {png.begin(), png.end()};
}

QString framesText(std::size_t count)
{
    return count == 1 ? QStringLiteral("1 frame") : QStringLiteral("%1 frames").arg(count);
}

} // namespace

void AnimationExport::run(ExportKind kind, const ExportedAnimation& animation, const ExportChoices& start,
                          const std::filesystem::path& folder, UserDialogs& dialogs, QWidget* parent)
{
    runGuarded(dialogs, [&] {
        const std::optional<ExportChoices> choices = chooseExportChoices(parent, kind, start);
        if (!choices)
            return;
        const std::optional<std::filesystem::path> path = chooseFile(kind, animation.number, folder, dialogs);
        if (!path)
            return;
        replaceFile(*path, exportedBytes(kind, animation, *choices));
        dialogs.showNotice(framesText(animation.frames.size()) + QStringLiteral(" exported to ") +
                           QString::fromStdString(utf8Text(path->filename())) + u'.');
    });
}

// The dialog suggests the entry's number for a name. As a save dialog it
// gives a name typed without an extension the type's, and asks before an
// existing file is replaced.
std::optional<std::filesystem::path>
AnimationExport::chooseFile(ExportKind kind, int number, const std::filesystem::path& folder, UserDialogs& dialogs)
{
    const KindOfFile file = kindOfFile(kind);
    OpenFileDialog& dialog = kind == ExportKind::Gif ? gifDialog_ : stripDialog_;
    const std::filesystem::path lastFolder = dialog.fileName.isEmpty() ? folder : pathOf(dialog.fileName).parent_path();
    dialog.fileTypes = file.types;
    dialog.title = file.title;
    dialog.purpose = DialogPurpose::Save;
    dialog.fileName = QString::fromStdString(utf8Text(lastFolder / hex4(number))) + file.extension;
    if (!dialogs.execute(dialog))
        return std::nullopt;
    return pathOf(dialog.fileName);
}

} // namespace cadrelle
