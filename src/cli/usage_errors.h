#pragma once

#include <string>

#include <CLI/CLI.hpp>

namespace cadrelle::cli {

// The text for standard error when the arguments do not fit: it begins with
// the program's name, lists the arguments that no command takes in the order
// they were given, and suggests the nearest command or option for a
// misspelled one. app is the program's, after parse() threw error.
std::string usageErrorText(const CLI::App& app, const CLI::ParseError& error);

} // namespace cadrelle::cli
