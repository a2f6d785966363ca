// Where the two open-file dialogs start: the game's folder.
#include "platform/path_text.h"
#include "window/tform1.h"

namespace cadrelle {

void TForm1::FormCreate()
{
    try {
        const std::string GameFolder = folderPartOfPath(gameExePath_());
        const std::string initialDir = dialogInitialDir(GameFolder);
        diag1.initialDir = initialDir;
        diag2.initialDir = initialDir;
    } catch (...) {
        // Start-up goes on; the dialogs keep starting where they did.
        dialogs_.showNotice(QStringLiteral("Could not open UO registry entry"));
    }
}

} // namespace cadrelle
