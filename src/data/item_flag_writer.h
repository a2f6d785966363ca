#pragma once

#include <filesystem>

#include "data/item_name_table.h"

namespace cadrelle {

// Save's writing of tiledata.mul: the file is read as it is at that moment,
// in the layout of its size then, and only the flag bits that the table
// changed since loading go into it, so that every other byte stays as it is,
// whatever another program wrote meanwhile. It is written through
// replaceFile, as animdata.mul is. Reads and writes nothing when no flag
// differs, and writes nothing when the file already holds the changed bits.
// Afterwards the table's flags count as loaded. Returns whether it wrote.
// Throws FileError, which names the file: "Cannot open file <path>", "Cannot
// write file <path>: <reason>" (among the reasons, that the file no longer
// has a record for a changed item) or "Cannot create file <path>"; the file
// and the table's changes are left as they were then.
bool writeChangedFlags(const std::filesystem::path& path, ItemNameTable& names);

} // namespace cadrelle
