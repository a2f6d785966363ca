#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/anim_table.h"
#include "platform/errors.h"

namespace cadrelle {

// The values of one entry as a patch carries them: all 68 bytes.
struct PatchEntry {
    int entry = 0;
    AnimEntry values{};
    // UTF-8, for people reading the patch; written when not empty, never applied.
    std::string name;
};

// Animation entries as text, to move them between tables: a UTF-8 JSON
// document of the format "cadrelle animdata patch", version 1. Its entries
// are in ascending order, each number once.
struct AnimPatch {
    std::vector<PatchEntry> entries;
};

// A patch refused as a whole; the message names the entry and the field.
class PatchError : public UserFacingError {
public:
    using UserFacingError::UserFacingError;
};

// Outside input is read up to this size; a full table's patch needs under half.
inline constexpr std::size_t MaxPatchBytes = std::size_t{64} * 1024 * 1024;

// Throws PatchError for any text that is not one whole, valid patch with
// nothing but white space after it; the message says in words what is wrong
// and where, and quotes the text only escaped.
AnimPatch readAnimPatch(std::string_view text);
// A patch file's text, refused unread when it is larger than MaxPatchBytes;
// throws PatchError for that and the read_file.h errors for the file.
std::string readPatchText(const std::filesystem::path& path);

// The UTF-8 text as a JSON string, quotes included, as patches write names;
// bytes that are no UTF-8 become U+FFFD.
std::string jsonString(std::string_view text);

// One entry a line, so that a patch reads and diffs well. The entries must be
// in ascending order, each number once.
std::string writeAnimPatch(const AnimPatch& patch);

// A patch file, read whole; throws the read_file.h errors for a file that
// cannot be read, and PatchError "The patch <name> was refused: ..." for one
// that is no valid patch.
AnimPatch readPatchFile(const std::filesystem::path& path);
// Writes the patch as the whole file; throws FileError as replaceFile does.
void writePatchFile(const std::filesystem::path& path, const AnimPatch& patch);

} // namespace cadrelle
