#pragma once

#include <functional>

#include "window/user_dialogs.h"

namespace cadrelle {

// Runs a handler so that nothing it throws reaches Qt's event loop: an error
// ends the handler and is shown in the error box.
void runGuarded(UserDialogs& dialogs, const std::function<void()>& handler) noexcept;

} // namespace cadrelle
