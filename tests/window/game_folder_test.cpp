#include <QTest>

#include "platform/errors.h"
#include "window_fixture.h"

namespace cadrelle::test {
namespace {

struct GameFolderCase {
    const char* what;
    std::function<std::string()> recordedExePath;
    std::string initialDir;
    std::vector<QString> notices;
};

void PrintTo(const GameFolderCase& c, std::ostream* out)
{
    *out << c.what;
}

class GameFolder : public ::testing::TestWithParam<GameFolderCase> {};

const std::string LeftAsItWas = "";

TEST_P(GameFolder, BothDialogsStartInTheGamesFolder)
{
    const GameFolderCase& c = GetParam();
    AnimTable table;
    ScriptedDialogs dialogs;
    TForm1 window(table, dialogs, c.recordedExePath);
    // The lookup runs while the window is created, before it is shown.
    EXPECT_EQ(dialogs.notices, c.notices);

    window.show();
    dialogs.cancelNext();
    QTest::mouseClick(window.findChild<QLineEdit*>("AnimDataFile"), Qt::LeftButton);
    dialogs.cancelNext();
    QTest::mouseClick(window.findChild<QLineEdit*>("Edit1"), Qt::LeftButton);
    ASSERT_EQ(dialogs.opened.size(), 2u);
    EXPECT_EQ(dialogs.opened[0].initialDir, c.initialDir);
    EXPECT_EQ(dialogs.opened[1].initialDir, c.initialDir);
    EXPECT_TRUE(dialogs.errors.empty());
}

std::function<std::string()> recorded(std::string path)
{
    return [path] { return path; };
}

INSTANTIATE_TEST_SUITE_P(
    Records, GameFolder,
    ::testing::Values(
        GameFolderCase{"an executable in a folder", recorded("C:\\Games\\Online\\start.exe"), "C:\\Games\\Online", {}},
        GameFolderCase{"a folder with a trailing backslash", recorded("C:\\Games\\Online\\"), "C:\\Games\\Online", {}},
        GameFolderCase{"the root of a drive", recorded("C:\\start.exe"), "C:\\", {}},
        GameFolderCase{"doubled backslashes lose one", recorded("C:\\Games\\\\start.exe"), "C:\\Games\\", {}},
        GameFolderCase{"no folder at all", recorded("start.exe"), "", {}},
        GameFolderCase{"no record", recorded(""), "", {}},
        GameFolderCase{"a record that cannot be read",
                       []() -> std::string { throw RegistryError("ExePath is no text"); },
                       LeftAsItWas,
                       {"Could not open UO registry entry"}},
        GameFolderCase{"anything else thrown",
                       []() -> std::string { throw 1; },
                       LeftAsItWas,
                       {"Could not open UO registry entry"}}),
    [](const ::testing::TestParamInfo<GameFolderCase>& tested) { return "case" + std::to_string(tested.index); });

} // namespace
} // namespace cadrelle::test
