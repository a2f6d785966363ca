#pragma once

namespace cadrelle::bench {

// The most memory this process has had resident so far (VmHWM), in KiB.
long peakResidentKiB();
// What it has resident now (VmRSS), in KiB.
long residentKiB();
// Starts the peak anew from what is resident now, so that the peak of one
// step can be told from that of what came before it.
void resetPeakResident();

} // namespace cadrelle::bench
