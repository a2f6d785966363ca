#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cadrelle::fuzz {

// Every text that a registry file holds in a form that string data can take,
// read here on its own terms rather than by the program's parser:
// - each quoted string of a line, from any quote to the next unescaped one:
//   \a \b \e \f \n \r \t \v, \x with one to four hexadecimal digits, \ with
//   one to three octal digits, \ before any other character for that
//   character; a valid UTF-8 sequence for its character, any other byte for
//   its Latin-1 character;
// - each list of hexadecimal bytes right after any colon, commas and blanks
//   between them, a backslash at the end of a line going on on the next,
//   read as UTF-16LE.
// Each text is cut at its first zero, as a REG_SZ text is. Starting at every
// quote and every colon finds more texts than a value can hold, never fewer.
std::vector<std::u16string> textsInRegistryFile(std::string_view file);

} // namespace cadrelle::fuzz
