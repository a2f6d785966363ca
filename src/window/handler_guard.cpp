#include "window/handler_guard.h"

#include <exception>

#include "platform/errors.h"

namespace cadrelle {

void runGuarded(UserDialogs& dialogs, const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const UserFacingError& error) {
        dialogs.showError(errorBoxText(QString::fromStdString(error.message())));
    } catch (const std::exception& error) {
        dialogs.showError(errorBoxText(QString::fromStdString(error.what())));
    } catch (...) {
        dialogs.showError(errorBoxText(QStringLiteral("An unexpected error occurred")));
    }
}

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

} // namespace cadrelle
