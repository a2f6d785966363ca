// Prints the editor's peak resident memory in KiB after a full Load: the
// application set up as the program's entry point does, the window shown, both
// game files chosen and loaded, and the window painted. With PREVIEW, the
// preview opened on the benchmarks' entry of 64 frames, and every frame shown.
// With MENU, the entry list's menu opened and closed; with COMPARE, the
// compare window opened on OTHER through that menu, and painted. With COPYALL,
// the same, then Copy all differing pressed and its question answered Yes:
// what is printed is then how far the peak rose over what was resident
// before the press, the step that the edit history keeps included.
// Usage: loaded_window_peak ANIMDATA TILEDATA LINES [PREVIEW | MENU | COMPARE OTHER | COPYALL OTHER]
// (LINES: the lines the Load lists)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>

#include <QApplication>
#include <QPushButton>

#include "bench_files.h"
#include "chosen_files_window.h"
#include "peak_resident.h"
#include "window/application.h"

namespace {

void showEveryPreviewFrame(cadrelle::bench::ChosenFilesWindow& window)
{
    window.selectEntry(cadrelle::bench::PreviewEntry);
    window.openPreview();
    window.paintPreview();
    auto* forward = window.preview().findChild<QPushButton*>(QStringLiteral("Step forward"));
    if (forward == nullptr)
        throw std::runtime_error("no step button in the preview");
    for (int frame = 1; frame < cadrelle::bench::PreviewFrames; ++frame) {
        forward->click();
        window.paintPreview();
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bool preview = argc == 5 && std::strcmp(argv[4], "PREVIEW") == 0;
    const bool menu = argc == 5 && std::strcmp(argv[4], "MENU") == 0;
    const bool copyAll = argc == 6 && std::strcmp(argv[4], "COPYALL") == 0;
    const bool compare = (argc == 6 && std::strcmp(argv[4], "COMPARE") == 0) || copyAll;
    if (argc != 4 && !preview && !menu && !compare) {
        std::fprintf(stderr, "usage: %s ANIMDATA TILEDATA LINES [PREVIEW | MENU | COMPARE OTHER | COPYALL OTHER]\n",
                     argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    cadrelle::setUpApplication();
    try {
        cadrelle::bench::ChosenFilesWindow window(argv[1], argv[2]);
        window.clickLoad();
        if (window.entryLines() != std::atoi(argv[3]))
            throw std::runtime_error("the entry list does not hold every entry");
        window.paint();
        if (preview)
            showEveryPreviewFrame(window);
        if (menu)
            window.openListMenu();
        if (compare) {
            window.openCompare(argv[5]);
            window.paintCompare();
        }
        if (copyAll) {
            window.settle();
            cadrelle::bench::resetPeakResident();
            const long before = cadrelle::bench::residentKiB();
            window.clickCompareButton("Copy all differing");
            window.paintCompare();
            window.settle();
            std::printf("%ld\n", cadrelle::bench::peakResidentKiB() - before);
            return 0;
        }
        std::printf("%ld\n", cadrelle::bench::peakResidentKiB());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "loaded_window_peak: %s\n", error.what());
        return 1;
    }
    return 0;
}
