#pragma once

namespace cadrelle::bench {

// The most memory this process has had resident so far (VmHWM), in KiB.
long peakResidentKiB();

} // namespace cadrelle::bench
