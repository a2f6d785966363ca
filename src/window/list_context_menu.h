#pragma once

class QAbstractItemView;
class QMenu;

namespace cadrelle {

// Lets the list open the menu. Its commands act on the lines chosen before,
// so asking for the menu leaves every selection alone: the right button, the
// Menu key and Shift+F10 open it, and a right press selects nothing, where
// Qt's item views select on it.
void offerContextMenu(QAbstractItemView* list, QMenu* menu);

} // namespace cadrelle
