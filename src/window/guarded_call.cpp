#include "window/guarded_call.h"

#include <exception>

#include "platform/errors.h"
#include "window/error_box_text.h"

namespace cadrelle {

void runGuarded(UserDialogs& dialogs, const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const PlatformError& error) {
        dialogs.showError(errorBoxText(QString::fromStdString(error.message())));
    } catch (const std::exception& error) {
        dialogs.showError(errorBoxText(QString::fromStdString(error.what())));
    } catch (...) {
        dialogs.showError(errorBoxText(QStringLiteral("An unexpected error occurred")));
    }
}

} // namespace cadrelle
