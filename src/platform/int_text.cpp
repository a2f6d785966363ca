#include "platform/int_text.h"

#include "platform/errors.h"
#include "platform/hex_digit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace cadrelle {
namespace {

// The digits after a hexadecimal prefix; nothing when the text has no such prefix.
std::optional<std::string_view> afterHexPrefix(std::string_view text)
{
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return text.substr(1);
    if (text.starts_with("0x") || text.starts_with("0X"))
        return text.substr(2);
    return std::nullopt;
}

// Any 32-bit pattern is accepted; the top bit makes it negative.
std::optional<std::int32_t> parseHexDigits(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        const auto digit = hexDigitValue(c);
        if (!digit || value > 0x0FFFFFFFu)
            return std::nullopt;
        value = value << 4 | *digit;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> parseDecimal(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    const std::int64_t limit = negative ? 2147483648 : 2147483647;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::optional<std::int32_t> parseIntText(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (const auto digits = afterHexPrefix(text))
        return parseHexDigits(*digits);
    return parseDecimal(text);
}

std::int32_t strToInt(std::string_view text)
{
    if (const auto value = parseIntText(text))
        return *value;
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

std::int32_t strToIntDef(std::string_view text, std::int32_t fallback)
{
    return parseIntText(text).value_or(fallback);
}

std::string intToStr(std::int64_t value)
{
    return std::to_string(value);
}

std::string intToHex4(std::uint32_t value)
{
    char digits[9];
    std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(value));
    return digits;
}

std::string hex4(int number)
{
    const std::string digits = intToHex4(static_cast<std::uint32_t>(std::abs(static_cast<std::int64_t>(number))));
    return number < 0 ? "-" + digits : digits;
}

} // namespace cadrelle
