/*
 * Tests the game-file type filters and the real open and save dialog that ScreenDialogs runs. The
 * filter tests expand each type's mask with anyCasePatterns and match names as wildcards. The
 * dialog tests build a TempDir of files, then run the dialog through executeAnswered. There a
 * callback is given the open dialog widget and acts as the user by typing, pressing keys or
 * choosing types. Each test then checks the returned confirmation and settings.fileName.
 * Table-driven suites cover typed names and save names, and the last test sets WINEPREFIX around
 * dialogStartFolder and restores it afterwards.
 */
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include "modal_answer.h"
#include "qstring_printer.h"
#include "support/param_name.h"
#include "support/temp_dir.h"
#include "window/any_case_patterns.h"
#include "window/file_choice_dialog.h"
#include "window/file_types.h"
#include "window/screen_dialogs.h"

namespace cadrelle {
namespace {

// A name matches when any pattern that anyCasePatterns derives from the mask matches it, so an
// empty pattern list yields false.
bool typeMatches(const FileType& type, const QString& fileName)
{
    for (const QString& pattern : anyCasePatterns(type.mask)) {
        // Matching is case-sensitive, so any tolerance for case must come from the derived
        // patterns themselves. fromWildcard anchors by default, which is why "xanimdata.mul" is
        // rejected.
        const auto wildcard = QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive);
        if (wildcard.match(fileName).hasMatch())
            return true;
    }
    return false;
}

// Both type lists hold the exact-name type first and the any-.mul type second.
TEST(GameFileFilters, TheExactNameTypeMatchesTheNameInAnyCaseAndNothingElse)
{
    struct Case {
        std::vector<FileType> types;
        QString name;
    };
    const Case cases[] = {{animDataTypes(), "animdata.mul"}, {tileDataTypes(), "tiledata.mul"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ASSERT_EQ(c.types.size(), 2u);
        const FileType& exact = c.types[0];
        const FileType& anyMul = c.types[1];
        // Tries three spellings: all lower, all upper, and the first letter raised, e.g.
        // "Animdata.mul".
        for (const QString& name : {c.name, c.name.toUpper(), QString(c.name).replace(0, 1, c.name[0].toUpper())})
            EXPECT_TRUE(typeMatches(exact, name)) << name.toStdString();
        // An added prefix, an added suffix and another game file must all fail the exact type.
        for (const QString& name : {QString("x" + c.name), QString(c.name + ".bak"), QString("art.mul")})
            EXPECT_FALSE(typeMatches(exact, name)) << name.toStdString();
        EXPECT_TRUE(typeMatches(anyMul, "art.mul"));
        EXPECT_TRUE(typeMatches(anyMul, "ART.MUL"));
        EXPECT_FALSE(typeMatches(anyMul, "art.mu"));
    }
}

// The mask "animdata.mul;*.IDX" splits at the semicolon, so "art.idx" matches the upper-case part
// alone while "art.idx.bak" does not.
TEST(GameFileFilters, EachMaskOfATypeMatchesOnItsOwn)
{
    const FileType several{"Game files", "animdata.mul;*.IDX"};
    for (const char* name : {"ANIMDATA.MUL", "art.idx", "Art.Idx"})
        EXPECT_TRUE(typeMatches(several, name)) << name;
    for (const char* name : {"art.mul", "art.idx.bak", "xanimdata.mul"})
        EXPECT_FALSE(typeMatches(several, name)) << name;
}

// The "fileType" combo lists the types' descriptions in the order of the list.
TEST(GameFileFilters, DescriptionsAreTheDialogsFileTypes)
{
    FileChoiceDialog dialog(tileDataTypes());
    const auto* types = dialog.findChild<QComboBox*>("fileType");
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(0), "UO Tiledata.mul");
    EXPECT_EQ(types->itemText(1), "Ultime Online Mul File ( *.mul )");
}

// Runs the real open-file dialog of settings, answered as the user would.
bool executeAnswered(OpenFileDialog& settings, const std::function<void(QWidget*)>& answer)
{
    ScreenDialogs dialogs;
    // The answer object lives until execute returns, so its callback can act on the dialog while
    // it is shown.
    const test::ModalAnswer answering(answer);
    return dialogs.execute(settings);
}

TEST(FileDialogSetup, OpensOnTheFirstTypeAcceptingAnyName)
{
    // With an empty start file, the dialog opens on the first type in the current folder.
    OpenFileDialog settings{animDataTypes(), "", {}};
    const bool confirmed = executeAnswered(settings, [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Open");
        EXPECT_TRUE(static_cast<QDialog*>(dialog)->isSizeGripEnabled());
        EXPECT_EQ(dialog->findChild<QComboBox*>("fileType")->currentText(), "UO Animdata.Mul");
        EXPECT_EQ(dialog->findChild<QComboBox*>("lookIn")->currentText(),
                  QDir::toNativeSeparators(QDir::currentPath()));
        // A name without a suffix, of no file that exists.
        QTest::keyClicks(QApplication::focusWidget(), "no-such-file");
        test::pressKey(dialog, Qt::Key_Return);
    });
    EXPECT_TRUE(confirmed);
    // Open adds no suffix; the typed name is made absolute against the current folder and given
    // native separators.
    EXPECT_EQ(settings.fileName, QDir::toNativeSeparators(QDir::current().absoluteFilePath("no-such-file")));
}

// Reads column 0 of the rows under the view's root, which holds the shown folder's entries.
// Sorting lets callers compare without regard to order.
QStringList listedNames(QWidget* dialog)
{
    const auto* list = dialog->findChild<QAbstractItemView*>("files");
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
        names.append(list->model()->index(row, 0, list->rootIndex()).data().toString());
    names.sort();
    return names;
}

TEST(FileDialogSetup, ListsFoldersAndTheFilesOfTheChosenTypeAndOpensATypedFolder)
{
    test::TempDir dir;
    std::filesystem::create_directory(dir.path() / "sub");
    for (const char* name : {"animdata.mul", "ANIMDATA.MUL", "art.mul", "readme.txt"})
        test::writeBytes(dir.file(name), {1});
    const QString folder = QString::fromStdString(dir.path().string());
    // The start file makes the dialog open in the temporary folder.
    OpenFileDialog settings{animDataTypes(), "", folder + "/animdata.mul"};
    const bool confirmed = executeAnswered(settings, [&](QWidget* dialog) {
        const QStringList exactName{"ANIMDATA.MUL", "animdata.mul", "sub"};
        // Polls until the listing matches, because it may fill only after events are processed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return listedNames(dialog) == exactName; }))
            << ::testing::PrintToString(listedNames(dialog));
        auto* types = dialog->findChild<QComboBox*>("fileType");
        types->setFocus();
        // Down moves from the exact-name type to the any-.mul type, which adds art.mul. readme.txt
        // is never listed.
        QTest::keyClick(types, Qt::Key_Down);
        const QStringList anyMul{"ANIMDATA.MUL", "animdata.mul", "art.mul", "sub"};
        EXPECT_TRUE(QTest::qWaitFor([&] { return listedNames(dialog) == anyMul; }))
            << ::testing::PrintToString(listedNames(dialog));

        auto* name = dialog->findChild<QLineEdit*>("fileName");
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, "sub");
        // Typing a folder's name and pressing Enter opens that folder and empties the name field
        // rather than confirming.
        test::pressKey(dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->findChild<QComboBox*>("lookIn")->currentText(), QDir::toNativeSeparators(folder + "/sub"));
        EXPECT_EQ(name->text(), "");
        test::pressKey(dialog, Qt::Key_Escape);
    });
    // Escape cancels, so settings.fileName keeps its start value.
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(settings.fileName, folder + "/animdata.mul");
}

