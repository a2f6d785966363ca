/*
 * Checks that the preview paints an item's art from whichever art files are found. The cases are
 * plain MUL art, MUL art overridden by a verdata patch, and a newer container written beside MUL
 * art. Each case writes blue where the right source is read and red where a wrong one would be,
 * then counts blue and red pixels on the preview canvas after Ctrl+P. A second test builds a Wine
 * prefix whose C: drive holds the game folder. With no art beside the edited animdata.mul, the art
 * must then be found through the recorded Windows path.
 */
#include <filesystem>
#include <functional>
#include <map>

#include <QTest>

#include "data/art/writer/art_file_write.h"
#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/mul_art_writer.h"
#include "data/art/writer/uop_art_writer.h"
#include "data/art/writer/verdata_writer.h"
#include "scoped_wine_prefix.h"
#include "stepped_ticker.h"
#include "window/preview/preview_window.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

// Item number of the entry whose art these tests write and preview.
constexpr int Entry = 0x30;
constexpr std::uint32_t Red = 0xFFFF0000;
constexpr std::uint32_t Blue = 0xFF0000FF;
constexpr int Side = 5;

// A Side by Side picture of one colour, in the encoded form the art writers take.
Bytes square(std::uint32_t argb)
{
    return encodeArtPicture({Side, Side, std::vector<std::uint32_t>(Side * Side, argb)});
}

// Counts exact ARGB matches, so a pixel blended or scaled to another value counts as neither blue
// nor red.
int pixelsOf(const QImage& image, std::uint32_t argb)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == argb ? 1 : 0;
    return count;
}

// The preview's canvas after Ctrl+P on the entry, whose one frame is its own item.
QImage previewedCanvas(TForm1& window)
{
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    auto* preview = window.findChild<PreviewWindow*>(QStringLiteral("Preview"));
    // Throws rather than using ASSERT, since gtest's fatal assertions only work in functions
    // returning void.
    if (preview == nullptr)
        throw std::runtime_error("no preview opened");
    // grab renders the canvas widget as shown, so the image holds its painted pixels.
    return preview->findChild<QWidget*>(QStringLiteral("Canvas"))->grab().toImage();
}

// The 5 by 5 square at the preview's starting zoom of 2 covers 10 by 10, that is 100 pixels.
constexpr int ZoomedSquare = Side * Side * 2 * 2;

struct ArtFiles {
    const char* what;
    std::function<void(const std::filesystem::path& folder)> write;
};

// gtest calls this to print a parameter, so a failing case is named by what rather than by the
// struct's bytes.
void PrintTo(const ArtFiles& files, std::ostream* out)
{
    *out << files.what;
}

class PreviewArt : public WindowTest, public ::testing::WithParamInterface<ArtFiles> {
protected:
    // Stepped tickers, so nothing advances unless the test ticks it.
    PreviewArt() : WindowTest(steppedTickers(std::make_shared<SteppedTicks>())) {}
};

// Each writes the entry's item blue, where a reader that took the wrong
// files or missed a patch would show red or nothing.
TEST_P(PreviewArt, ShowsThePictureOfEachKindOfArt)
{
    // The art is written into the fixture's folder before loadFiles, so it is there when the
    // window loads.
    GetParam().write(dir.path());
    loadFiles(animDataBytes({{Entry, animEntry(1, 1, {0})}}));
    selectEntry(Entry);
    const QImage canvas = previewedCanvas(*window);
    EXPECT_EQ(pixelsOf(canvas, Blue), ZoomedSquare);
    // No red at all: a reader that also painted the overridden picture would leave some.
    EXPECT_EQ(pixelsOf(canvas, Red), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreviewArt,
                         ::testing::Values(ArtFiles{"classic",
                                                    [](const std::filesystem::path& folder) {
                                                        writeMulArt(folder, {{Entry, square(Blue)}});
                                                    }},
                                           ArtFiles{"verdata patch",
                                                    [](const std::filesystem::path& folder) {
                                                        // Red in art.mul, replaced by the blue patch in
                                                        // verdata.mul.
                                                        writeMulArt(folder, {{Entry, square(Red)}});
                                                        writeArtFile(folder / "verdata.mul",
                                                                     verdataFile({artPatch(Entry, square(Blue))}));
                                                    }},
                                           ArtFiles{"newer client's container, before classic files",
                                                    [](const std::filesystem::path& folder) {
                                                        // Red classic art and blue in the container; blue
                                                        // must win.
                                                        writeMulArt(folder, {{Entry, square(Red)}});
                                                        writeUopArt(folder, {{Entry, square(Blue)}});
                                                    }}));

// Art beside animdata.mul comes first; without it, the game's folder, which
// the game records as a Windows path, here in a Wine prefix.
TEST(PreviewGameFolderArt, ComesFromTheGameFolderWhenNoneIsBesideAnimData)
{
    // With false, the only art is the blue art in the game folder. With true, blue art lies beside
    // animdata.mul and red art in the game folder, so the art beside must win.
    for (const bool artBeside : {false, true}) {
        SCOPED_TRACE(artBeside);
        TempDir dir;
        const std::filesystem::path prefix = dir.path() / "prefix";
        std::filesystem::create_directories(prefix / "drive_c" / "Game");
        std::filesystem::create_directory(prefix / "dosdevices");
        // dosdevices/c: links to drive_c, the layout through which a Windows C: path maps into the
        // prefix, so C:\Game is prefix/drive_c/Game.
        std::filesystem::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
        writeMulArt(prefix / "drive_c" / "Game", {{Entry, square(artBeside ? Red : Blue)}});
        const std::filesystem::path edited = dir.path() / "edited";
        std::filesystem::create_directory(edited);
        if (artBeside)
            writeMulArt(edited, {{Entry, square(Blue)}});
        // animdata.mul lies in a folder apart from the game's, so the game's art is reached only
        // through the recorded path.
        writeBytes((edited / "animdata.mul").string(), animDataBytes({{Entry, animEntry(0, 0)}}));

        const ScopedWinePrefix wine(prefix);
        AnimTable table;
        ScriptedDialogs dialogs;
        // The lambda gives the recorded client path, whose folder is where the game's art is
        // looked for.
        TForm1 window(
            table, dialogs, [] { return std::string("C:\\Game\\client.exe"); },
            steppedTickers(std::make_shared<SteppedTicks>()));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Queued before the click, which opens the file dialog that takes this answer.
        dialogs.chooseNext(QString::fromStdString((edited / "animdata.mul").string()));
        QTest::mouseClick(window.findChild<QLineEdit*>(QStringLiteral("AnimDataFile")), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Load")), Qt::LeftButton);
        auto* items = window.findChild<QTableView*>(QStringLiteral("Items"));
        // Makes row Entry current, which the Ctrl+P below then previews.
        items->selectionModel()->setCurrentIndex(items->model()->index(Entry, 0), QItemSelectionModel::ClearAndSelect);

        const QImage canvas = previewedCanvas(window);
        EXPECT_EQ(pixelsOf(canvas, Blue), ZoomedSquare);
        EXPECT_EQ(pixelsOf(canvas, Red), 0);
        // No error box along the way, in either case.
        EXPECT_TRUE(dialogs.errors.empty());
    }
}

} // namespace
} // namespace cadrelle::test
