#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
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

// A title bar holds the window's icon and its close button beside the
// caption, some 90 pixels where the caption's font is the program's.
TEST(RealBoxes, AShortNoticeIsWideEnoughForItsTitle)
{
    for (void (ScreenDialogs::*show)(const QString&) : {&ScreenDialogs::showNotice, &ScreenDialogs::showError}) {
        ScreenDialogs dialogs;
        int width = 0;
        const test::ModalAnswer answer([&](QWidget* modal) {
            width = modal->width();
            test::pressKey(modal, Qt::Key_Return);
        });
        (dialogs.*show)(QStringLiteral("Cannot find \"x\""));
        const QFontMetrics caption(QApplication::font("QMdiSubWindowTitleBar"));
        EXPECT_GE(width, caption.horizontalAdvance(QStringLiteral("Cadrelle by Quessel")) + 90);
    }
}

// The question: Yes and No, No the default, so that neither Enter nor Escape
// alone changes anything.
TEST(RealBoxes, AQuestionIsAnsweredYesOnlyByYes)
{
    const struct {
        const char* what;
        Qt::Key key; // or, without one, a click on the button
        QMessageBox::StandardButton clicked;
        bool yes;
    } cases[] = {
        {"Enter", Qt::Key_Return, QMessageBox::NoButton, false},
        {"Escape", Qt::Key_Escape, QMessageBox::NoButton, false},
        {"a click on Yes", Qt::Key_unknown, QMessageBox::Yes, true},
        {"a click on No", Qt::Key_unknown, QMessageBox::No, false},
    };
    const QString question = "The patch holds 3 entries and changes 2 entries of the table. Apply it?";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenDialogs dialogs;
        const test::ModalAnswer answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "Cadrelle by Quessel");
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), question);
            ASSERT_EQ(box->buttons().size(), 2);
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
            if (c.clicked == QMessageBox::NoButton)
                test::pressKey(box, c.key);
            else
                QTest::mouseClick(box->button(c.clicked), Qt::LeftButton);
        });
        EXPECT_EQ(dialogs.ask(question), c.yes);
    }
}

// Before unsaved changes are lost: Save, the default, Don't Save and Cancel,
// which Escape and the box's close button answer.
TEST(RealBoxes, TheQuestionToSaveIsAnsweredByItsThreeButtons)
{
    const struct {
        const char* what;
        std::function<void(QMessageBox*)> answer;
        SaveChoice choice;
    } cases[] = {
        {"Enter", [](QMessageBox* box) { test::pressKey(box, Qt::Key_Return); }, SaveChoice::Save},
        {"Escape", [](QMessageBox* box) { test::pressKey(box, Qt::Key_Escape); }, SaveChoice::Cancel},
        {"the close button", [](QMessageBox* box) { box->close(); }, SaveChoice::Cancel},
        {"a click on Don't Save",
         [](QMessageBox* box) { QTest::mouseClick(box->button(QMessageBox::Discard), Qt::LeftButton); },
         SaveChoice::DontSave},
        {"a click on Cancel",
         [](QMessageBox* box) { QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton); },
         SaveChoice::Cancel},
    };
    const QString question = "Do you want to save the changes to animdata.mul?";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenDialogs dialogs;
        const test::ModalAnswer answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), "Cadrelle by Quessel");
            const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), question);
            QStringList buttons;
            for (const QAbstractButton* button : box->buttons())
                buttons.append(button->text().remove(u'&'));
            buttons.sort();
            EXPECT_EQ(buttons, (QStringList{"Cancel", "Don't Save", "Save"}));
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Save));
            c.answer(box);
        });
        EXPECT_EQ(dialogs.askToSave(question), c.choice);
    }
}

} // namespace
} // namespace cadrelle
