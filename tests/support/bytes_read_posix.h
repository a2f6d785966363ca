#pragma once

#include <cstdint>

namespace cadrelle::test {

// The bytes that the calling thread has read so far: other threads of the
// process (Qt's among them) read what they will meanwhile. Linux only, from
// /proc/thread-self/io.
std::uint64_t bytesReadSoFar();

} // namespace cadrelle::test
