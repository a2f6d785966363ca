/*
 * Turns patch text into an AnimPatch and back. Reading first refuses text that is too large,
 * UTF-16 or holds a NUL byte. It then runs nlohmann::json's event parser into PatchReader, a small
 * state machine that moves from the document through the entries list into each entry and its
 * frames, keeps the first refusal as the message and stops the parse with it. take() then sorts
 * the entries by number. Writing puts the header and one line per entry together from cached
 * number texts, in the field order the reader expects.
 */
#include "data/anim_patch.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "data/entry_numbers.h"
#include "platform/int_text.h"
#include "platform/path_text.h"
#include "platform/read_file.h"
#include "platform/replace_file.h"

namespace cadrelle {
namespace {

using Json = nlohmann::json;

// The value "format" must hold exactly; the writer puts it in every patch.
constexpr std::string_view FormatName = "cadrelle animdata patch";
// The byte order mark that some editors put before UTF-8; the parser skips it.
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
// Any other "version" is refused as soon as its number is parsed, before the rest of the patch is
// read.
constexpr int FormatVersion = 1;

// Inclusive bounds for a whole number; values are checked against them before narrowing, so
// nothing is cut short silently.
struct Range {
    std::int64_t low;
    std::int64_t high;
};
constexpr Range ByteRange{0, 255};
// FrameOffsets are int8 values, so a frame takes -128 through 127; 128 is refused rather than
// stored as -128.
constexpr Range FrameRange{-128, 127};

// The entry's fields in the order they are written.
enum class Field { Entry, Name, FrameCount, FrameInterval, Frames, Byte64, Byte67 };
// Must keep the order of Field: fieldNamed turns a name's index here into the enum value, and
// finishEntry reports the first missing field in this order.
constexpr std::string_view FieldNames[] = {"entry",  "name",   "frameCount", "frameInterval",
                                           "frames", "byte64", "byte67"};
constexpr std::size_t FieldCount = std::size(FieldNames);

enum class TopField { Format, Version, Entries };
// Indexed the same way by TopField; topSeen_ holds one bit per name.
constexpr std::string_view TopFieldNames[] = {"format", "version", "entries"};
constexpr std::size_t TopFieldCount = std::size(TopFieldNames);

// Linear search over the fixed names; a key not among them gives nullopt, which the reader refuses
// as an unknown key. Example: "frames" sits at index 4 and becomes Field::Frames.
template <typename Enum, std::size_t N>
std::optional<Enum> fieldNamed(std::string_view key, const std::string_view (&names)[N])
{
    const auto* found = std::find(std::begin(names), std::end(names), key);
    if (found == std::end(names))
        return std::nullopt;
    return static_cast<Enum>(found - std::begin(names));
}

// Outside text in a message: cut short, so that a hostile patch cannot make
// it huge, and escaped down to printable ASCII, so that none of its bytes
// reaches a terminal as it stands.
std::string quotedInput(std::string_view text)
{
    constexpr std::size_t longest = 40;
    const std::string quoted = Json(text.substr(0, longest)).dump(-1, ' ', true, Json::error_handler_t::replace);
    // The dots follow the closing quote, so a 41-byte key shows as its first 40 bytes quoted, then
    // "...".
    return text.size() <= longest ? quoted : quoted + "...";
}

bool continuesACharacter(char byte)
{
    // Bytes of the form 10xxxxxx continue a UTF-8 sequence; ASCII and lead bytes do not.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where the byte at index stands, as an editor shows it: "line 3, column 7",
// counting characters of UTF-8.
std::string placeOf(std::string_view text, std::size_t index)
{
    std::string_view before = text.substr(0, index);
    if (before.starts_with(Utf8Mark))
        before.remove_prefix(Utf8Mark.size());
    const std::size_t lineStart = before.rfind('\n') + 1; // 0 when there is none
    const auto line = 1 + std::ranges::count(before, '\n');
    const auto column =
        1 + std::ranges::count_if(before.substr(lineStart), [](char c) { return !continuesACharacter(c); });
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Windows PowerShell 5.1 writes UTF-16 with ">", after a byte order mark.
bool isUtf16(std::string_view text)
{
    // Either byte order mark counts, little-endian or big-endian.
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF");
}

// What no parse should see: nlohmann::json takes a zero byte for the end of
// the text, and would read a valid patch followed by one and anything at all.
void refuseWhatIsNoText(std::string_view text)
{
    if (isUtf16(text))
        throw PatchError("it is UTF-16 text, as Windows PowerShell 5.1 writes with >, but a patch is UTF-8: in "
                         "PowerShell, write it with | Out-File -Encoding utf8 FILE");
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos)
        throw PatchError("it is not JSON (" + placeOf(text, zero) + "): byte " + std::to_string(zero + 1) +
                         " is a NUL byte, which no text holds");
}

// Builds the patch from the parser's events as they come, so that memory
// follows the patch rather than the text, and refuses anything in a place
// where the format has no room for it, which also bounds the nesting.
class PatchReader {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    // The text is kept only to place parse errors, so it must outlive the reader.
    explicit PatchReader(std::string_view text) : text_(text) {}

    // Each handler returns false to stop the parse; wrongType and refuse record why.
    bool null() { return wrongType("null"); }
    bool boolean(bool) { return wrongType("true or false"); }
    bool number_integer(number_integer_t value) { return integer(value); }
    bool number_unsigned(number_unsigned_t value)
    {
        // A value above the int64 maximum keeps its digits for the message and goes on as that
        // maximum, which every range check refuses.
        constexpr auto largest = static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max());
        if (value <= largest)
            return integer(static_cast<std::int64_t>(value));
        return integer(std::numeric_limits<std::int64_t>::max(), std::to_string(value));
    }
    // Whole numbers too large for 64 bits come here too, as their text shows.
    bool number_float(number_float_t, const string_t& text)
    {
        // A fraction or exponent is refused even when the value is whole, such as 1.0 or 1e2.
        if (text.find_first_of(".eE") != std::string::npos)
            return wrongType("a number with a fraction or exponent");
        // Such a number goes on at the int64 limit of its sign, which every range check refuses,
        // with its own digits kept for the message.
        const bool negative = text.starts_with('-');
        return integer(negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max(),
                       text);
    }
    bool string(string_t& value);
    bool binary(binary_t&) { return wrongType("binary data"); }
    bool start_object(std::size_t);
    bool key(string_t& name);
    bool end_object();
    bool start_array(std::size_t);
    bool end_array();
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error);

