#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace cadrelle {

// Replaces the content of the file at path, and nothing else of it. Where a
// new file can carry all that the old one has (owner, group, permission
// bits, extended attributes and ACLs, a single name), the content goes to a
// new file beside it, which is then renamed over it, so that the file on disk
// holds either the old content or the new one at every moment. Otherwise,
// and where the rename is refused, the file is overwritten in place, with a
// copy of the old content beside it where the folder allows one. A link in
// the path is followed and stays a link. On Windows the new file takes the
// old one's place through ReplaceFileW, which keeps what the system keeps of
// a replaced file (creation time, security, streams); where it cannot, the
// new file is moved over the old one.
// Throws FileError "Cannot write file <path>: <reason>" when writing failed
// later (the old content is left as it was, or, should it end with "; its old
// content is in <name>", beside the file under that name), and "Cannot create
// file <path>" when the file cannot be written at all (nothing changed), with
// the system's reason in reason().
void replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> content);

} // namespace cadrelle
