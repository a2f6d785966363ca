/*
 * Helpers for the preview tests: one-colour art, locating a colour in an image, loading art with
 * animdata and tiledata entries, and delivering a right click and a menu choice the way a user
 * would.
 */
#include "preview_fixture.h"

#include "data/art/writer/art_picture_writer.h"
#include "data/art/writer/mul_art_writer.h"

namespace cadrelle::test {

Bytes solidArt(const Solid& solid)
{
    ArtPicture picture{solid.width, solid.height, {}};
    // The width is widened before multiplying, so the pixel count is computed in size_t.
    picture.pixels.assign(static_cast<std::size_t>(solid.width) * solid.height, solid.argb);
    return encodeArtPicture(picture);
}

Found find(const QImage& image, std::uint32_t argb)
{
    Found found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == argb) {
                // Grows the bounds to take in each match; from the empty start rectangle, the
                // first union is that pixel.
                found.bounds |= QRect(x, y, 1, 1);
                ++found.pixels;
            }
    return found;
}

void Preview::loadWithArt(const std::map<int, Bytes>& art, const AnimEntry& entry, const AnimEntry& neighbour,
                          std::uint32_t neighbourFlags)
{
    writeMulArt(dir.path(), art);
    const Bytes names =
        withFlags(tileDataBytes({{Entry, "brazier"}, {Entry + 1, "lantern"}}), Entry + 1, neighbourFlags);
    loadFiles(animDataBytes({{Entry, entry}, {Entry + 1, neighbour}}), &names);
}

void Preview::rightClickLine(QAbstractItemView* list, int line)
{
    const QModelIndex index = list->model()->index(line, 0);
    list->scrollTo(index);
    // Maps the line's centre into window coordinates, since the click is sent to the window
    // handle.
    const QPoint at = list->viewport()->mapTo(window.get(), list->visualRect(index).center());
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
}

void Preview::chooseFirstMenuLine()
{
    QMenu* menu = shownMenu();
    ASSERT_NE(menu, nullptr);
    // Down moves onto the first line, and Return triggers it.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
}

} // namespace cadrelle::test
