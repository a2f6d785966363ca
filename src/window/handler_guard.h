#pragma once

#include <functional>

#include <QString>

#include "window/user_dialogs.h"

namespace cadrelle {

// Runs a handler so that nothing it throws reaches Qt's event loop: an error
// ends the handler and is shown in the error box.
void runGuarded(UserDialogs& dialogs, const std::function<void()>& handler) noexcept;

// A slot that runs the owner's handler under runGuarded.
template <typename Owner>
std::function<void()> guardedHandler(UserDialogs& dialogs, Owner* owner, void (Owner::*handler)())
{
    return [&dialogs, owner, handler] { runGuarded(dialogs, [owner, handler] { (owner->*handler)(); }); };
}

// The text the error box shows for a message: a full stop is added unless the
// message is empty or already ends in a character at or below '.'.
QString errorBoxText(const QString& message);

} // namespace cadrelle
