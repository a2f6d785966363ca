#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cadrelle {

// Reads a 32-bit integer text: leading spaces, then "$", "x", "X", "0x" or
// "0X" and hexadecimal digits, or an optional sign and decimal digits, up to
// the end of the text. Gives nothing for any other text.
std::optional<std::int32_t> parseIntText(std::string_view text);

// As parseIntText, but throws ConversionError "'<text>' is not a valid integer value".
std::int32_t strToInt(std::string_view text);
std::int32_t strToIntDef(std::string_view text, std::int32_t fallback);

std::string intToStr(std::int64_t value);
// Four upper-case hexadecimal digits with leading zeros (more when needed).
std::string intToHex4(std::uint32_t value);
// An entry's or an item's number as the program writes it: intToHex4, with a
// minus sign below 0, where a frame's offset can point although no item is.
std::string hex4(int number);

} // namespace cadrelle
