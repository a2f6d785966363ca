#include "window/every_frame_item_command.h"

#include <algorithm>
#include <utility>

#include "data/anim_transfer.h"
#include "data/edit_history.h"
#include "data/every_frame_item.h"
#include "window/anim_document.h"
#include "window/entry_list_model.h"

namespace cadrelle {
namespace {

constexpr std::size_t NamedEntries = 4;

AnimPatch patchGiving(const AnimTable& table, int entry, const AnimEntry& values)
{
    AnimPatch patch = animationForEveryFrameItem(table, entry, values);
    if (!sameBytes(values, table.entry(entry))) {
        patch.entries.push_back({entry, values, {}});
        std::ranges::sort(patch.entries, {}, &PatchEntry::entry);
    }
    return patch;
}

QString namedEntry(const AnimTable& table, int entry)
{
    const QString name = shownName(table.names(), entry);
    return name.isEmpty() ? entryNumberText(entry) : entryNumberText(entry) + u' ' + name;
}

// "0E32 brazier, 0E33 brazier and 0E34 brazier", or past a few "... and 11 more".
QString firstEntriesNamed(const AnimTable& table, const std::vector<int>& entries)
{
    const std::size_t named = std::min(entries.size(), NamedEntries);
    QString text;
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0)
            text += i + 1 == entries.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        text += namedEntry(table, entries[i]);
    }
    if (entries.size() > named)
        text += QStringLiteral(" and %1 more").arg(entries.size() - named);
    return text;
}

} // namespace

void giveEveryFrameItemTheAnimation(AnimDocument& document, UserDialogs& dialogs, int entry, const AnimEntry& values)
{
    const AnimTable& table = document.table();
    const QString number = entryNumberText(entry);
    if (!isAnimated(values)) {
        dialogs.showNotice(number + QStringLiteral(" has no animation to give its frames' items."));
        return;
    }
    EditStep step = stepOf({}, patchGiving(table, entry, values), table);
    if (step.empty()) {
        dialogs.showNotice(QStringLiteral("Every item that a frame of ") + number +
                           QStringLiteral(" shows has this animation already."));
        return;
    }
    const std::vector<int> changed = step.entryNumbers();
    const QString entriesChanged = QString::fromStdString(entriesText(changed.size()));
    step.name =
        (QStringLiteral("Animation of ") + number + QStringLiteral(" to every frame's item (") + entriesChanged + u')')
            .toStdString();
    const QString question = QStringLiteral("Give the animation of %1 to every frame's item? This changes %2: %3.")
                                 .arg(number, entriesChanged, firstEntriesNamed(table, changed));
    if (dialogs.ask(question))
        document.apply(std::move(step));
}

} // namespace cadrelle
