#pragma once

namespace cadrelle {

// The application's name on the desktop and the caption of every message box.
inline constexpr char ApplicationTitle[] = "Cadrelle by Quessel";

} // namespace cadrelle
