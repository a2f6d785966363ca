#pragma once

#include <string>

namespace cadrelle::detail {

// Why an open file is no file to read or replace, in the words of the
// system's reasons: a folder or another kind of file that is not a regular
// one, or a file that another program holds against flock's lock operation
// (LOCK_SH or LOCK_EX), which this call then takes. Empty when it is fine.
std::string unusableFileReason(int fd, int lockOperation);

// The system's text for an errno value.
std::string systemReason(int error);

} // namespace cadrelle::detail
