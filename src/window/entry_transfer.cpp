#include "window/entry_transfer.h"

#include <span>
#include <utility>

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>

#include "data/anim_transfer.h"
#include "platform/replace_file.h"
#include "window/entry_list_model.h"
#include "window/file_types.h"

namespace cadrelle {
namespace {

AnimPatch patchOnClipboard()
{
    const QString text = QGuiApplication::clipboard()->text();
    try {
        return readAnimPatch(text.toStdString());
    } catch (const PatchError& error) {
        throw PatchError("The clipboard holds no animation patch: " + error.message());
    }
}

} // namespace

EntryTransfer::EntryTransfer(QWidget* mainWindow, AnimTable& table, UserDialogs& dialogs, EntriesChanged changed)
    : QObject(mainWindow), mainWindow_(mainWindow), table_(table), dialogs_(dialogs),
      changed_(std::move(changed)), importDialog_{patchTypes(), {}, {}, QStringLiteral("Import patch")},
      exportDialog_{patchTypes(), {}, {}, QStringLiteral("Export animated entries")}, compareDialog_{
                                                                                          animDataTypes(), {}, {}, {}}
{
}

void EntryTransfer::copyEntry(int entry)
{
    const int entries[] = {entry};
    QGuiApplication::clipboard()->setText(QString::fromStdString(writeAnimPatch(patchOfEntries(table_, entries))));
}

void EntryTransfer::pasteEntry(std::optional<int> selected)
{
    const AnimPatch patch = patchOnClipboard();
    if (patch.entries.size() != 1) {
        applyAfterQuestion(patch);
        return;
    }
    if (!selected) {
        dialogs_.showNotice(QStringLiteral("Choose the entry to paste onto first."));
        return;
    }
    const AnimPatch onto{{{*selected, patch.entries.front().values, {}}}};
    tableChanged(applyPatch(onto, table_));
}

void EntryTransfer::importPatch(const std::string& initialDir)
{
    if (!choose(importDialog_, initialDir))
        return;
    applyAfterQuestion(readPatchFile(pathOf(importDialog_.fileName)));
}

void EntryTransfer::exportAnimated(const std::string& initialDir)
{
    if (!choose(exportDialog_, initialDir))
        return;
    std::vector<int> animated;
    for (int n = 0; n < table_.entryCount(); ++n)
        if (table_.entry(n).FrameCount != 0)
            animated.push_back(n);
    const AnimPatch patch = patchOfEntries(table_, animated);
    writePatchFile(pathOf(exportDialog_.fileName), patch);
    dialogs_.showNotice(entriesText(animated.size()) + QStringLiteral(" exported to ") +
                        QFileInfo(exportDialog_.fileName).fileName() + u'.');
}

void EntryTransfer::compareWithFile(const std::string& initialDir)
{
    if (!choose(compareDialog_, initialDir))
        return;
    if (compare_ == nullptr)
        compare_ = new CompareWindow(
            table_, dialogs_, [this](const std::vector<int>& entries) { changed_(entries); }, mainWindow_);
    compare_->compareWith(pathOf(compareDialog_.fileName));
}

// The question names what the patch would change, which may be fewer entries
// than it holds; a patch that would change nothing asks nothing.
void EntryTransfer::applyAfterQuestion(const AnimPatch& patch)
{
    const std::vector<int> changing = entriesChangedBy(patch, table_);
    if (changing.empty()) {
        dialogs_.showNotice(QStringLiteral("The patch changes no entry: the table holds its values already."));
        return;
    }
    const QString question = QStringLiteral("The patch holds %1 and changes %2 of the table. Apply it?")
                                 .arg(entriesText(patch.entries.size()), entriesText(changing.size()));
    if (!dialogs_.ask(question))
        return;
    tableChanged(applyPatch(patch, table_));
}

void EntryTransfer::tableChanged(const std::vector<int>& entries)
{
    if (entries.empty())
        return;
    changed_(entries);
    if (compare_ != nullptr)
        compare_->refresh();
}

// Until one of its files is chosen, a dialog starts where diag1 does.
bool EntryTransfer::choose(OpenFileDialog& dialog, const std::string& initialDir)
{
    dialog.initialDir = initialDir;
    return dialogs_.execute(dialog);
}

AnimPatch readPatchFile(const std::filesystem::path& path)
{
    const std::string name = QString::fromStdU16String(path.filename().u16string()).toStdString();
    try {
        return readAnimPatch(readPatchText(path));
    } catch (const PatchError& error) {
        throw PatchError("The patch " + name + " was refused: " + error.message());
    }
}

void writePatchFile(const std::filesystem::path& path, const AnimPatch& patch)
{
    const std::string text = writeAnimPatch(patch);
    replaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

QString entriesText(std::size_t count)
{
    return count == 1 ? QStringLiteral("1 entry") : QStringLiteral("%1 entries").arg(count);
}

QString pastEndText(const std::vector<int>& entries, int entryCount)
{
    const QString end = QStringLiteral("past the end of the loaded table, whose last entry is %1")
                            .arg(entryCount == 0 ? QStringLiteral("none") : entryNumberText(entryCount - 1));
    if (entries.size() == 1)
        return QStringLiteral("Entry %1 lies %2: it was not copied.").arg(entryNumberText(entries.front()), end);
    return QStringLiteral("%1, from %2 to %3, lie %4: they were not copied.")
        .arg(entriesText(entries.size()), entryNumberText(entries.front()), entryNumberText(entries.back()), end);
}

} // namespace cadrelle
