#pragma once

#include <QString>
#include <QStringList>

namespace cadrelle {

// The Qt wildcard patterns of a file type's mask ("*.mul", or several
// separated by ';'), each matching as Windows does: its letters in either
// case ("a.mul" becomes "[aA].[mM][uU][lL]"), a bracket only itself, and
// "*.*" every name, one without a dot too.
QStringList anyCasePatterns(const QString& mask);

} // namespace cadrelle
