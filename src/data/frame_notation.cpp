#include "data/frame_notation.h"

#include <algorithm>
#include <cstdlib>

#include "data/anim_table.h"

namespace cadrelle {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool endsWord(char c)
{
    return c == '\0' || c == ',' || isBlank(c);
}

// Typed text in a reason, cut short so that a long paste cannot make the line long.
std::string shortened(std::string_view text)
{
    constexpr std::size_t longest = 24;
    if (text.size() <= longest)
        return std::string(text);
    std::size_t cut = longest - 3;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // never inside a UTF-8 character
    return std::string(text.substr(0, cut)) + "...";
}

std::string quoted(std::string_view text)
{
    return '"' + shortened(text) + '"';
}

// En dash, em dash and minus sign: what word processors and web pages put where "-" was meant.
bool holdsDashLookalike(std::string_view word)
{
    return word.find("\xE2\x80\x93") != word.npos || word.find("\xE2\x80\x94") != word.npos ||
           word.find("\xE2\x88\x92") != word.npos;
}

// Elsewhere the program reads typed numbers in hexadecimal after these prefixes.
bool startsHexadecimal(std::string_view word)
{
    if (word.starts_with('-'))
        word.remove_prefix(1);
    return word.starts_with('$') || word.starts_with("0x") || word.starts_with("0X");
}

struct Refused {
    std::string reason;
};

class NotationReader {
public:
    explicit NotationReader(std::string_view text) : text_(text) {}

    FrameNotation read();

private:
    char at(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }
    char next() const { return at(pos_); }
    std::size_t pastBlanks(std::size_t from) const;
    std::size_t wordEnd(std::size_t from) const;
    std::string_view textFrom(std::size_t start, std::size_t end) const { return text_.substr(start, end - start); }
    [[noreturn]] static void refuse(std::string reason) { throw Refused{std::move(reason)}; }
    [[noreturn]] void refuseWord(std::size_t start) const;
    [[noreturn]] void refuseLoneMinus() const;

    void readSeparator();
    void readItem();
    int readValue();
    bool rangeDashFollows();
    void add(int first, int last);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t count_ = 0; // every value read, kept or not
    std::vector<int> values_;
};

std::size_t NotationReader::pastBlanks(std::size_t from) const
{
    while (from < text_.size() && isBlank(text_[from]))
        ++from;
    return from;
}

std::size_t NotationReader::wordEnd(std::size_t from) const
{
    while (!endsWord(at(from)))
        ++from;
    return from;
}

void NotationReader::refuseWord(std::size_t start) const
{
    const std::string_view word = textFrom(start, wordEnd(start));
    if (holdsDashLookalike(word))
        refuse(quoted(word) + ": type ranges and minus signs with the plain \"-\"");
    if (startsHexadecimal(word))
        refuse(quoted(word) + ": frame values are written in decimal");
    refuse(quoted(word) + " is not a value or a range");
}

// A minus sign at pos_ with no digit after it.
void NotationReader::refuseLoneMinus() const
{
    const std::size_t after = pastBlanks(pos_ + 1);
    if (isDigit(at(after)))
        refuse(quoted(textFrom(pos_, wordEnd(after))) + ": a minus sign goes right before its digits");
    refuse("\"-\" alone is not a value");
}

FrameNotation NotationReader::read()
{
    try {
        pos_ = pastBlanks(0);
        if (next() == ',')
            refuse("a comma before the first value");
        while (pos_ < text_.size()) {
            readItem();
            readSeparator();
        }
    } catch (const Refused& refused) {
        return {{}, refused.reason};
    }
    if (count_ > static_cast<std::size_t>(FrameSlots))
        return {{}, std::to_string(count_) + " frames: an entry holds " + std::to_string(FrameSlots)};
    return {std::move(values_), {}};
}

void NotationReader::readSeparator()
{
    pos_ = pastBlanks(pos_);
    if (next() != ',')
        return;
    pos_ = pastBlanks(pos_ + 1);
    if (pos_ == text_.size())
        refuse("a comma after the last value");
    if (next() == ',')
        refuse("two commas with no value between them");
}

void NotationReader::readItem()
{
    const std::size_t start = pos_;
    const int first = readValue();
    if (!rangeDashFollows()) {
        add(first, first);
        return;
    }
    const std::size_t dashEnd = pos_;
    pos_ = pastBlanks(pos_);
    if (endsWord(next()))
        refuse("the range " + quoted(textFrom(start, dashEnd)) + " has no end");
    const int last = readValue();
    if (rangeDashFollows())
        refuse(quoted(textFrom(start, wordEnd(pastBlanks(pos_)))) + ": a range has two ends");
    add(first, last);
}

// Gives the value at pos_ and moves past it. Its digits must end in a blank,
// a comma, a dash or the end of the text.
int NotationReader::readValue()
{
    const std::size_t start = pos_;
    const bool negative = next() == '-';
    if (negative) {
        if (at(pos_ + 1) == '-')
            refuse(quoted(textFrom(start, wordEnd(start))) + " has one minus sign too many");
        if (endsWord(at(pos_ + 1)))
            refuseLoneMinus();
        ++pos_;
    }
    if (!isDigit(next()))
        refuseWord(start);
    int magnitude = 0;
    for (; isDigit(next()); ++pos_)
        magnitude = std::min(magnitude * 10 + (next() - '0'), 1000); // past any value that fits
    if (!endsWord(next()) && next() != '-')
        refuseWord(start);
    const int value = negative ? -magnitude : magnitude;
    if (value < LowestFrameValue || value > HighestFrameValue)
        refuse("value " + shortened(textFrom(start, pos_)) + " is outside " + std::to_string(LowestFrameValue) +
               " to " + std::to_string(HighestFrameValue));
    return value;
}

// After a value: a dash right after it joins a range, and so does one after
// blanks unless it is the minus sign of the next value. Moves past the dash.
bool NotationReader::rangeDashFollows()
{
    if (next() == '-') {
        ++pos_;
        return true;
    }
    const std::size_t dash = pastBlanks(pos_);
    if (at(dash) != '-' || isDigit(at(dash + 1)))
        return false;
    pos_ = dash + 1;
    return true;
}

void NotationReader::add(int first, int last)
{
    const int step = last >= first ? 1 : -1;
    const int length = std::abs(last - first) + 1;
    for (int i = 0; i < length && values_.size() < static_cast<std::size_t>(FrameSlots); ++i)
        values_.push_back(first + i * step);
    count_ += static_cast<std::size_t>(length);
}

// How many values from first on step by one, all the same way.
std::size_t runFrom(std::span<const int> values, std::size_t first)
{
    if (first + 1 >= values.size())
        return 1;
    const int step = values[first + 1] - values[first];
    if (step != 1 && step != -1)
        return 1;
    std::size_t last = first + 1;
    while (last + 1 < values.size() && values[last + 1] - values[last] == step)
        ++last;
    return last - first + 1;
}

} // namespace

FrameNotation parseFrameNotation(std::string_view text)
{
    return NotationReader(text).read();
}

std::string writeFrameNotation(std::span<const int> values)
{
    constexpr std::size_t shortestRange = 3; // "0 1" reads better than "0-1", and is no longer
    std::string text;
    for (std::size_t i = 0; i < values.size();) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(values[i]);
        const std::size_t run = runFrom(values, i);
        if (run >= shortestRange) {
            text += '-' + std::to_string(values[i + run - 1]);
            i += run;
        } else {
            ++i;
        }
    }
    return text;
}

} // namespace cadrelle
