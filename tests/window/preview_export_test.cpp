// Export as GIF and Export as PNG strip: the GIF as Qt's own reader decodes
// it, frame by frame against what the preview paints for that frame, its
// timing and its loop; the strip the same way; the dialogs; the entry point
// of the main window's menu; and the command line writing the same file.
#include <QComboBox>
#include <QImageReader>
#include <QPushButton>
#include <QSpinBox>

#include "cli/gif_command.h"
#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/hues_writer.h"
#include "modal_answer.h"
#include "preview_fixture.h"
#include "support/game_file_layouts.h"
#include "support/param_name.h"
#include "window/preview/entry_preview.h"
#include "window/preview/frame_canvas.h"

namespace cadrelle::test {
namespace {

// The entry's frame interval. Each unit is 50 ms in the GIF, so 3 gives 150 ms delays.
constexpr int Interval = 3;
// Zero alpha: a hole in the picture.
constexpr std::uint32_t Transparent = 0;

// The same level in all three channels, so a hue can map each level to its own colour.
std::uint32_t grey(std::uint32_t level)
{
    return artArgb(level, level, level);
}

// Frames of different sizes, one with a hole, one without a picture; in
// greys, so that a hue colours them.
const std::map<int, Bytes> Pictures = {
    {Entry, solidArt({4, 6, grey(10)})},
    {Entry + 1, encodeArtPicture({7, 3, {grey(20), grey(20), grey(20), Transparent, grey(20), grey(20), Red,
                                         grey(20), grey(31), grey(31), grey(31),    grey(31), grey(31), grey(20),
                                         grey(20), grey(20), grey(20), grey(20),    grey(20), grey(20), grey(20)}})}};
// Three frames at Interval: Entry's 4 by 6 picture, Entry + 1's 7 by 3 picture with a hole and a
// red pixel, and Entry + 2, which has no picture.
const AnimEntry Played = animEntry(3, Interval, {0, 1, 2});

Hue rampHue()
{
    Hue hue;
    // Level i gets red i and blue 31 - i, so each grey level maps to a distinct colour. The menu
    // test relies on this when it expects grey(20) to become colours[20].
    for (std::uint32_t level = 0; level < HueColourCount; ++level)
        hue.colours[level] = artArgb(level, 8, 31 - level);
    hue.name = "ramp";
    return hue;
}

// The images that Qt's reader gives, with the delay and loop it reads.
struct ReadGif {
    std::vector<QImage> images;
    std::vector<int> delays;
    // As Qt reports it: -1 for a GIF that loops forever, 0 for one that plays once.
    int loopCount = 0;
};

ReadGif readGif(const std::filesystem::path& path)
{
    QImageReader reader(QString::fromStdString(path.string()), "gif");
    ReadGif gif;
    gif.loopCount = reader.loopCount();
    // read returns a null image after the last frame, which ends the loop; an unreadable file
    // gives no frames at all.
    for (QImage image = reader.read(); !image.isNull(); image = reader.read()) {
        // Converted so that pixel() returns ARGB values comparable with the canvas's grab.
        gif.images.push_back(image.convertToFormat(QImage::Format_ARGB32));
        // The delay reported right after reading a frame is kept with that frame.
        gif.delays.push_back(reader.nextImageDelay());
    }
    return gif;
}

class PreviewExport : public Preview {
protected:
    void openPreview(bool withHues = false)
    {
        // The hues file is written before loading so it is loaded with the rest. Hue 2 is then
        // rampHue, after the empty first hue.
        if (withHues)
            writeHues(dir.path(), std::vector<Hue>{Hue{}, rampHue()});
        loadWithArt(Pictures, Played);
        selectEntry(Entry);
        openByCtrlP();
    }
    EntryPreview& entryPreview() const { return *window->findChild<EntryPreview*>(); }
    FrameCanvas* frameCanvas() const { return inPreview<FrameCanvas>("Canvas"); }

    // Presses the preview's button, answers the choices dialog with answer
    // (Enter keeps what it starts at) and the file dialog with the name.
    void exportByButton(
        const char* button, const QString& name,
        const std::function<void(QWidget*)>& answer = [](QWidget* dialog) { pressKey(dialog, Qt::Key_Return); })
    {
        // The path is queued before the click, since the file dialog opens during it.
        dialogs.chooseNext(QString::fromStdString((dir.path() / name.toStdString()).string()));
        // Must exist before the click, which runs the choices dialog modally; the answer is given
        // there.
        const ModalAnswer choices(answer);
        click(inPreview<QPushButton>(button));
    }

