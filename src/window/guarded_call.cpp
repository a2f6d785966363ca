#include "window/guarded_call.h"

#include <exception>

#include "window/error_box_text.h"

namespace cadrelle {

void runGuarded(UserDialogs& dialogs, const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& error) {
        dialogs.showError(errorBoxText(QString::fromStdString(error.what())));
    } catch (...) {
        dialogs.showError(errorBoxText(QStringLiteral("An unexpected error occurred")));
    }
}

} // namespace cadrelle
