#include "window/anim_document.h"

#include <utility>

#include "data/item_flag_writer.h"
#include "platform/errors.h"
#include "platform/path_text.h"

namespace cadrelle {

AnimDocument::AnimDocument(AnimTable& table, QObject* parent) : QObject(parent), table_(table) {}

void AnimDocument::readItemNames(const std::filesystem::path& tileData)
{
    itemNameReader_.read(tileData, table_.names());
}

void AnimDocument::load(const std::filesystem::path& animData)
{
    animDataFile_.read(animData, table_);
    history_.clear();
    emit reloaded();
    emit historyChanged();
}

void AnimDocument::save(const std::filesystem::path& animData, const std::optional<std::filesystem::path>& tileData)
{
    animDataFile_.write(animData, table_);
    if (tileData) {
        try {
            writeChangedFlags(*tileData, table_.names());
        } catch (const FileError& error) {
            throw FileError(error.message() + "; " + utf8Text(animData.filename()) + " was saved");
        }
    }
    history_.markSaved();
    emit historyChanged();
}

void AnimDocument::setEntry(int entry, const AnimEntry& values, std::string stepName)
{
    apply(stepOf(std::move(stepName), AnimPatch{{{entry, values, {}}}}, table_));
}

void AnimDocument::setItemFlag(int item, ItemFlags flag, bool on, std::string stepName)
{
    apply(flagStep(std::move(stepName), table_, item, flag, on));
}

void AnimDocument::apply(EditStep step)
{
    if (step.empty())
        return;
    redoStep(step, table_);
    history_.record(std::move(step));
    announce(history_.nextUndo());
}

std::vector<int> AnimDocument::undo()
{
    const EditStep& step = history_.undo();
    undoStep(step, table_);
    return announce(step);
}

std::vector<int> AnimDocument::redo()
{
    const EditStep& step = history_.redo();
    redoStep(step, table_);
    return announce(step);
}

std::vector<int> AnimDocument::announce(const EditStep& step)
{
    std::vector<int> entries = step.entryNumbers();
    if (!entries.empty())
        emit entriesChanged(entries);
    if (!step.flags.empty()) {
        std::vector<int> items;
        for (const FlagEdit& edit : step.flags)
            items.push_back(edit.item);
        emit itemFlagsChanged(items);
    }
    emit historyChanged();
    return entries;
}

} // namespace cadrelle
