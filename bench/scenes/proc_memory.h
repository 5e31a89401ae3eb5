#pragma once
// The process's memory as Linux reports it in /proc/self/status, in MiB.
namespace bench {

struct ProcMemory {
    double residentMiB = 0;  // VmRSS: resident now
    double peakMiB = 0;      // VmHWM: the most resident since start (or since ResetPeak)
};

ProcMemory ReadProcMemory();
// Starts a new peak from the current resident set (writes 5 to /proc/self/clear_refs); false
// where the kernel does not allow it, and the peak then stays the process's.
bool ResetPeak();

}  // namespace bench
