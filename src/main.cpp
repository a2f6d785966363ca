#include <QApplication>
#include <QIcon>

#include "data/anim_table.h"
#include "window/app_title.h"
#include "window/qt_user_dialogs.h"
#include "window/tform1.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Only the name, not a display name: Qt would append a display name to
    // the main window's caption.
    QApplication::setApplicationName(QString::fromUtf8(cadrelle::ApplicationTitle));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/cadrelle.png")));

    cadrelle::AnimTable table;
    cadrelle::QtUserDialogs dialogs;
    cadrelle::TForm1 Form1(table, dialogs);
    Form1.show();
    return QApplication::exec();
}
