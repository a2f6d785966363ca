#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cadrelle {

inline constexpr int LowestFrameValue = -128;
inline constexpr int HighestFrameValue = 127;

// A line of frame values as a person types it: values and ranges, separated
// by blanks or commas, as in "0 1 2 3 2 1", "0-14", "0-3, 2-1" (a range can
// run backwards) or "-2-2" (from -2 to 2). A minus sign stands right before
// its digits; any other dash after a value joins a range, so "0 - 3" is a
// range and "0 -3" two values. Text without values gives no frames.
struct FrameNotation {
    std::vector<int> values; // each LowestFrameValue to HighestFrameValue, at most FrameSlots
    std::string error;       // empty for a valid text; else the reason, in words for the user
    bool valid() const { return error.empty(); }
};

// The text is UTF-8, and so is the reason, which may quote it.
FrameNotation parseFrameNotation(std::string_view text);

// The values, each LowestFrameValue to HighestFrameValue, as the notation
// writes them short: runs of three or more consecutive values, up or down, as
// ranges. Reading the text gives the same values back.
std::string writeFrameNotation(std::span<const int> values);

} // namespace cadrelle
