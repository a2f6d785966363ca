#pragma once

namespace cadrelle {

// What the program sets on its QApplication before it creates the window:
// the application's name and its icon.
void setUpApplication();

} // namespace cadrelle