    // The pixels of the canvas's box as the preview paints the frame.
    QImage paintedBox(int frame)
    {
        // Steps until the wanted frame shows. frame must be below the frame count, or this never
        // ends.
        while (preview()->currentFrame() != frame)
            click(inPreview<QPushButton>("Step forward"));
        // Only the canvas's box is compared, not the margin around it.
        return canvas().copy(frameCanvas()->screenBox()).convertToFormat(QImage::Format_ARGB32);
    }

    // Passes when the image is the box as painted, but where the image is
    // transparent: there the preview shows its ground.
    ::testing::AssertionResult asPainted(const QImage& image, int frame)
    {
        const QImage painted = paintedBox(frame);
        if (image.size() != painted.size())
            return ::testing::AssertionFailure()
                   << "frame " << frame << " is " << image.width() << " x " << image.height() << ", the box "
                   << painted.width() << " x " << painted.height();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // A pixel is exempt only where the export is fully transparent and the preview
                // paints a checker square. On the light or dark ground, the export must carry the
                // ground's colour.
                const bool ground = qAlpha(pixel) == 0 && (painted.pixel(x, y) == CheckerLight.rgb() ||
                                                           painted.pixel(x, y) == CheckerDark.rgb());
                // Reports the first differing pixel, in hex, and stops there.
                if (!ground && pixel != painted.pixel(x, y))
                    return ::testing::AssertionFailure()
                           << "frame " << frame << " at " << x << ", " << y << ": " << std::hex << pixel
                           << " where the preview paints " << painted.pixel(x, y);
            }
        return ::testing::AssertionSuccess();
    }
};

// zoom is the Zoom combo's item data; ground is the Background combo's text.
struct ShownCase {
    const char* what;
    int zoom;
    const char* ground; // the preview's, which the export starts at
    // 0 writes no hues file and leaves the preview's hue at 0.
    int hue;
};

class ExportAsShown : public PreviewExport, public ::testing::WithParamInterface<ShownCase> {
protected:
    void showAsTheCaseSays()
    {
        openPreview(GetParam().hue != 0);
        auto* zoom = inPreview<QComboBox>("Zoom");
        // findData and findText give -1 for a value the combo does not offer, which would leave it
        // with no choice.
        zoom->setCurrentIndex(zoom->findData(GetParam().zoom));
        auto* ground = inPreview<QComboBox>("Background");
        ground->setCurrentIndex(ground->findText(QString::fromLatin1(GetParam().ground)));
        inPreview<QSpinBox>("Hue")->setValue(GetParam().hue);
        click(inPreview<QPushButton>("Play or pause"));
    }
};

TEST_P(ExportAsShown, TheGifHoldsEveryFrameAsThePreviewPaintsItAtTheGamesTiming)
{
    showAsTheCaseSays();
    exportByButton("Export as GIF", QStringLiteral("anim.gif"));
    ASSERT_EQ(dialogs.errors, std::vector<QString>{});
    // The notice counts the frames and names the file without its folder.
    EXPECT_EQ(dialogs.notices, std::vector<QString>{QStringLiteral("3 frames exported to anim.gif.")});
    const ReadGif gif = readGif(dir.path() / "anim.gif");
    ASSERT_EQ(gif.images.size(), 3u);
    // Each GIF frame is compared with the box as painted for that same frame.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(asPainted(gif.images[static_cast<std::size_t>(frame)], frame));
    // 3 × 50 = 150 ms for each of the three frames.
    EXPECT_EQ(gif.delays, std::vector<int>(3, Interval * 50));
    EXPECT_EQ(gif.loopCount, -1) << "Qt's count for a GIF that loops forever";
}

TEST_P(ExportAsShown, ThePngStripHoldsTheFramesSideBySideAsThePreviewPaintsThem)
{
    showAsTheCaseSays();
    exportByButton("Export as PNG strip", QStringLiteral("strip.png"));
    ASSERT_EQ(dialogs.errors, std::vector<QString>{});
    QImage strip(QString::fromStdString((dir.path() / "strip.png").string()));
    ASSERT_FALSE(strip.isNull());
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    // The box has one size for all frames, so every cell of the strip has that size.
    const QSize cell = frameCanvas()->screenBox().size();
    // Three cells side by side in one row.
    ASSERT_EQ(strip.size(), QSize(cell.width() * 3, cell.height()));
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(asPainted(strip.copy(QRect(QPoint(frame * cell.width(), 0), cell)), frame));
}

// NameFromWhat names each instance after its what text.
INSTANTIATE_TEST_SUITE_P(Views, ExportAsShown,
                         ::testing::Values(ShownCase{"1x on the light ground", 1, "light", 0},
                                           ShownCase{"3x on the dark ground", 3, "dark", 0},
                                           ShownCase{"3x checkered, exported transparent", 3, "checkered", 0},
                                           ShownCase{"1x with a hue", 1, "light", 2},
                                           ShownCase{"3x transparent with a hue", 3, "checkered", 2}),
                         NameFromWhat());

TEST_F(PreviewExport, TheChoicesDialogChoosesZoomGroundAndLoop)
{
    openPreview();
    exportByButton("Export as GIF", QStringLiteral("once.gif"), [](QWidget* dialog) {
        // Index 3 gives 4x. The 7 by 6 box, the widest and tallest of the 4 by 6 and 7 by 3
        // pictures, becomes 28 by 24.
        dialog->findChild<QComboBox*>(QStringLiteral("Zoom"))->setCurrentIndex(3);
        // Background index 0 must export transparency, as the alpha check on frame 2 requires.
        dialog->findChild<QComboBox*>(QStringLiteral("Background"))->setCurrentIndex(0);
        // Loop index 1 makes the GIF play once, read back as loop count 0.
        dialog->findChild<QComboBox*>(QStringLiteral("Loop"))->setCurrentIndex(1);
        pressKey(dialog, Qt::Key_Return);
    });
    const ReadGif gif = readGif(dir.path() / "once.gif");
    ASSERT_EQ(gif.images.size(), 3u);
    EXPECT_EQ(gif.images[0].size(), QSize(7, 6) * 4);
    EXPECT_EQ(gif.loopCount, 0) << "Qt's count for a GIF that plays once";
    EXPECT_EQ(qAlpha(gif.images[2].pixel(0, 0)), 0) << "the frame without a picture is the empty box";
    // The last dialog opened is the GIF's save dialog, titled after the button.
    EXPECT_EQ(dialogs.opened.back().title, QStringLiteral("Export as GIF"));
}

TEST_F(PreviewExport, CancellingTheChoicesChoosesNoFile)
{
    openPreview();
    // Counts the dialogs opened by loading, so only new ones matter.
    const std::size_t opened = dialogs.opened.size();
    {
        // The block scope ends this ModalAnswer before the checks.
        const ModalAnswer choices([](QWidget* dialog) { pressKey(dialog, Qt::Key_Escape); });
        click(inPreview<QPushButton>("Export as GIF"));
    }
    // Escape closes the choices, and no file dialog follows.
    EXPECT_EQ(dialogs.opened.size(), opened);
    // Only the four files the load wrote; no export file appears.
    EXPECT_EQ(folderEntries(dir.path()),
              (std::vector<std::string>{"animdata.mul", "art.mul", "artidx.mul", "tiledata.mul"}));
}

// A save dialog, whose own tests show that it adds the type's extension and
// asks before a file is replaced, opening on the entry's number in the last
// file's folder.
TEST_F(PreviewExport, TheFileIsChosenInASaveDialogOfTheKindsType)
{
    openPreview();
    const std::filesystem::path folder = dir.path() / "exports";
    std::filesystem::create_directory(folder);
    // Baseline count, so the three exports below are indexed after the load's dialogs.
    const std::size_t loadDialogs = dialogs.opened.size();
    // Two GIFs into exports/, then a strip into the main folder.
    exportByButton("Export as GIF", QStringLiteral("exports/flame.gif"));
    exportByButton("Export as GIF", QStringLiteral("exports/again.gif"));
    exportByButton("Export as PNG strip", QStringLiteral("strip.png"));
    ASSERT_EQ(dialogs.opened.size(), loadDialogs + 3);
    // The GIF after a GIF saved in exports/ is suggested there, but the strip still starts in
    // dir.path(), so the last folder is kept per export kind. 0020 is Entry, 0x20, in four hex
    // digits.
    const struct {
        QString extension;
        std::filesystem::path suggested;
    } expected[] = {{"gif", dir.path() / "0020.gif"}, {"gif", folder / "0020.gif"}, {"png", dir.path() / "0020.png"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const OpenFileDialog& shown = dialogs.opened[loadDialogs + i];
        EXPECT_EQ(shown.purpose, DialogPurpose::Save) << i;
        // The first type carries the extension the save dialog adds.
        EXPECT_EQ(shown.fileTypes.at(0).defaultExtension(), expected[i].extension) << i;
        EXPECT_EQ(shown.fileName, QString::fromStdString(expected[i].suggested.string())) << i;
    }
    // The second file was really written, in the chosen subfolder.
    EXPECT_EQ(readGif(folder / "again.gif").images.size(), 3u);
}

TEST_F(PreviewExport, AFileThatCannotBeWrittenGivesTheErrorBoxAndNothingElse)
{
    openPreview();
    // The folder does not exist, so the file cannot be created.
    exportByButton("Export as PNG strip", QStringLiteral("no such folder/strip.png"));
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].startsWith(QStringLiteral("Cannot create file"))) << dialogs.errors[0].toStdString();
    // The error takes the notice's place; no success is reported.
    EXPECT_TRUE(dialogs.notices.empty());
}

