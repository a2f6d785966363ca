#pragma once

#include <exception>
#include <new>
#include <string>

#include "cli/commands.h"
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

} // namespace cadrelle::cli
