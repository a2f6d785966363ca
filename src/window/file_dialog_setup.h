#pragma once

#include <string>

#include <QString>

#include "window/user_dialogs.h"

class QFileDialog;

namespace cadrelle {

// The folder a dialog opens in for its initial folder: outside Windows the
// game's Windows folder is looked up in the Wine prefix; empty means the
// current folder.
QString dialogStartFolder(const std::string& initialDir);

// Sets up Qt's own file dialog to behave as our open-file dialogs do.
void setUpFileDialog(QFileDialog& dialog, const OpenFileDialog& settings);

} // namespace cadrelle
