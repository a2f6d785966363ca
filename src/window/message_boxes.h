#pragma once

#include <QString>

class QMessageBox;

namespace cadrelle {

// The notice box: the program's own messages, no icon.
void setUpNoticeBox(QMessageBox& box, const QString& text);
// The error box: an error that ended a handler, with the stop icon.
void setUpErrorBox(QMessageBox& box, const QString& text);

} // namespace cadrelle
