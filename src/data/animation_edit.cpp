#include "data/animation_edit.h"

#include <algorithm>

#include "data/animation_frames.h"
#include "platform/int_text.h"

namespace cadrelle {
namespace {

constexpr int LastItem = 0xFFFF;

struct ItemRun {
    int first;
    int last;
};

// Items in ascending order, each once, as runs of consecutive numbers.
std::vector<ItemRun> runsOf(std::span<const int> items)
{
    std::vector<ItemRun> runs;
    for (const int item : items) {
        if (!runs.empty() && runs.back().last + 1 == item)
            runs.back().last = item;
        else
            runs.push_back({item, item});
    }
    return runs;
}

std::string runText(const ItemRun& run)
{
    const std::string first = hex4(run.first);
    return run.first == run.last ? first : first + " to " + hex4(run.last);
}

// A few runs by name, and how many items the rest hold, so that the line stays short.
std::string runsText(const std::vector<ItemRun>& runs)
{
    constexpr std::size_t namedRuns = 3;
    const std::size_t named = std::min(runs.size(), namedRuns);
    std::string text;
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0)
            text += i + 1 == runs.size() ? " and " : ", ";
        text += runText(runs[i]);
    }
    int rest = 0;
    for (std::size_t i = named; i < runs.size(); ++i)
        rest += runs[i].last - runs[i].first + 1;
    if (rest > 0)
        text += " and " + std::to_string(rest) + " more";
    return text;
}

std::string itemsText(int entryNumber, std::span<const int> frames)
{
    std::vector<int> items;
    for (const int frame : frames)
        items.push_back(entryNumber + frame);
    std::ranges::sort(items);
    items.erase(std::unique(items.begin(), items.end()), items.end());
    const auto outside = std::ranges::count_if(items, [](int item) { return item < 0 || item > LastItem; });
    std::string text = (items.size() == 1 ? "item " : "items ") + runsText(runsOf(items));
    if (outside == 0)
        return text;
    const std::string counted = items.size() == 1 ? "" : std::to_string(outside) + " ";
    return text + " (" + counted + "outside 0000 to " + hex4(LastItem) + ")";
}

} // namespace

EditedEntry applyAnimationEdit(const AnimEntry& entry, const AnimationEdit& edit)
{
    EditedEntry edited{entry, false};
    constexpr auto slots = static_cast<std::size_t>(FrameSlots);
    const std::size_t oldCount = std::min<std::size_t>(entry.FrameCount, slots);
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const auto value = static_cast<std::int8_t>(slot < edit.frames.size() ? edit.frames[slot] : 0);
        const std::int8_t old = entry.FrameOffsets[slot];
        if (slot >= oldCount && old != 0 && value != old)
            edited.droppedHiddenValues = true;
        edited.values.FrameOffsets[slot] = value;
    }
    edited.values.FrameCount = static_cast<std::uint8_t>(edit.frames.size());
    edited.values.FrameInterval = edit.interval;
    edited.values.Byte67 = edit.startDelay;
    return edited;
}

std::string describeAnimation(int entryNumber, std::span<const int> frames, std::uint8_t interval)
{
    if (frames.empty())
        return "no animation";
    const auto cycle = static_cast<long long>(frames.size()) * frameDuration(interval).count();
    return std::to_string(frames.size()) + (frames.size() == 1 ? " frame, " : " frames, ") +
           itemsText(entryNumber, frames) + ", " + std::to_string(cycle) + " ms a cycle";
}

} // namespace cadrelle
