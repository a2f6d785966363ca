#include "window/application_setup.h"

#include <QApplication>
#include <QIcon>

#include "window/app_title.h"

namespace cadrelle {

void setUpApplication()
{
    // Only the name, not a display name: Qt would append a display name to
    // the main window's caption.
    QApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/cadrelle.png")));
}

} // namespace cadrelle
