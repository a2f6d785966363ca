#include <QApplication>

#include "data/anim_table.h"
#include "window/application.h"
#include "window/screen_dialogs.h"
#include "window/tform1.h"

int main(int argc, char* argv[])
{
    // The program reads no command line: Qt gets only the program's name, so
    // none of its own options (-style, -platform, -qwindowgeometry and the
    // like) applies. Qt keeps the array for the program's whole life.
    char fallbackName[] = "cadrelle";
    char* nameOnly[] = {argc > 0 && argv[0] != nullptr ? argv[0] : fallbackName, nullptr};
    int nameCount = 1;
    QApplication application(nameCount, nameOnly);
    cadrelle::setUpApplication();

    cadrelle::AnimTable table;
    cadrelle::ScreenDialogs dialogs;
    cadrelle::TForm1 Form1(table, dialogs);
    Form1.show();
    return QApplication::exec();
}
