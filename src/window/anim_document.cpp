#include "window/anim_document.h"

#include <utility>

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

void AnimDocument::save(const std::filesystem::path& animData)
{
    animDataFile_.write(animData, table_);
    history_.markSaved();
    emit historyChanged();
}

void AnimDocument::setEntry(int entry, const AnimEntry& values, std::string stepName)
{
    apply(stepOf(std::move(stepName), AnimPatch{{{entry, values, {}}}}, table_));
}

void AnimDocument::apply(EditStep step)
{
    if (step.empty())
        return;
    redoStep(step, table_);
    const std::vector<int> entries = step.entryNumbers();
    history_.record(std::move(step));
    emit entriesChanged(entries);
    emit historyChanged();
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
    emit entriesChanged(entries);
    emit historyChanged();
    return entries;
}

} // namespace cadrelle