// Texts typed into the name field, each followed by Enter, and what the
// dialog does with them. Paths are relative to the test's folder, where the
// dialog opens on the exact-name type; %1 in a text is that folder.
struct TypedCase {
    const char* what;
    QStringList typed;
    // Chosen in the file types after the texts; 0 leaves the first.
    int typeAfter;
    // Either the dialog stays open in this folder, listing these names ...
    QString folder;
    // Names are sorted before comparison, so they can be written in any order.
    QStringList listed;
    // ... or it is confirmed with this file.
    QString chosen;
};

// Makes gtest print a case by its what text instead of its bytes.
void PrintTo(const TypedCase& c, std::ostream* out)
{
    *out << c.what;
}

// The test folder under the exact-name type shows both spellings of animdata.mul and the sub
// folder.
const QStringList ExactNameFiles{"ANIMDATA.MUL", "animdata.mul", "sub"};

// Example: "art[1]*" treats the brackets as literal characters, so only art[1].mul and sub remain.
// "%1/sub/tiledata.mul " is confirmed as the folder plus "/sub/tiledata.mul" once the trailing
// space is dropped.
const TypedCase TypedCases[] = {
    {"an extension pattern filters", {"*.txt"}, 0, ".", {"readme.txt", "sub"}, {}},
    {"star dot star lists names without a dot too",
     {"*.*"},
     0,
     ".",
     {"ANIMDATA.MUL", "anim.idx", "animdata.mul", "art.mul", "art[1].mul", "noext", "readme.txt", "sub"},
     {}},
    {"a prefix matches in any case", {"ANIM*"}, 0, ".", {"ANIMDATA.MUL", "anim.idx", "animdata.mul", "sub"}, {}},
    {"a question mark is one character", {"?rt.mul"}, 0, ".", {"art.mul", "sub"}, {}},
    {"brackets are characters of the name", {"art[1]*"}, 0, ".", {"art[1].mul", "sub"}, {}},
    {"patterns separated by semicolons", {"*.idx;*.TXT"}, 0, ".", {"anim.idx", "readme.txt", "sub"}, {}},
    {"a pattern in a folder opens it filtered", {"sub/*.mul"}, 0, "sub", {"deeper", "tiledata.mul"}, {}},
    {"a pattern in a full path", {"%1/sub/*.txt"}, 0, "sub", {"deeper", "notes.txt"}, {}},
    {"a pattern in a missing folder changes nothing", {"gone/*.txt"}, 0, ".", ExactNameFiles, {}},
    {"a wildcard in the folder part is no choice", {"s*/tiledata.mul"}, 0, ".", ExactNameFiles, {}},
    {"the pattern stays in another folder", {"*.txt", "sub"}, 0, "sub", {"deeper", "notes.txt"}, {}},
    {"another pattern replaces it", {"*.txt", "*.idx"}, 0, ".", {"anim.idx", "sub"}, {}},
    {"another file type replaces it",
     {"*.txt"},
     1,
     ".",
     {"ANIMDATA.MUL", "animdata.mul", "art.mul", "art[1].mul", "sub"},
     {}},
    {"trailing spaces leave a pattern", {"*.txt   "}, 0, ".", {"readme.txt", "sub"}, {}},
    {"trailing spaces leave a folder", {"sub  "}, 0, "sub", {"deeper"}, {}},
    {"blanks only choose nothing", {"   "}, 0, ".", ExactNameFiles, {}},
    {"trailing spaces leave the name", {"animdata.mul   "}, 0, {}, {}, "animdata.mul"},
    {"trailing spaces leave a full path", {"%1/sub/tiledata.mul "}, 0, {}, {}, "sub/tiledata.mul"},
    {"leading spaces stay", {"  animdata.mul"}, 0, {}, {}, "  animdata.mul"},
};