    // Holds the first refusal only; sax_parse stops once a handler returns false.
    const std::optional<std::string>& error() const { return error_; }
    AnimPatch take();

private:
    // Outside before the top object, Document inside it, Entries inside the "entries" list, Entry
    // inside one entry, Frames inside its "frames" list, Done after the top object closes. Each
    // event is accepted only in the places the format allows, so nesting never goes deeper than
    // Frames.
    enum class Place { Outside, Document, Entries, Entry, Frames, Done };

    // literal: the number as the text has it, where value could not hold it
    bool integer(std::int64_t value, std::string_view literal = {});
    bool byteField(std::uint8_t& target, std::int64_t value, const std::string& text);
    bool wrongType(std::string_view kind);
    bool refuse(std::string message);
    bool refuseInEntry(std::string_view what);
    std::string entryLabel() const;
    std::string currentKey() const;
    bool finishEntry();
    bool finishDocument();

    std::string_view text_;
    Place place_ = Place::Outside;
    // The top-level key whose value comes next.
    std::optional<TopField> topKey_;
    std::bitset<TopFieldCount> topSeen_;

    // The key whose value comes next inside the current entry; reset for each entry.
    std::optional<Field> key_;
    std::bitset<FieldCount> seen_;
    PatchEntry entry_;
    // Set once "entry" parses, so later messages name the entry by number instead of by position.
    bool numberKnown_ = false;
    // Frames read so far in this entry, which is also the index of the next one.
    int frameValues_ = 0;
    std::size_t position_ = 0; // of the entry in the list, from 1

