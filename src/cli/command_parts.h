#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "data/anim_table.h"
#include "platform/errors.h"

// What the commands of cadrelle-cli share.
namespace cadrelle::cli {

inline constexpr int Trouble = 2;

// The entry's number and, when it has one, its name: "0E31 brazier".
std::string entryLabel(int entry, std::string_view utf8Name);

Outcome trouble(std::string message);

// Runs a command; whatever it throws ends it as trouble, as the window's
// handlers end in the error box. The command line gives the system's reason
// where the window keeps to its own words.
template <typename Command>
Outcome guarded(Command command)
{
    try {
        return command();
    } catch (const FileError& error) {
        return trouble(error.reason().empty() ? error.message() : error.message() + ": " + error.reason());
    } catch (const UserFacingError& error) {
        return trouble(error.message());
    } catch (const std::bad_alloc&) {
        return trouble("out of memory");
    } catch (const std::exception& error) {
        return trouble(error.what());
    } catch (...) {
        return trouble("an unexpected error occurred");
    }
}

// A file's name in messages; standard input's is "standard input".
std::string shownName(const std::filesystem::path& path);

// All of input, or nothing when it holds more than limit bytes.
std::optional<std::string> readInput(std::istream& input, std::uint64_t limit);

// The names first, when a tiledata.mul is given, then the entries, from input
// when it is given and animData is StandardInput. Tables are megabytes: they
// live on the heap.
std::unique_ptr<AnimTable> readTable(const std::filesystem::path& animData,
                                     const std::optional<std::filesystem::path>& tileData,
                                     std::istream* input = nullptr);

} // namespace cadrelle::cli
