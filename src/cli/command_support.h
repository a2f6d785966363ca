#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "data/anim_table.h"
#include "platform/errors.h"

namespace cadrelle::cli {

inline constexpr int Trouble = 2;

inline Outcome trouble(std::string message)
{
    return {Trouble, {}, {std::move(message)}};
}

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

// The table of animdata.mul, named from tiledata.mul where one is given.
// Tables are megabytes: they live on the heap.
std::unique_ptr<AnimTable> readTable(const std::filesystem::path& animData,
                                     const std::optional<std::filesystem::path>& tileData);

} // namespace cadrelle::cli
