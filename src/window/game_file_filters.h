#pragma once

#include <QString>
#include <QStringList>

namespace cadrelle {

// A wildcard pattern that matches its letters in either case, as Windows does:
// "a.mul" becomes "[aA].[mM][uU][lL]".
QString anyCasePattern(const QString& pattern);

// The file types of the two open-file dialogs, as Qt name filters.
QStringList animDataFilters();
QStringList tileDataFilters();

} // namespace cadrelle