// The entry list's menu exports the chosen entry in the preview's hue; also
// before any preview was opened.
TEST_F(PreviewExport, TheEntryListsMenuExportsTheChosenEntryInThePreviewsHue)
{
    writeHues(dir.path(), std::vector<Hue>{Hue{}, rampHue()});
    // Entry + 1 gets animEntry(0, 0), which the first export expects to come out as that item
    // alone.
    loadWithArt(Pictures, Played, animEntry(0, 0));
    // Selects the neighbour and gives the list focus so Key_Menu opens its context menu. The
    // ModalAnswer is set up after the menu shows and before F chooses the export, and it answers
    // the choices with Enter.
    const auto exportByMenu = [&](const char* name) {
        dialogs.chooseNext(QString::fromStdString((dir.path() / name).string()));
        selectEntry(Entry + 1);
        items()->setFocus();
        QTest::keyClick(items(), Qt::Key_Menu);
        QMenu* menu = shownMenu();
        ASSERT_NE(menu, nullptr);
        const ModalAnswer choices([](QWidget* dialog) { pressKey(dialog, Qt::Key_Return); });
        QTest::keyClick(menu, Qt::Key_F); // Export as GIF
    };
    exportByMenu("unopened.gif");
    ReadGif gif = readGif(dir.path() / "unopened.gif");
    ASSERT_EQ(gif.images.size(), 1u) << "an entry without animation is its own item, still";
    // 7 by 3 at 2x is 14 by 6.
    EXPECT_EQ(gif.images[0].size(), QSize(7, 3) * 2) << "at the preview's first zoom";
    // Plain grey, since no preview had set a hue yet.
    EXPECT_EQ(gif.images[0].pixel(0, 0), grey(20));
    EXPECT_FALSE(preview() != nullptr && preview()->isVisible()) << "no preview opened for it";

    selectEntry(Entry);
    openByCtrlP();
    inPreview<QSpinBox>("Hue")->setValue(2);
    // Focus goes back to the main window, so the menu key reaches the entry list and not the
    // preview.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    exportByMenu("hued.gif");
    gif = readGif(dir.path() / "hued.gif");
    ASSERT_EQ(gif.images.size(), 1u);
    // The same item now comes out in rampHue, which maps grey level 20 to its colour 20.
    EXPECT_EQ(gif.images[0].pixel(0, 0), rampHue().colours[20]);
    EXPECT_EQ(dialogs.notices, (std::vector<QString>{QStringLiteral("1 frame exported to unopened.gif."),
                                                     QStringLiteral("1 frame exported to hued.gif.")}));
}