class TypedName : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedName, AWildcardFiltersTheListAndTrailingSpacesAreDropped)
{
    const TypedCase& c = GetParam();
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "sub" / "deeper");
    // Builds the folder tree that TypedCases expects, including sub/deeper and the files in sub.
    for (const char* name : {"animdata.mul", "ANIMDATA.MUL", "anim.idx", "art.mul", "art[1].mul", "readme.txt", "noext",
                             "sub/tiledata.mul", "sub/notes.txt"})
        test::writeBytes(dir.path() / name, {1});
    const QString folder = QString::fromStdString(dir.path().string());
    OpenFileDialog settings{animDataTypes(), "", folder + "/animdata.mul"};
    // An empty chosen marks a case in which the dialog must stay open.
    const bool staysOpen = c.chosen.isEmpty();
    const bool confirmed = executeAnswered(settings, [&](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("fileName");
        // Each text replaces the whole name field before Enter.
        for (const QString& text : c.typed) {
            // A confirm would close the dialog, so only the last text may do so.
            ASSERT_TRUE(dialog->isVisible()) << "closed before " << text.toStdString();
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, QString(text).replace("%1", folder));
            test::pressKey(dialog, Qt::Key_Return);
        }
        // Confirmed cases have nothing left to check inside the dialog.
        if (!staysOpen)
            return;
        ASSERT_TRUE(dialog->isVisible());
        auto* types = dialog->findChild<QComboBox*>("fileType");
        types->setFocus();
        for (int type = 0; type < c.typeAfter; ++type)
            QTest::keyClick(types, Qt::Key_Down);
        EXPECT_EQ(dialog->findChild<QComboBox*>("lookIn")->currentText(),
                  QDir::toNativeSeparators(QDir::cleanPath(folder + "/" + c.folder)));
        QStringList listed = c.listed;
        listed.sort();
        EXPECT_TRUE(QTest::qWaitFor([&] { return listedNames(dialog) == listed; }))
            << ::testing::PrintToString(listedNames(dialog));
        test::pressKey(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(confirmed, !staysOpen);
    // Example: chosen "sub/tiledata.mul" expects the folder plus "/sub/tiledata.mul"; open cases
    // keep the start file.
    EXPECT_EQ(settings.fileName, staysOpen ? folder + "/animdata.mul" : folder + "/" + c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedName, ::testing::ValuesIn(TypedCases), test::NameFromWhat{});

// A name typed into a dialog of animation patches, in a folder that holds
// old.json, then Enter; a question about replacing it is answered.
struct SavedName {
    const char* what;
    DialogPurpose purpose;
    QString typed;
    int type; // chosen in the file types before; 0 leaves the first
    // Empty means no question is expected. true clicks Yes, and false presses Enter on the
    // question.
    std::optional<bool> replace;
    QString chosen; // empty: the dialog stays open
};

void PrintTo(const SavedName& c, std::ostream* out)
{
    *out << c.what;
}

// Example: "changes" with type 0 gets the type's extension, giving changes.json. "old" becomes
// old.json, which exists, so a question follows.
const SavedName SavedNames[] = {
    {"the chosen type's extension", DialogPurpose::Save, "changes", 0, {}, "changes.json"},
    {"none for all files", DialogPurpose::Save, "changes", 1, {}, "changes"},
    {"an extension of the user's own", DialogPurpose::Save, "notes.txt", 0, {}, "notes.txt"},
    {"an existing file, replaced", DialogPurpose::Save, "old", 0, true, "old.json"},
    {"an existing file, kept", DialogPurpose::Save, "old", 0, false, {}},
    {"an existing file typed whole", DialogPurpose::Save, "old.json", 0, true, "old.json"},
    {"an open dialog adds nothing", DialogPurpose::Open, "changes", 0, {}, "changes"},
    {"an open dialog asks nothing", DialogPurpose::Open, "old.json", 0, {}, "old.json"},
};

class SaveDialog : public ::testing::TestWithParam<SavedName> {};

TEST_P(SaveDialog, GivesANameTheTypesExtensionAndAsksBeforeReplacingAFile)
{
    const SavedName& c = GetParam();
    test::TempDir dir;
    test::writeBytes(dir.file("old.json"), {1});
    const QString folder = QString::fromStdString(dir.path().string());
    // The start file makes the dialog open in the folder that holds old.json.
    OpenFileDialog settings{patchTypes(), "", folder + "/start.json", {}, c.purpose};
    std::vector<QString> questions;
    const bool confirmed = executeAnswered(settings, [&](QWidget* dialog) {
        const bool saving = c.purpose == DialogPurpose::Save;
        EXPECT_EQ(dialog->windowTitle(), saving ? "Save As" : "Open");
        QStringList buttons;
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            buttons.append(button->text().remove(u'&'));
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"Cancel", saving ? "Save" : "Open"}));
        auto* types = dialog->findChild<QComboBox*>("fileType");
        types->setCurrentIndex(c.type);
        auto* name = dialog->findChild<QLineEdit*>("fileName");
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, c.typed);
        if (!c.replace) {
            test::pressKey(dialog, Qt::Key_Return);
        } else {
            // Set up before Enter, so it answers the question that Enter raises.
            const test::ModalAnswer question([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                questions.push_back(box->text());
                EXPECT_EQ(box->windowTitle(), "Cadrelle by Quessel");
                // No is the default, which is why Enter at the question keeps the file.
                EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
                if (*c.replace)
                    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                else
                    test::pressKey(box, Qt::Key_Return);
            });
            test::pressKey(dialog, Qt::Key_Return);
        }
        // A kept file leaves the dialog open; Escape then cancels it.
        if (c.chosen.isEmpty()) {
            EXPECT_TRUE(dialog->isVisible());
            test::pressKey(dialog, Qt::Key_Escape);
        }
    });
    EXPECT_EQ(questions, c.replace ? std::vector<QString>{"old.json already exists. Do you want to replace it?"}
                                   : std::vector<QString>{});
    EXPECT_EQ(confirmed, !c.chosen.isEmpty());
    // A cancel leaves the start file in place.
    EXPECT_EQ(settings.fileName, c.chosen.isEmpty() ? folder + "/start.json" : folder + "/" + c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Names, SaveDialog, ::testing::ValuesIn(SavedNames), test::NameFromWhat{});

