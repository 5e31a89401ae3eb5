/*
 * Picks two figures out of the kernel's status text and, separately, asks the kernel to restart
 * the peak.
 */
#include "proc_memory.h"

#include <fstream>
#include <string>

namespace bench {

ProcMemory ReadProcMemory() {
    ProcMemory m;
    std::ifstream status("/proc/self/status");
    std::string key;
    double kib = 0;
    while (status >> key) {
        // The kernel counts in kB, so 2048 becomes 2 MiB; a key that is not found leaves its field
        // 0.
        if (key == "VmRSS:" && status >> kib) m.residentMiB = kib / 1024;
        else if (key == "VmHWM:" && status >> kib) m.peakMiB = kib / 1024;
        status.ignore(256, '\n');
    }
    return m;
}

bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

}  // namespace bench