// cadrelle-cli gif with the same choices writes the very same bytes.
TEST_F(PreviewExport, TheCommandLineWritesTheSameFile)
{
    // Hues are written, so that hue 2 is the ramp.
    openPreview(true);
    inPreview<QSpinBox>("Hue")->setValue(2);
    exportByButton("Export as GIF", QStringLiteral("window.gif"), [](QWidget* dialog) {
        // Zoom index 2 and background index 2, with the loop left at its start, must match 3,
        // Ground::Dark and true in the request for the bytes to agree.
        dialog->findChild<QComboBox*>(QStringLiteral("Zoom"))->setCurrentIndex(2);
        dialog->findChild<QComboBox*>(QStringLiteral("Background"))->setCurrentIndex(2);
        pressKey(dialog, Qt::Key_Return);
    });
    // "20" names Entry, 0x20, in hex digits; 2 is the hue, the same as the preview's.
    cli::GifRequest request{animDataPath,          "20", dir.path(), tileDataPath, 2, {3, Ground::Dark, true},
                            dir.path() / "cli.gif"};
    const cli::Outcome outcome = cli::gif(request);
    // On failure, shows the first message if there is one.
    ASSERT_EQ(outcome.exitCode, 0) << (outcome.messages.empty() ? "" : outcome.messages[0]);
    // Compared byte for byte, so any difference in encoding fails.
    EXPECT_EQ(readBytes(dir.path() / "cli.gif"), readBytes(dir.path() / "window.gif"));
}

} // namespace
} // namespace cadrelle::test