    // One bit per entry number, so a number repeated anywhere in the patch is refused.
    std::bitset<MaxEntryCount> numbersUsed_;
    AnimPatch patch_;
    std::optional<std::string> error_;
};

// Keeps the first message only, so a later event cannot replace the cause, and always returns
// false so handlers can return its result directly.
bool PatchReader::refuse(std::string message)
{
    if (!error_)
        error_ = std::move(message);
    return false;
}

// Names the entry by hex4 of its number once "entry" has parsed; before that, by its position in
// the list counting from 1.
std::string PatchReader::entryLabel() const
{
    if (numberKnown_)
        return "entry " + hex4(entry_.entry);
    return "the entry at position " + std::to_string(position_) + " of \"entries\"";
}

// Valid only while key_ holds a field, that is, inside an entry after one of its keys.
std::string PatchReader::currentKey() const
{
    return jsonString(FieldNames[static_cast<std::size_t>(*key_)]);
}

bool PatchReader::refuseInEntry(std::string_view what)
{
    return refuse(entryLabel() + ": " + std::string(what));
}

// Builds the message from the place where the value turned up, so the reader learns what belonged
// there.
bool PatchReader::wrongType(std::string_view kind)
{
    const std::string not_ = ", not " + std::string(kind);
    switch (place_) {
    case Place::Outside: return refuse("the patch must be a JSON object" + not_);
    case Place::Document:
        switch (*topKey_) {
        case TopField::Format: return refuse("\"format\" must be " + jsonString(FormatName) + not_);
        case TopField::Version: return refuse("\"version\" must be 1" + not_);
        case TopField::Entries: return refuse("\"entries\" must be a list" + not_);
        }
        break;
    case Place::Entries:
        // position_ counts the entries already started, so the offending value is the next one:
        // after two entries it reports position 3.
        return refuse("the entry at position " + std::to_string(position_ + 1) + " of \"entries\" must be an object" +
                      not_);
    case Place::Entry:
        switch (*key_) {
        case Field::Entry: return refuseInEntry("\"entry\" must be a hexadecimal number as text" + not_);
        case Field::Name: return refuseInEntry("\"name\" must be text" + not_);
        case Field::Frames: return refuseInEntry("\"frames\" must be a list of numbers" + not_);
        default: return refuseInEntry(currentKey() + " must be a whole number from 0 to 255" + not_);
        }
    case Place::Frames:
        return refuseInEntry("value " + std::to_string(frameValues_) +
                             " of \"frames\" must be a whole number from -128 to 127" + not_);
    // After the top object has closed, a value lands in Done and falls through to the message
    // below.
    case Place::Done: break;
    }
    return refuse("the patch has more than one JSON value");
}

// Every number event arrives here; the place and the key choose which check applies.
bool PatchReader::integer(std::int64_t value, std::string_view literal)
{
    constexpr std::size_t longest = 40;
    // A literal longer than 40 characters is cut and marked with "...", so a huge number cannot
    // flood the message.
    const std::string text = literal.empty()             ? std::to_string(value)
                             : literal.size() <= longest ? std::string(literal)
                                                         : std::string(literal.substr(0, longest)) + "...";
    if (place_ == Place::Document && topKey_ == TopField::Version) {
        // The version is checked when it is read, not at the end, so a patch of another version is
        // refused before its entries are parsed.
        return value == FormatVersion || refuse("\"version\" is " + text + ", but only version 1 is read");
    }
    if (place_ == Place::Frames) {
        // The count is checked first, so a 65th value is refused for the count whatever it is.
        if (frameValues_ == FrameSlots)
            return refuseInEntry("\"frames\" has more than " + std::to_string(FrameSlots) + " values");
        if (value < FrameRange.low || value > FrameRange.high)
            return refuseInEntry("value " + std::to_string(frameValues_) + " of \"frames\" is " + text +
                                 ", outside -128 to 127");
        // Slots past the last value keep the zeros from start_object's reset, which match the
        // trailing zeros the writer leaves out.
        entry_.values.FrameOffsets[frameValues_++] = static_cast<std::int8_t>(value);
        return true;
    }
    // Outside an entry the only number allowed is the version; anything else is the wrong type for
    // its place.
    if (place_ != Place::Entry)
        return wrongType("a number");
    switch (*key_) {
    case Field::FrameCount: return byteField(entry_.values.FrameCount, value, text);
    case Field::FrameInterval: return byteField(entry_.values.FrameInterval, value, text);
    case Field::Byte64: return byteField(entry_.values.Byte64, value, text);
    case Field::Byte67: return byteField(entry_.values.Byte67, value, text);
    // Only the four single-byte fields take a plain number; "entry", "name" and "frames" do not.
    default: return wrongType("a number");
    }
}

// Example: "frameCount": 300 is refused as outside 0 to 255, naming the entry; 255 is stored.
bool PatchReader::byteField(std::uint8_t& target, std::int64_t value, const std::string& text)
{
    if (value < ByteRange.low || value > ByteRange.high)
        return refuseInEntry(currentKey() + " is " + text + ", outside 0 to 255");
    target = static_cast<std::uint8_t>(value);
    return true;
}

bool PatchReader::string(string_t& value)
{
    if (place_ == Place::Document && topKey_ == TopField::Format) {
        // A wrong format name is outside text, so it is quoted escaped and cut to 40 bytes.
        return value == FormatName || refuse("\"format\" is " + quotedInput(value) + ", not " + jsonString(FormatName));
    }
    // Text is allowed only as the format and as an entry's "entry" or "name".
    if (place_ != Place::Entry || (key_ != Field::Entry && key_ != Field::Name))
        return wrongType("text");
    if (key_ == Field::Name) {
        // The name is kept as given; the header says it is never applied to a table.
        entry_.name = std::move(value);
        return true;
    }
    // entryNumberOf decides what counts as a number; a refusal quotes the text escaped.
    const std::optional<int> number = entryNumberOf(value);
    if (!number)
        return refuseInEntry("\"entry\" is " + quotedInput(value) + ", not a hexadecimal number of 1 to 4 digits");
    entry_.entry = *number;
    // Set before the duplicate check, so that refusal already names the entry by its number.
    numberKnown_ = true;
    if (numbersUsed_.test(static_cast<std::size_t>(*number)))
        return refuseInEntry("\"entry\" appears earlier in the patch");
    numbersUsed_.set(static_cast<std::size_t>(*number));
    return true;
}

bool PatchReader::start_object(std::size_t)
{
    // The first object is the document; any later object is accepted only as an element of
    // "entries".
    if (place_ == Place::Outside) {
        place_ = Place::Document;
        return true;
    }
    if (place_ != Place::Entries)
        return wrongType("an object");
    place_ = Place::Entry;
    ++position_;
    // Each entry starts from zeros with no keys seen, so nothing carries over from the one before.
    entry_ = {};
    seen_.reset();
    numberKnown_ = false;
    key_.reset();
    return true;
}

bool PatchReader::key(string_t& name)
{
    // Keys arrive only inside the document or an entry, the two places where objects are allowed.
    if (place_ == Place::Document) {
        topKey_ = fieldNamed<TopField>(name, TopFieldNames);
        if (!topKey_)
            return refuse("unknown key " + quotedInput(name));
        const auto index = static_cast<std::size_t>(*topKey_);
        if (topSeen_.test(index))
            return refuse(jsonString(name) + " appears twice");
        topSeen_.set(index);
        return true;
    }
    // A repeated key is refused rather than letting the later value win.
    key_ = fieldNamed<Field>(name, FieldNames);
    if (!key_)
        return refuseInEntry("unknown key " + quotedInput(name));
    const auto index = static_cast<std::size_t>(*key_);
    if (seen_.test(index))
        return refuseInEntry(jsonString(name) + " appears twice");
    seen_.set(index);
    return true;
}

bool PatchReader::start_array(std::size_t)
{
    // The format has two lists, the entries and an entry's frames; any other list is refused.
    if (place_ == Place::Document && topKey_ == TopField::Entries) {
        place_ = Place::Entries;
        return true;
    }
    if (place_ == Place::Entry && key_ == Field::Frames) {
        place_ = Place::Frames;
        frameValues_ = 0;
        return true;
    }
    return wrongType("a list");
}

// Only two lists can be open: closing frames returns to the entry, and any other closing list is
// "entries" returning to the document.
bool PatchReader::end_array()
{
    if (place_ == Place::Frames) {
        place_ = Place::Entry;
        return true;
    }
    place_ = Place::Document;
    return true;
}

// Objects open only as the document or as an entry, so closing one outside an entry ends the
// document.
bool PatchReader::end_object()
{
    if (place_ == Place::Entry)
        return finishEntry();
    return finishDocument();
}

bool PatchReader::finishEntry()
{
    // Every field but "name" must appear. The first missing one in written order is reported, so
    // an entry lacking both "frames" and "byte67" reports "frames".
    for (std::size_t field = 0; field < FieldCount; ++field)
        if (!seen_.test(field) && static_cast<Field>(field) != Field::Name)
            return refuseInEntry(jsonString(FieldNames[field]) + " is missing");
    patch_.entries.push_back(std::move(entry_));
    place_ = Place::Entries;
    return true;
}

bool PatchReader::finishDocument()
{
    // Done is set before the checks, so a value after the document is refused as a second JSON
    // value.
    place_ = Place::Done;
    for (std::size_t field = 0; field < TopFieldCount; ++field)
        if (!topSeen_.test(field))
            return refuse(jsonString(TopFieldNames[field]) + " is missing");
    return true;
}

// The parser's position counts the character it stopped at, and past the end
// the end itself. Its own message speaks of tokens and literals: the reader
// is told where, and whether the text ends too early.
bool PatchReader::parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&)
{
    // Example: position 5 gives index 4, the fifth byte; a position past the text is clamped to
    // its size, the place just after the last character.
    const std::size_t index = std::min(position == 0 ? 0 : position - 1, text_.size());
    // Text of only spaces, tabs and line ends is called empty instead of being given a place.
    if (text_.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return refuse("it is empty, not JSON");
    const std::string where = "it is not JSON (" + placeOf(text_, index) + ")";
    // An error at or past the end means the text stopped before the document closed.
    return refuse(index >= text_.size() ? where + ": it is cut short" : where);
}

AnimPatch PatchReader::take()
{
    // Entries may come in any order. Sorting by number gives the ascending order that
    // writeAnimPatch needs, and because numbers are unique, the sort's lack of stability does not
    // matter.
    std::ranges::sort(patch_.entries, {}, &PatchEntry::entry);
    return std::move(patch_);
}

// Patches of whole tables are megabytes of small numbers: each entry's text
// is put together in a buffer of its own, from the texts of the numbers from
// -128 to 255 made once.
class NumberTexts {
public:
    // Fills each slot with to_chars; the longest text, -128, takes all four digits, with no
    // terminator.
    NumberTexts()
    {
        for (int value = Lowest; value <= Highest; ++value) {
            Text& text = texts_[static_cast<std::size_t>(value - Lowest)];
            text.length =
                static_cast<std::uint8_t>(std::to_chars(text.digits, text.digits + 4, value).ptr - text.digits);
        }
    }

    // value from -128 to 255
    char* put(char* out, int value) const
    {
        const Text& text = texts_[static_cast<std::size_t>(value - Lowest)];
        // Copies all four bytes whatever the length but advances only by the length, so out needs
        // four bytes of room; the extra bytes are overwritten by what is put next or left out of
        // the text appended.
        std::memcpy(out, text.digits, 4);
        return out + text.length;
    }

private:
    static constexpr int Lowest = -128;
    static constexpr int Highest = 255;
    struct Text {
        char digits[4];
        std::uint8_t length;
    };
    // Zero-initialised, so the digit bytes a short number leaves unused are zero.
    std::array<Text, Highest - Lowest + 1> texts_{};
};

char* put(char* out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// The longest entry text apart from its name: 64 frames of "-128, " and the other fields.
constexpr std::size_t LongestEntryText = 64 * 6 + 160;

void appendEntry(std::string& out, const PatchEntry& entry)
{
    // Made once on first use and shared by every call.
    static const NumberTexts numbers;
    // LongestEntryText is 64 * 6 + 160 = 544 bytes; each put below must stay within it, the
    // four-byte copies of NumberTexts included.
    char text[LongestEntryText];
    char* end = put(text, "{\"entry\": \"");
    end = put(end, hex4(entry.entry));
    end = put(end, "\"");
    // A name has no bound on its length, so the buffer is flushed into out, the name appended
    // there, and the buffer reused from its start.
    if (!entry.name.empty()) {
        end = put(end, ", \"name\": ");
        out.append(text, end);
        out += jsonString(entry.name);
        end = text;
    }
    const AnimEntry& values = entry.values;
    end = numbers.put(put(end, ", \"frameCount\": "), values.FrameCount);
    end = numbers.put(put(end, ", \"frameInterval\": "), values.FrameInterval);
    end = put(end, ", \"frames\": [");
    // Only frames up to the last non-zero one are written; the reader's zero-filled entry restores
    // the rest.
    const int used = framesInUse(values);
    for (int frame = 0; frame < used; ++frame)
        end = numbers.put(frame > 0 ? put(end, ", ") : end, values.FrameOffsets[frame]);
    end = numbers.put(put(end, "], \"byte64\": "), values.Byte64);
    end = numbers.put(put(end, ", \"byte67\": "), values.Byte67);
    end = put(end, "}");
    out.append(text, end);
}

} // namespace

// Without ensure_ascii, UTF-8 stays as it is and only what JSON requires is escaped; invalid bytes
// become U+FFFD through the replace handler.
std::string jsonString(std::string_view text)
{
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string readPatchText(const std::filesystem::path& path)
{
    const ReadFile file = ReadFile::open(path, ShareMode::DenyWrite);
    const std::uint64_t size = file.size();
    // The size is checked before any allocation, so an oversized file is refused without being
    // read.
    if (size > MaxPatchBytes)
        throw PatchError("it holds " + std::to_string(size) + " bytes, more than the " + std::to_string(MaxPatchBytes) +
                         " that a patch may hold");
    std::string text(static_cast<std::size_t>(size), '\0');
    // Shrunk to the bytes actually read, so a short read leaves behind no zero bytes for the NUL
    // check to refuse.
    text.resize(file.readAt(0, {reinterpret_cast<std::uint8_t*>(text.data()), text.size()}));
    return text;
}

AnimPatch readAnimPatch(std::string_view text)
{
    // Text from elsewhere, such as standard input, is held to the same limit as files.
    if (text.size() > MaxPatchBytes)
        throw PatchError("the patch holds " + std::to_string(text.size()) + " bytes, more than the " +
                         std::to_string(MaxPatchBytes) + " that are read");
    refuseWhatIsNoText(text);
    PatchReader reader(text);
    // sax_parse returns false when a handler refused or when the text is no JSON; the fallback
    // message covers a false with no recorded reason.
    if (!Json::sax_parse(text, &reader))
        throw PatchError(reader.error().value_or("the patch could not be read"));
    return reader.take();
}

std::string writeAnimPatch(const AnimPatch& patch)
{
    // The header takes the first line, "entries": [ opens the second, each entry follows on its
    // own line indented by two spaces, and a last line closes the list and the document.
    std::string out = "{\"format\": " + jsonString(FormatName) + ", \"version\": " + std::to_string(FormatVersion) +
                      ",\n \"entries\": [";
    // An entry with all its frames takes about 400 characters.
    out.reserve(out.size() + patch.entries.size() * 400);
    for (std::size_t i = 0; i < patch.entries.size(); ++i) {
        out += i == 0 ? "\n  " : ",\n  ";
        appendEntry(out, patch.entries[i]);
    }
    // An empty patch closes the list on the same line, ending with "entries": []}.
    out += patch.entries.empty() ? "]}\n" : "\n ]}\n";
    return out;
}

AnimPatch readPatchFile(const std::filesystem::path& path)
{
    try {
        // Each PatchError from reading or parsing, the size refusal included, gets the file name
        // in front; other errors pass unchanged.
        return readAnimPatch(readPatchText(path));
    } catch (const PatchError& error) {
        throw PatchError("The patch " + utf8Text(path.filename()) + " was refused: " + error.message());
    }
}

void writePatchFile(const std::filesystem::path& path, const AnimPatch& patch)
{
    const std::string text = writeAnimPatch(patch);
    // Writes the text's bytes as the whole file.
    replaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace cadrelle
