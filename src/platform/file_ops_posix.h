#pragma once

#include <sys/types.h>

namespace cadrelle::detail {

// The system calls through which replaceFile puts data on disk. Tests swap in
// failing ones to show that no failure costs the old file.
struct PosixFileOps {
    ssize_t (*pwrite)(int fd, const void* data, size_t count, off_t offset);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
};

PosixFileOps& posixFileOps();

} // namespace cadrelle::detail
