/*
 * Checks the Win32 dialog settings that OpenFileNameRequest builds from an OpenFileDialog.
 * openFileFilter turns the file types into the zero-separated filter string, and settings()
 * exposes the OPENFILENAMEW that a request fills from the dialog, its owner and its purpose. The
 * tests read that structure back field by field: filter, flags, path buffer and its room, and
 * initial folder. At the end they write into the path buffer as the system dialog would, to check
 * that chosenPath reads the result back. filterPairs splits the filter the way the system reads
 * it, so the tests compare readable pieces.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qstring_printer.h"
#include "support/temp_dir.h"
#include "window/file_types.h"
#include "window/open_file_name_win.h"

namespace cadrelle {
namespace {

using namespace std::string_literals;

// The pairs as the system's dialog reads them: up to the double zero.
std::vector<std::wstring> filterPairs(const wchar_t* filter)
{
    // Each step skips the piece just stored and its terminating zero. For L"a\0b\0\0" the pieces
    // are "a" and "b", and the loop stops on the zero that ends the list. A filter without that
    // final zero would be read past its end.
    std::vector<std::wstring> parts;
    for (const wchar_t* part = filter; *part != L'\0'; part += parts.back().size() + 1)
        parts.emplace_back(part);
    return parts;
}

TEST(OpenFileFilter, TheStoredPairsEachEndedByAZeroAndTheListByASecondOne)
{
    struct Case {
        std::vector<FileType> types;
        std::wstring filter;
    };
    // The expected strings use the s suffix so the std::wstring keeps its embedded zeros; built
    // from a plain pointer it would end at the first one. The third case carries a non-ASCII
    // description through to the wide string.
    const Case cases[] = {
        {animDataTypes(), L"UO Animdata.Mul\0animdata.mul\0Ultima Online MUL Files\0*.mul\0\0"s},
        {tileDataTypes(), L"UO Tiledata.mul\0tiledata.mul\0Ultime Online Mul File ( *.mul )\0*.mul\0\0"s},
        {{{QString::fromUtf8("Spiel\u00e4nde"), "*.mul;*.idx"}}, L"Spiel\u00e4nde\0*.mul;*.idx\0\0"s},
    };
    for (const Case& c : cases) {
        // Names a failing case by its first type's description.
        SCOPED_TRACE(c.types.front().description.toStdString());
        EXPECT_EQ(openFileFilter(c.types), c.filter);
    }
}

TEST(OpenFileNameRequest, HasTheDialogsSettings)
{
    // No initial folder and no file name, so only the filter, the owner and the defaults are under
    // test.
    const OpenFileDialog dialog{animDataTypes(), "", {}};
    // Any handle value will do; the test only expects hwndOwner to equal it.
    const auto owner = reinterpret_cast<HWND>(0x1234);
    OpenFileNameRequest request(dialog, owner);
    const OPENFILENAMEW& settings = request.settings();
    // The system tells which structure it was given by lStructSize, so it must be the wide
    // structure's size.
    EXPECT_EQ(settings.lStructSize, sizeof(OPENFILENAMEW));
    EXPECT_EQ(settings.hwndOwner, owner);
    EXPECT_EQ(filterPairs(settings.lpstrFilter),
              (std::vector<std::wstring>{L"UO Animdata.Mul", L"animdata.mul", L"Ultima Online MUL Files", L"*.mul"}));
    // Filter indices count from one, so 1 selects the first pair.
    EXPECT_EQ(settings.nFilterIndex, 1u);
    EXPECT_EQ(settings.lpstrCustomFilter, nullptr);
    EXPECT_EQ(settings.lpstrTitle, nullptr);
    EXPECT_EQ(settings.lpstrDefExt, nullptr);
    // Only these bits are checked, through the mask, so other flags may be set as well.
    const DWORD required = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
    EXPECT_EQ(settings.Flags & required, required);
    // None of these may be set: no check that the file or folder exists, no offer to create it, no
    // multiple selection, no hook and no read-only choice.
    const DWORD refused =
        OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_ALLOWMULTISELECT | OFN_ENABLEHOOK | OFN_READONLY;
    EXPECT_EQ(settings.Flags & refused, 0u);
}

// The save dialog's own: the question before a file is replaced, and the
// first type's extension, which the system replaces by that of the type
// chosen in it.
TEST(OpenFileNameRequest, ASaveDialogAsksBeforeReplacingAndHasTheTypesExtension)
{
    // A list whose first type is *.*, which has no single extension to default to.
    const std::vector<FileType> allFilesFirst{{"All files", "*.*"}, {"Animation patches (*.json)", "*.json"}};
    const struct {
        const char* what;
        std::vector<FileType> types;
        DialogPurpose purpose;
        bool asksToReplace;
        const wchar_t* extension;
    } cases[] = {
        {"save, patches", patchTypes(), DialogPurpose::Save, true, L"json"},
        {"save, all files first", allFilesFirst, DialogPurpose::Save, true, nullptr},
        {"save, pictures", {{"GIF images (*.gif)", "*.gif"}}, DialogPurpose::Save, true, L"gif"},
        {"open, patches", patchTypes(), DialogPurpose::Open, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empty folder and file name; the fourth field is left at its default.
        OpenFileNameRequest request(OpenFileDialog{c.types, "", {}, {}, c.purpose}, nullptr);
        const OPENFILENAMEW& settings = request.settings();
        // Compares the bit as a bool, so the result does not depend on the flag's numeric value.
        EXPECT_EQ((settings.Flags & OFN_OVERWRITEPROMPT) != 0, c.asksToReplace);
        // A string comparison is only possible when an extension is expected; otherwise the
        // pointer must be null.
        if (c.extension == nullptr)
            EXPECT_EQ(settings.lpstrDefExt, nullptr);
        else
            EXPECT_EQ(std::wstring(settings.lpstrDefExt), c.extension);
        // Neither purpose demands that the file or its folder already exist.
        EXPECT_EQ(settings.Flags & (OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST), 0u);
    }
}

// Converts through the path's wide form, so the QString keeps the separators and characters the
// path has on this system.
QString native(const std::filesystem::path& path)
{
    return QString::fromStdWString(path.wstring());
}

// A last confirmed file is handed in whole, so that the dialog opens in its
// folder with its name; the initial folder is the game's, as recorded.
TEST(OpenFileNameRequest, StartsAtTheLastFileAndInTheRecordedFolder)
{
    // A real temporary folder, so the paths below lie in a folder that exists.
    const test::TempDir dir;
    const QString inFolder = native(dir.path() / "animdata.mul");
    // Longer than MAX_PATH, in a folder that is there.
    const QString longPath = native(dir.path() / (std::string(250, 'd') + ".mul"));
    // startName is what lpstrFile should hold; expectedFolder is lpstrInitialDir, or null where
    // none is set.
    struct Case {
        const char* name;
        std::string initialDir;
        QString fileName;
        QString startName;
        const wchar_t* expectedFolder;
    };
    // When the last file's folder is missing, only its name is kept and the recorded folder
    // applies. The long path is still handed in whole, so the buffer must be larger than MAX_PATH.
    const Case cases[] = {
        {"first use, game recorded", "C:\\Games\\Online", "", "", L"C:\\Games\\Online"},
        {"first use, no record", "", "", "", nullptr},
        {"reopening", "C:\\Games\\Online", inFolder, inFolder, L"C:\\Games\\Online"},
        {"a path longer than MAX_PATH", "", longPath, longPath, nullptr},
        {"the last file's folder is gone", "C:\\Games\\Online", native(dir.path() / "gone" / "animdata.mul"),
         "animdata.mul", L"C:\\Games\\Online"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFileNameRequest request(OpenFileDialog{animDataTypes(), c.initialDir, c.fileName}, nullptr);
        const OPENFILENAMEW& settings = request.settings();
        EXPECT_EQ(QString::fromWCharArray(settings.lpstrFile), c.startName);
        // The buffer's room is PathRoom in every case, whatever the starting name's length.
        EXPECT_EQ(settings.nMaxFile, OpenFileNameRequest::PathRoom);
        if (c.expectedFolder == nullptr)
            EXPECT_EQ(settings.lpstrInitialDir, nullptr);
        else
            EXPECT_EQ(std::wstring(settings.lpstrInitialDir), c.expectedFolder);
    }
}

TEST(OpenFileNameRequest, TheChosenPathIsWhatTheDialogWroteBack)
{
    // Shorter than the old path, whose end stays in the buffer behind the new one's zero.
    OpenFileNameRequest request(OpenFileDialog{tileDataTypes(), "", "C:\\Games\\Ultima Online\\tiledata.mul"}, nullptr);
    // A non-ASCII folder name exercises the wide-to-QString conversion.
    const std::wstring chosen = L"C:\\\u00dc\\tiledata.mul";
    // wcscpy writes the shorter path and its zero over the start of the old one, as the dialog
    // does. chosenPath must stop at that zero and not take the old path's tail.
    wcscpy(request.settings().lpstrFile, chosen.c_str());
    EXPECT_EQ(request.chosenPath(), QString::fromStdWString(chosen));
}

} // namespace
} // namespace cadrelle
