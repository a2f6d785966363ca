#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "modal_answer.h"
#include "qstring_printer.h"
#include "window/screen_dialogs.h"

namespace cadrelle {
namespace {

// The boxes that the user sees: the title as caption, the error icon or
// none, the text exactly as given, and one OK button that both Enter and
// Escape answer.
TEST(RealBoxes, ShowTheTextWithOneOkButtonThatEnterAndEscapeAnswer)
{
    struct Case {
        const char* what;
        void (ScreenDialogs::*show)(const QString&);
        QMessageBox::Icon icon;
        Qt::Key key;
    };
    const Case cases[] = {
        {"notice, Enter", &ScreenDialogs::showNotice, QMessageBox::NoIcon, Qt::Key_Return},
        {"notice, Escape", &ScreenDialogs::showNotice, QMessageBox::NoIcon, Qt::Key_Escape},
        {"error, Enter", &ScreenDialogs::showError, QMessageBox::Critical, Qt::Key_Return},
        {"error, Escape", &ScreenDialogs::showError, QMessageBox::Critical, Qt::Key_Escape},
    };
    const QString text = "Cannot open file <b>/tmp/a&b.mul</b>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenDialogs dialogs;
        const test::ModalAnswer answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "Cadrelle by Quessel");
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->iconPixmap().isNull(), c.icon == QMessageBox::NoIcon);
            const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), text);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            ASSERT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->buttons().first()->text(), "OK");
            test::pressKey(box, c.key);
        });
        (dialogs.*c.show)(text);
    }
}

} // namespace
} // namespace cadrelle
