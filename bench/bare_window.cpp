// A bare Qt program that shows one empty widget, what the editor's start-up
// and memory are measured against. With --peak it prints its peak resident
// memory in KiB once the widget has been shown and painted, and ends.
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "peak_resident.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget widget;
    widget.show();
    if (argc < 2 || std::strcmp(argv[1], "--peak") != 0)
        return QApplication::exec();
    while (!widget.windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    widget.repaint();
    std::printf("%ld\n", cadrelle::bench::peakResidentKiB());
    return 0;
}
