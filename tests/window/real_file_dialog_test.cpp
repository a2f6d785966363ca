/*
 * Drives the main window's file fields through the real dialog and checks where each dialog opens.
 * useDialog clicks a field; a callback then finds the "Look in:" combo and the "File name:" edit
 * by their labels. It records what was shown and either types a path with Enter or presses Escape.
 * The fixture shows a TForm1 whose game-folder lookup returns an empty string. The second test
 * gives the lookup a Windows path to an exe inside a scoped Wine prefix and checks that only the
 * first use starts there.
 */
#include <filesystem>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "modal_answer.h"
#include "qstring_printer.h"
#include "scoped_wine_prefix.h"
#include "support/temp_dir.h"
#include "window/screen_dialogs.h"
#include "window/tform1.h"

namespace cadrelle::test {
namespace {

// What an open-file dialog showed when it opened.
struct Shown {
    QString folder;
    QString name;
    QString selectedName;
};

// The control that a label of the dialog names, as the user finds it.
template <typename Control>
Control* labelled(const QWidget* dialog, const QString& label)
{
    // Matches label text with mnemonics removed; the result is null when the buddy is not a
    // Control.
    for (const QLabel* candidate : dialog->findChildren<QLabel*>())
        if (candidate->text().remove(u'&') == label)
            return qobject_cast<Control*>(candidate->buddy());
    return nullptr;
}

// Opens a file field's dialog by a click and, as the user, confirms path in
// it by typing it and Enter, or cancels it by Escape when path is empty.
Shown useDialog(QLineEdit* field, const QString& path)
{
    Shown shown;
    // Set up before the click, so it answers the dialog that the click opens.
    const ModalAnswer answer([&](QWidget* dialog) {
        const auto* lookIn = labelled<QComboBox>(dialog, "Look in:");
        auto* name = labelled<QLineEdit>(dialog, "File name:");
        ASSERT_TRUE(lookIn != nullptr && name != nullptr);
        shown = {lookIn->currentText(), name->text(), name->selectedText()};
        if (path.isEmpty()) {
            pressKey(dialog, Qt::Key_Escape);
            return;
        }
        // The name field must hold focus when the dialog opens.
        EXPECT_EQ(QApplication::focusWidget(), name);
        // Selecting all first makes the typed path replace any preselected name.
        name->selectAll();
        QTest::keyClicks(name, path);
        pressKey(dialog, Qt::Key_Return);
    });
    QTest::mouseClick(field, Qt::LeftButton);
    return shown;
}

QString native(const std::filesystem::path& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

// The empty result stands for a game-folder lookup with no record.
std::string noGameFolder()
{
    return {};
}

class RealFileDialog : public ::testing::Test {
protected:
    RealFileDialog()
    {
        // Waiting for exposure lets the clicks in useDialog reach the window's fields.
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QLineEdit* field(const char* name) { return window.findChild<QLineEdit*>(name); }

    TempDir dir;
    AnimTable table;
    ScreenDialogs dialogs;
    // Declared after table and dialogs, so both are constructed before the window that refers to
    // them.
    TForm1 window{table, dialogs, noGameFolder};
};

struct FileField {
    const char* name;
    QString fileName;
};

// Object names of the two file fields, paired with the file name each expects.
const FileField FileFields[] = {{"AnimDataFile", "animdata.mul"}, {"Edit1", "tiledata.mul"}};

// Each dialog opens first where the game folder lookup left it (here, with no
// record, the current folder), and from then on in the folder of the file last
// confirmed in it, with that file's name selected; a cancel changes nothing.
TEST_F(RealFileDialog, ASecondChoiceReplacesThePathAndTheDialogRemembersIt)
{
    for (const FileField& file : FileFields) {
        SCOPED_TRACE(file.name);
        // Each field gets its own folders, so one field's memory cannot satisfy the other's
        // checks.
        const std::filesystem::path first = dir.path() / file.name / "first";
        const std::filesystem::path second = dir.path() / file.name / "second";
        std::filesystem::create_directories(first);
        std::filesystem::create_directories(second);

        const Shown firstUse = useDialog(field(file.name), native(first / file.fileName.toStdString()));
        EXPECT_EQ(firstUse.folder, QDir::toNativeSeparators(QDir::currentPath()));
        EXPECT_EQ(firstUse.name, "");

        const Shown secondUse = useDialog(field(file.name), native(second / file.fileName.toStdString()));
        EXPECT_EQ(secondUse.folder, native(first));
        EXPECT_EQ(secondUse.name, file.fileName);
        EXPECT_EQ(secondUse.selectedName, file.fileName);

        // An empty path cancels; the next opening must still show the second folder and name.
        const Shown cancelled = useDialog(field(file.name), {});
        EXPECT_EQ(cancelled.folder, native(second));
        EXPECT_EQ(cancelled.name, file.fileName);
        const Shown afterCancel = useDialog(field(file.name), {});
        EXPECT_EQ(afterCancel.folder, native(second));
        EXPECT_EQ(afterCancel.selectedName, file.fileName);
    }
    // The field keeps the last confirmed path in native form.
    EXPECT_EQ(field("AnimDataFile")->text(), native(dir.path() / "AnimDataFile" / "second" / "animdata.mul"));
}

QString canonical(const QString& folder)
{
    return QDir(folder).canonicalPath();
}

TEST(RealFileDialogStart, TheGamesFolderIsOnlyWhereTheFirstUseStarts)
{
    TempDir prefix;
    const std::filesystem::path game = prefix.path() / "drive_c" / "Games" / "Online";
    std::filesystem::create_directories(game);
    std::filesystem::create_directory(prefix.path() / "dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", prefix.path() / "dosdevices" / "c:");
    const ScopedWinePrefix winePrefix(prefix.path());
    TempDir elsewhere;

    AnimTable table;
    ScreenDialogs dialogs;
    // The lookup returns an exe path, so the first dialog starts in that exe's folder under the
    // prefix.
    TForm1 window(table, dialogs, [] { return std::string("C:\\Games\\Online\\client.exe"); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const FileField& file : FileFields) {
        SCOPED_TRACE(file.name);
        auto* field = window.findChild<QLineEdit*>(file.name);
        const Shown firstUse = useDialog(field, native(elsewhere.path() / file.fileName.toStdString()));
        // Compared canonically because the path runs through the c: link.
        EXPECT_EQ(canonical(firstUse.folder), QString::fromStdString(std::filesystem::canonical(game).string()));
        const Shown secondUse = useDialog(field, {});
        // After a confirm elsewhere, the game folder no longer decides where the dialog opens.
        EXPECT_EQ(secondUse.folder, native(elsewhere.path()));
        EXPECT_EQ(secondUse.name, file.fileName);
    }
}

} // namespace
} // namespace cadrelle::test
