// The Hue box of the preview: a hue from hues.mul colours the canvas and the
// strip at once, partially for the items that wear it so; the list of every
// hue; what the box says without a file, for a cut file and for a hue past
// the file's last; and when the file is read.
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>

#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/hues_writer.h"
#include "modal_answer.h"
#include "preview_fixture.h"
#include "support/game_file_layouts.h"
#include "support/param_name.h"
#include "window/preview/entry_preview.h"

namespace cadrelle::test {
namespace {

// Letters, so that typing a number in the list finds no name.
std::string hueName(int number)
{
    return std::string("tone ") + static_cast<char>('a' + number / 26) + static_cast<char>('a' + number % 26);
}

// Colour level of hue number: a colour that no picture below has.
Hue testHue(int number)
{
    Hue hue;
    for (std::uint32_t level = 0; level < HueColourCount; ++level)
        hue.colours[level] = artArgb(level, static_cast<std::uint32_t>(number * 3 + 1) % 32, 31 - level);
    hue.name = hueName(number);
    return hue;
}

std::vector<Hue> testHues(int count)
{
    std::vector<Hue> hues;
    for (int number = 1; number <= count; ++number)
        hues.push_back(testHue(number));
    return hues;
}

const std::uint32_t DarkGrey = artArgb(10, 10, 10);
const std::uint32_t LightGrey = artArgb(20, 20, 20);
const std::uint32_t DeepRed = artArgb(25, 0, 0);

// The entry shows a grey square, then its neighbour's picture: a grey
// column beside a red one.
const std::map<int, Bytes> GreyAndRed = {
    {Entry, solidArt({4, 6, DarkGrey})},
    {Entry + 1, encodeArtPicture({2,
                                  6,
                                  {LightGrey, DeepRed, LightGrey, DeepRed, LightGrey, DeepRed, LightGrey, DeepRed,
                                   LightGrey, DeepRed, LightGrey, DeepRed}})}};

constexpr int ZoomedPixels = 2 * 2; // the preview starts at 2x
constexpr int Thumbnails = 4 + 64;  // the padding, and pictures of 64 pixels at most

class PreviewHue : public Preview {
protected:
    void openWithHues(const Bytes* hues, std::uint32_t secondItemFlags = 0)
    {
        if (hues != nullptr)
            writeBytes(dir.path() / "hues.mul", *hues);
        loadWithArt(GreyAndRed, animEntry(2, 1, {0, 1}), animEntry(0, 0), secondItemFlags);
        selectEntry(Entry);
        openByCtrlP();
    }
    QSpinBox* hueBox() const { return inPreview<QSpinBox>("Hue"); }
    QString shownHueName() const { return inPreview<QLabel>("HueName")->text(); }
    // The strip's thumbnails, above the cells' texts. Its cells wait for one
    // paint to pass, so the second grab shows them.
    QImage strip() const
    {
        auto* strip = inPreview<QWidget>("Strip");
        strip->grab();
        return strip->grab(QRect(0, 0, strip->width(), Thumbnails)).toImage();
    }
    void typeHue(const QString& number)
    {
        hueBox()->setFocus();
        hueBox()->selectAll();
        QTest::keyClicks(hueBox(), number);
    }
    void stepForward() { click(inPreview<QPushButton>("Step forward")); }
};

TEST_F(PreviewHue, WithoutHuesMulTheBoxIsOffAndSaysWhereItLooked)
{
    openWithHues(nullptr);
    EXPECT_FALSE(hueBox()->isEnabled());
    EXPECT_FALSE(inPreview<QPushButton>("Choose hue")->isEnabled());
    EXPECT_EQ(hueBox()->value(), 0);
    EXPECT_EQ(hueBox()->toolTip(),
              QStringLiteral("No hues.mul in %1.").arg(QString::fromStdString(dir.path().string())));
    EXPECT_EQ(shownHueName(), QStringLiteral("no hue"));
    EXPECT_EQ(find(canvas(), DarkGrey).pixels, 4 * 6 * ZoomedPixels);
}

TEST_F(PreviewHue, AHueColoursTheCanvasAndTheStripAtOnceAndStaysForTheNextEntry)
{
    const Bytes hues = huesFile(testHues(16));
    openWithHues(&hues);
    ASSERT_TRUE(hueBox()->isEnabled());
    EXPECT_EQ(hueBox()->maximum(), ClassicHueCount);
    typeHue(QStringLiteral("9"));
    EXPECT_EQ(shownHueName(), QString::fromStdString(hueName(9)));
    const std::uint32_t hued = testHue(9).colours[10];
    EXPECT_EQ(find(canvas(), hued).pixels, 4 * 6 * ZoomedPixels);
    EXPECT_EQ(find(canvas(), DarkGrey).pixels, 0);
    EXPECT_EQ(find(strip(), hued).pixels, 4 * 6);
    EXPECT_EQ(find(strip(), DarkGrey).pixels, 0);

    // Stepped up by one, as the arrow key does.
    QTest::keyClick(hueBox(), Qt::Key_Up);
    EXPECT_EQ(shownHueName(), QString::fromStdString(hueName(10)));
    EXPECT_EQ(find(canvas(), testHue(10).colours[10]).pixels, 4 * 6 * ZoomedPixels);

    selectEntry(Entry + 1);
    EXPECT_EQ(hueBox()->value(), 10);
    EXPECT_EQ(find(canvas(), testHue(10).colours[20]).pixels, 6 * ZoomedPixels);
    EXPECT_EQ(find(canvas(), testHue(10).colours[25]).pixels, 6 * ZoomedPixels);

    typeHue(QStringLiteral("0"));
    EXPECT_EQ(shownHueName(), QStringLiteral("no hue"));
    EXPECT_EQ(find(canvas(), LightGrey).pixels, 6 * ZoomedPixels);
}

// Only the item with the PartialHue flag in tiledata.mul wears the hue
// partially: its red keeps its colour, its grey takes the hue's.
TEST_F(PreviewHue, AnItemThatWearsItsHuePartiallyKeepsItsColours)
{
    const Bytes hues = huesFile(testHues(16));
    openWithHues(&hues, 0x00040000);
    typeHue(QStringLiteral("3"));
    const std::uint32_t fullGrey = testHue(3).colours[10];
    EXPECT_EQ(find(canvas(), fullGrey).pixels, 4 * 6 * ZoomedPixels);
    stepForward();
    EXPECT_EQ(find(canvas(), testHue(3).colours[20]).pixels, 6 * ZoomedPixels);
    EXPECT_EQ(find(canvas(), DeepRed).pixels, 6 * ZoomedPixels);
    EXPECT_EQ(find(canvas(), testHue(3).colours[25]).pixels, 0);
}

TEST_F(PreviewHue, AHuePastTheFilesLastShowsTheArtUncolouredAndACutBlockIsNamed)
{
    Bytes hues = huesFile(testHues(16));
    hues.resize(hues.size() + 100, 0x5A);
    openWithHues(&hues);
    const QString file = QString::fromStdString((dir.path() / "hues.mul").string());
    EXPECT_EQ(hueBox()->toolTip(),
              QStringLiteral("Hues from %1, which ends in a cut block of 100 bytes: hues 1 to 16 are read").arg(file));
    EXPECT_TRUE(inPreview<QLabel>("Art")->text().endsWith(hueBox()->toolTip()));
    typeHue(QStringLiteral("16"));
    EXPECT_EQ(find(canvas(), testHue(16).colours[10]).pixels, 4 * 6 * ZoomedPixels);
    typeHue(QStringLiteral("17"));
    EXPECT_EQ(shownHueName(), QStringLiteral("no such hue: hues.mul holds hues 1 to 16"));
    EXPECT_EQ(find(canvas(), DarkGrey).pixels, 4 * 6 * ZoomedPixels);
    EXPECT_EQ(find(strip(), DarkGrey).pixels, 4 * 6);
}

// Read once for each Load, when a hue is first wanted: a file changed
// before that shows its new hues, one changed after it shows them only
// after the next Load.
TEST_F(PreviewHue, HuesMulIsReadWhenAHueIsFirstChosenAndOncePerLoad)
{
    const Bytes first = huesFile(testHues(16));
    openWithHues(&first);
    std::vector<Hue> changed = testHues(16);
    changed[4].colours = testHue(7).colours;
    writeBytes(dir.path() / "hues.mul", huesFile(changed));
    typeHue(QStringLiteral("5"));
    EXPECT_EQ(find(canvas(), testHue(7).colours[10]).pixels, 4 * 6 * ZoomedPixels);

    writeBytes(dir.path() / "hues.mul", first);
    typeHue(QStringLiteral("5"));
    EXPECT_EQ(find(canvas(), testHue(7).colours[10]).pixels, 4 * 6 * ZoomedPixels);
    click(button("Load"));
    selectEntry(Entry);
    EXPECT_EQ(hueBox()->value(), 5);
    EXPECT_EQ(find(canvas(), testHue(5).colours[10]).pixels, 4 * 6 * ZoomedPixels);
}

struct ListCase {
    const char* what;
    QString typed;
    std::vector<QString> rows; // the first words of the rows
};

class HueList : public PreviewHue, public ::testing::WithParamInterface<ListCase> {};

TEST_P(HueList, FiltersByNumberOrNameAndChoosesTheHue)
{
    std::vector<Hue> hues = testHues(24);
    hues[21].name = "Frost Blue";
    hues[3].name = "blue fire";
    hues[6].name = "Fire 12";
    const Bytes file = huesFile(hues);
    openWithHues(&file);
    std::vector<QString> rows;
    {
        const ModalAnswer answer([&](QWidget* dialog) {
            auto* filter = dialog->findChild<QLineEdit*>(QStringLiteral("HueFilter"));
            auto* list = dialog->findChild<QListView*>(QStringLiteral("Hues"));
            ASSERT_NE(filter, nullptr);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->model()->rowCount(), 24) << "every hue at first";
            QTest::keyClicks(filter, GetParam().typed);
            for (int row = 0; row < list->model()->rowCount(); ++row)
                rows.push_back(list->model()->index(row, 0).data().toString().section(u' ', 0, 0));
            pressKey(dialog, Qt::Key_Down);
            pressKey(dialog, Qt::Key_Return);
        });
        click(inPreview<QPushButton>("Choose hue"));
    }
    EXPECT_EQ(rows, GetParam().rows);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(hueBox()->value(), rows[1].toInt()) << "the second row, one below the first";
    EXPECT_EQ(find(canvas(), hues[static_cast<std::size_t>(rows[1].toInt() - 1)].colours[10]).pixels,
              4 * 6 * ZoomedPixels);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HueList,
    ::testing::Values(
        ListCase{"a number, and a name that holds it",
                 QStringLiteral("2"),
                 {QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("20"), QStringLiteral("21"),
                  QStringLiteral("22"), QStringLiteral("23"), QStringLiteral("24")}},
        ListCase{"part of a name in any case", QStringLiteral("BLUE"), {QStringLiteral("4"), QStringLiteral("22")}},
        ListCase{"a number that a name holds", QStringLiteral("12"), {QStringLiteral("7"), QStringLiteral("12")}}),
    NameFromWhat());

} // namespace
} // namespace cadrelle::test
