#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include <QString>

#include "data/art/gif_writer.h"
#include "window/preview/export_dialog.h"
#include "window/preview/preview_frame.h"
#include "window/user_dialogs.h"

class QWidget;

namespace cadrelle {

// An entry's animation as the preview shows it, hue and all.
struct ExportedAnimation {
    int number;
    QString name;
    std::vector<PreviewFrame> frames;
    std::uint8_t frameInterval;
};

// Export as GIF and Export as PNG strip: the choices, then the file, then
// the file written whole or not at all. Each kind's file dialog opens again
// where the last file went.
class AnimationExport {
public:
    // Starts from the choices given, in a dialog over parent; the file's
    // name is the entry's number, in the folder of the last file or else in
    // folder.
    void run(ExportKind kind, const ExportedAnimation& animation, const ExportChoices& start,
             const std::filesystem::path& folder, UserDialogs& dialogs, QWidget* parent);

private:
    std::optional<std::filesystem::path> chooseFile(ExportKind kind, int number, const std::filesystem::path& folder,
                                                    UserDialogs& dialogs);

    OpenFileDialog gifDialog_;
    OpenFileDialog stripDialog_;
};

} // namespace cadrelle
