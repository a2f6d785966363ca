#pragma once

#include <exception>
#include <filesystem>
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

std::string hex4(int number);
// The entry's number and, when it has one, its name: "0E31 brazier".
std::string entryLabel(int entry, std::string_view utf8Name);

Outcome trouble(std::string message);

// Runs a command; whatever it throws ends it as trouble, as the window's
// handlers end in the error box.
template <typename Command>
Outcome guarded(Command command)
{
    try {
        return command();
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

// The names first, when a tiledata.mul is given, then the entries. Tables
// are megabytes: they live on the heap.
std::unique_ptr<AnimTable> readTable(const std::filesystem::path& animData,
                                     const std::optional<std::filesystem::path>& tileData);

} // namespace cadrelle::cli
