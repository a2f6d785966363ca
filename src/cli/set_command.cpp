/*
 * Carries out the set command: the setting is checked on its own, then the whole animation table
 * is read, one entry is edited through applyAnimationEdit, and the file is written back only when
 * that entry's bytes differ from what it held. Every refusal comes back as trouble before any
 * write, and the whole of the work runs inside guarded.
 */
#include "cli/set_command.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "cli/command_parts.h"
#include "data/anim_data_file.h"
#include "data/animation_edit.h"
#include "data/frame_notation.h"
#include "platform/int_text.h"
#include "platform/path_text.h"

namespace cadrelle::cli {
namespace {

// The reason why a given option's value is no byte; nothing when it is one or not given.
std::optional<std::string> byteRefusal(const char* option, const std::optional<int>& value)
{
    // An absent value passes, as the entry then keeps its own byte; -1 and 256 are refused, 0 and
    // 255 pass.
    if (!value || (*value >= 0 && *value <= 255))
        return std::nullopt;
    return std::string(option) + " is " + std::to_string(*value) + ", outside 0 to 255";
}

// set calls this only after settingRefusal has passed the value as 0 to 255, so the cast keeps the
// number as given.
std::uint8_t givenOr(const std::optional<int>& value, std::uint8_t kept)
{
    return value ? static_cast<std::uint8_t>(*value) : kept;
}

// The setting's own faults, found before any file is read.
std::optional<std::string> settingRefusal(const EntrySetting& setting, const FrameNotation& frames)
{
    // Only the first fault is returned, in this order, so a bad ENTRY is the one reported even
    // when --frames is also wrong.
    if (!entryNumberOf(setting.entry))
        return "ENTRY is \"" + setting.entry + "\", not an entry number of 1 to 4 hexadecimal digits such as 0E31";
    if (!frames.valid())
        return "--frames: " + frames.error;
    if (auto refusal = byteRefusal("--interval", setting.interval))
        return refusal;
    return byteRefusal("--start-delay", setting.startDelay);
}

// What the entry now plays, and whether the file changed for it.
Outcome report(const std::string& named, const std::string& described, bool changed, const EditedEntry& edited)
{
    Outcome outcome;
    outcome.output =
        named + (changed ? " set to " + described : " already holds " + described + "; nothing written") + '\n';
    // This goes to messages, apart from the single output line.
    if (edited.droppedHiddenValues)
        outcome.messages.push_back(named + ": the frame values that it held past its count are now 0");
    return outcome;
}

} // namespace

Outcome set(const std::filesystem::path& animData, const EntrySetting& setting)
{
    return guarded([&]() -> Outcome {
        FrameNotation frames = parseFrameNotation(setting.frames);
        if (auto refusal = settingRefusal(setting, frames))
            return trouble(std::move(*refusal));
        // settingRefusal has already parsed this text, so the optional holds a value here.
        const int entry = *entryNumberOf(setting.entry);
        const std::string named = utf8Text(animData) + ": entry " + hex4(entry);

        AnimDataFile file;
        auto table = std::make_unique<AnimTable>();
        file.read(animData, *table);
        // With a table of 2048 entries, entry 0800 is refused and 07FF is named as the last.
        if (entry >= table->entryCount())
            return trouble(named + " lies past the end: the file's last entry is " + hex4(table->entryCount() - 1));
        AnimEntry& values = table->entry(entry);
        // When an option is not given, the entry's present FrameInterval or Byte67 is used, so
        // those bytes stay as they were.
        const AnimationEdit edit{std::move(frames.values), givenOr(setting.interval, values.FrameInterval),
                                 givenOr(setting.startDelay, values.Byte67)};
        const EditedEntry edited = applyAnimationEdit(values, edit);
        // The whole entry is compared, so an edit that only restates what is there writes nothing.
        const bool changes = !sameBytes(edited.values, values);
        if (changes) {
            // The edit is copied into the table first because write serializes the whole table,
            // not the edited entry.
            values = edited.values;
            file.write(animData, *table);
        }

        // The report is given either way; changes picks between "set to" and "already holds".
        return report(named, describeAnimation(entry, edit.frames, edit.interval), changes, edited);
    });
}

} // namespace cadrelle::cli
