/*
 * Holds helpers that the commands share: labels for entries, the trouble outcome, the names of
 * files in messages, and reading the animation table. The table is read from a file, or from
 * standard input with a size limit. readTable reads the names before the entries. It uses
 * readInput only when it is given a stream and the path is the standard input name.
 */
#include "cli/command_parts.h"

#include <istream>
#include <span>
#include <utility>

#include "data/anim_data_file.h"
#include "data/item_name_reader.h"
#include "platform/int_text.h"
#include "platform/path_text.h"

namespace cadrelle::cli {

std::string entryLabel(int entry, std::string_view utf8Name)
{
    // hex4 gives the entry number as four hex digits, such as 0E31, and the name, if any, follows
    // after a blank.
    std::string label = hex4(entry);
    if (!utf8Name.empty()) {
        label += ' ';
        label += utf8Name;
    }
    return label;
}

Outcome trouble(std::string message)
{
    // This is the trouble exit code, with no output and the message for standard error.
    return {Trouble, {}, {std::move(message)}};
}

namespace {

const std::string StandardInputName = "standard input";

} // namespace

std::string shownName(const std::filesystem::path& path)
{
    return path == StandardInput ? StandardInputName : utf8Text(path);
}

std::optional<std::string> readInput(std::istream& input, std::uint64_t limit)
{
    std::string text;
    std::string piece(std::size_t{1} << 16, '\0');
    // Reads 64 KiB pieces until the stream yields nothing or the text grows past limit. The size
    // is checked before each read, so the text holds at most one piece beyond limit.
    while (text.size() <= limit && input.read(piece.data(), static_cast<std::streamsize>(piece.size())).gcount() > 0)
        text.append(piece.data(), static_cast<std::size_t>(input.gcount()));
    // bad marks a failed read, unlike the eof and fail states that end every read of a finite
    // stream.
    if (input.bad())
        throw FileError("Cannot read " + StandardInputName);
    // Exactly limit bytes are accepted, and one byte more gives nothing.
    if (text.size() > limit)
        return std::nullopt;
    return text;
}

std::unique_ptr<AnimTable> readTable(const std::filesystem::path& animData,
                                     const std::optional<std::filesystem::path>& tileData, std::istream* input)
{
    auto table = std::make_unique<AnimTable>();
    if (tileData)
        ItemNameReader().read(*tileData, table->names());
    // When there is no stream, the file reader is used even when the path is "-".
    if (input == nullptr || animData != StandardInput) {
        AnimDataFile().read(animData, *table);
        return table;
    }
    const std::optional<std::string> bytes = readInput(*input, LongestFileSize);
    if (!bytes)
        throw FileError("Cannot load file " + StandardInputName + ": it holds more than the " +
                        std::to_string(LongestFileSize) + " bytes of the longest animation table");
    // The bytes are passed as unsigned bytes, with standard input's name for messages.
    AnimDataFile().read(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
                        StandardInputName, *table);
    return table;
}

} // namespace cadrelle::cli
