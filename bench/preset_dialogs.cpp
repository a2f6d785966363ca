#include "preset_dialogs.h"

namespace cadrelle::bench {

bool PresetDialogs::execute(OpenFileDialog& dialog)
{
    if (choices_.empty())
        return false;
    dialog.fileName = choices_.front();
    choices_.pop_front();
    return true;
}

} // namespace cadrelle::bench
