#include "window/entry_transfer.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>

#include "data/anim_transfer.h"
#include "data/edit_history.h"
#include "window/anim_document.h"
#include "window/compare_window.h"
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
        // A sentence, whatever the reason ends in: "... not JSON (line 1, column 1)."
        std::string message = "The clipboard holds no animation patch: " + error.message();
        if (!message.ends_with('.'))
            message += '.';
        throw PatchError(message);
    }
}

QString entriesOf(std::size_t count)
{
    return QString::fromStdString(entriesText(count));
}

} // namespace

EntryTransfer::EntryTransfer(QWidget* mainWindow, AnimDocument& document, UserDialogs& dialogs)
    : QObject(mainWindow), mainWindow_(mainWindow), document_(document),
      dialogs_(dialogs), importDialog_{patchTypes(), {}, {}, QStringLiteral("Import patch")},
      exportDialog_{patchTypes(), {}, {}, QStringLiteral("Export animated entries"), DialogPurpose::Save},
      compareDialog_{animDataTypes(), {}, {}, {}}
{
}

void EntryTransfer::copyEntry(int entry)
{
    const int entries[] = {entry};
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(writeAnimPatch(patchOfEntries(document_.table(), entries))));
}

void EntryTransfer::pasteEntry(int selected)
{
    const AnimPatch patch = patchOnClipboard();
    if (patch.entries.size() != 1) {
        applyAfterQuestion(QStringLiteral("Paste"), patch, "The patch on the clipboard was refused: ");
        return;
    }
    const AnimPatch onto{{{selected, patch.entries.front().values, {}}}};
    const QString name = QStringLiteral("Paste onto ") + entryNumberText(selected);
    document_.apply(stepOf(name.toStdString(), onto, document_.table()));
}

// Refused as a file that is no patch is: "The patch changes.json was refused: ...".
void EntryTransfer::importPatch(const std::string& initialDir)
{
    if (!choose(importDialog_, initialDir))
        return;
    const std::filesystem::path file = pathOf(importDialog_.fileName);
    const AnimPatch patch = readPatchFile(file);
    applyAfterQuestion(QStringLiteral("Import"), patch,
                       "The patch " + QFileInfo(importDialog_.fileName).fileName().toStdString() + " was refused: ");
}

void EntryTransfer::exportAnimated(const std::string& initialDir)
{
    if (!choose(exportDialog_, initialDir))
        return;
    const AnimTable& table = document_.table();
    std::vector<int> animated;
    for (int n = 0; n < table.entryCount(); ++n)
        if (isAnimated(table.entry(n)))
            animated.push_back(n);
    writePatchFile(pathOf(exportDialog_.fileName), patchOfEntries(table, animated));
    dialogs_.showNotice(entriesOf(animated.size()) + QStringLiteral(" exported to ") +
                        QFileInfo(exportDialog_.fileName).fileName() + u'.');
}

void EntryTransfer::compareWithFile(const std::string& initialDir, const std::filesystem::path& tableFile)
{
    if (!choose(compareDialog_, initialDir))
        return;
    if (compare_ == nullptr) {
        compare_ = new CompareWindow(document_, dialogs_, mainWindow_);
        connect(compare_, &CompareWindow::entryToShow, this, &EntryTransfer::entryToShow);
    }
    compare_->compareWith(tableFile, pathOf(compareDialog_.fileName));
}

// The question names what the patch would change, which may be fewer entries
// than it holds; a patch that would change nothing asks nothing. The step is
// named by what it changes: "Paste of 12 entries".
void EntryTransfer::applyAfterQuestion(const QString& command, const AnimPatch& patch, const std::string& refused)
{
    EditStep step;
    try {
        step = stepOf({}, patch, document_.table());
    } catch (const PatchError& error) {
        throw PatchError(refused + error.message());
    }
    step.name = (command + QStringLiteral(" of ") + entriesOf(step.entries.size())).toStdString();
    if (step.empty()) {
        dialogs_.showNotice(QStringLiteral("The patch changes no entry: the table holds its values already."));
        return;
    }
    const QString question = QStringLiteral("The patch holds %1 and changes %2 of the table. Apply it?")
                                 .arg(entriesOf(patch.entries.size()), entriesOf(step.entries.size()));
    if (dialogs_.ask(question))
        document_.apply(step);
}

// Until one of its files is chosen, a dialog starts where diag1 does.
bool EntryTransfer::choose(OpenFileDialog& dialog, const std::string& initialDir)
{
    dialog.initialDir = initialDir;
    return dialogs_.execute(dialog);
}

} // namespace cadrelle
