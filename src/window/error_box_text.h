#pragma once

#include <QString>

namespace cadrelle {

// The text the error box shows for a message: a full stop is added unless the
// message is empty or already ends in a character at or below '.'.
QString errorBoxText(const QString& message);

} // namespace cadrelle
