#pragma once

#include <map>
#include <memory>
#include <string>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "stepped_ticker.h"
#include "window/preview/preview_window.h"
#include "window_fixture.h"

namespace cadrelle::test {

// The entry that the preview tests show, and colours that item art holds exactly.
inline constexpr int Entry = 0x20;
inline constexpr std::uint32_t Red = 0xFFFF0000;
inline constexpr std::uint32_t Green = 0xFF00FF00;
inline constexpr std::uint32_t Blue = 0xFF0000FF;
inline constexpr std::uint32_t Yellow = 0xFFFFFF00;

struct Solid {
    int width;
    int height;
    std::uint32_t argb;
};

// A picture of one colour in art.mul's form.
Bytes solidArt(const Solid& solid);

// Where a colour lies in an image, and how many pixels have it.
struct Found {
    QRect bounds;
    int pixels = 0;
};

Found find(const QImage& image, std::uint32_t argb);

// The main window with its preview, whose frames a test moves on by hand.
class Preview : public WindowTest {
protected:
    Preview() : Preview(std::make_shared<SteppedTicks>()) {}

    // Pictures by item; the entry Entry and its neighbour Entry + 1 as given,
    // and the neighbour's item with these flags in tiledata.mul.
    void loadWithArt(const std::map<int, Bytes>& art, const AnimEntry& entry,
                     const AnimEntry& neighbour = animEntry(0, 0), std::uint32_t neighbourFlags = 0);

    PreviewWindow* preview() const { return window->findChild<PreviewWindow*>(QStringLiteral("Preview")); }
    template <typename Control>
    Control* inPreview(const char* name) const
    {
        return controlIn<Control>(*preview(), name);
    }
    QImage canvas() const { return inPreview<QWidget>("Canvas")->grab().toImage(); }
    QString frameText() const { return inPreview<QLabel>("Frame")->text(); }

    void openByCtrlP() { QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier); }

    // A right click as the window system delivers it, which brings the
    // context menu event after the press.
    void rightClickLine(QAbstractItemView* list, int line);
    static QMenu* shownMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    static void chooseFirstMenuLine();

    void tick()
    {
        ASSERT_TRUE(ticks->running);
        ticks->tick();
    }

    std::shared_ptr<SteppedTicks> ticks;

private:
    explicit Preview(std::shared_ptr<SteppedTicks> shared) : WindowTest(steppedTickers(shared)), ticks(shared) {}
};

} // namespace cadrelle::test
