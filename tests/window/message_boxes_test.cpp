#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "qstring_printer.h"
#include "window/screen_dialogs.h"

namespace cadrelle {
namespace {

TEST(MessageBoxes, NoticeAndErrorDifferOnlyInTheirIcon)
{
    struct Case {
        void (*setUp)(QMessageBox&, const QString&);
        QMessageBox::Icon icon;
    };
    const Case cases[] = {{setUpNoticeBox, QMessageBox::NoIcon}, {setUpErrorBox, QMessageBox::Critical}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        QMessageBox box;
        c.setUp(box, "<b>file saved!</b> & more");
        EXPECT_EQ(box.windowTitle(), "Cadrelle by Quessel");
        EXPECT_EQ(box.icon(), c.icon);
        EXPECT_EQ(box.text(), "<b>file saved!</b> & more");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        ASSERT_EQ(box.buttons().size(), 1);
        QAbstractButton* ok = box.buttons().first();
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_EQ(box.defaultButton(), ok);
        EXPECT_EQ(box.escapeButton(), ok);
    }
}

} // namespace
} // namespace cadrelle
