#include "platform/file_ops_posix.h"

#include <cstdio>

#include <unistd.h>

namespace cadrelle::detail {

PosixFileOps& posixFileOps()
{
    static PosixFileOps ops{::pwrite, ::fsync, ::rename};
    return ops;
}

} // namespace cadrelle::detail