TEST(FileDialogSetup, TheGamesWindowsFolderOpensInsideTheWinePrefix)
{
    test::TempDir prefix;
    const std::filesystem::path game = prefix.path() / "drive_c" / "Games" / "Online";
    std::filesystem::create_directories(game);
    std::filesystem::create_directory(prefix.path() / "dosdevices");
    // Lays out a Wine prefix where dosdevices/c: links to drive_c, so "C:\\Games\\Online" resolves
    // inside it.
    std::filesystem::create_directory_symlink("../drive_c", prefix.path() / "dosdevices" / "c:");
    // isNull tells an unset variable from an empty one, so the restore below returns the
    // environment to its exact prior state.
    const QByteArray savedPrefix = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", QByteArray::fromStdString(prefix.path().string()));

    const QString folder = dialogStartFolder("C:\\Games\\Online");
    if (savedPrefix.isNull())
        qunsetenv("WINEPREFIX");
    else
        qputenv("WINEPREFIX", savedPrefix);
    // Compares canonical paths because the result may run through the c: link.
    EXPECT_EQ(QDir(folder).canonicalPath(), QString::fromStdString(std::filesystem::canonical(game).string()));
    // An empty game path falls back to the current folder.
    EXPECT_EQ(dialogStartFolder(""), QDir::currentPath());
}

} // namespace
} // namespace cadrelle
