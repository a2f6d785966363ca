#include "window/anim_document.h"

namespace cadrelle {

AnimDocument::AnimDocument(AnimTable& table, QObject* parent) : QObject(parent), table_(table) {}

void AnimDocument::readItemNames(const std::filesystem::path& tileData)
{
    itemNameReader_.read(tileData, table_.names());
}

void AnimDocument::load(const std::filesystem::path& animData)
{
    animDataFile_.read(animData, table_);
    emit reloaded();
}

void AnimDocument::save(const std::filesystem::path& animData)
{
    animDataFile_.write(animData, table_);
}

void AnimDocument::setEntry(int entry, const AnimEntry& values)
{
    apply(stepOf({}, AnimPatch{{{entry, values, {}}}}, table_));
}

void AnimDocument::apply(const EditStep& step)
{
    if (step.empty())
        return;
    redoStep(step, table_);
    emit entriesChanged(step.entryNumbers());
}

} // namespace cadrelle
