/*
 * Asks the operating system for the size of the memory and the name of the processor.
 */
#include "services/device/DeviceFacts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace mm::DeviceFacts {

int SystemMemoryMegabytes() {
    constexpr long kBytesPerMegabyte = 1 << 20;
    // Pages times bytes per page, rounded down to whole megabytes: 2097152 pages of 4096 bytes
    // give 8192.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte);
}

std::string ProcessorType() {
    constexpr std::string_view kSeparator = ": ";
    std::ifstream processors("/proc/cpuinfo");
    for (std::string line; std::getline(processors, line);)
        if (const size_t at = line.find(kSeparator);
            line.starts_with("model name") && at != std::string::npos)
            return line.substr(at + kSeparator.size());

    // ARM processors give no model name there.
    utsname system{};
    // The machine name is the architecture, such as aarch64.
    return uname(&system) == 0 ? system.machine : "unknown";
}

}  // namespace mm::DeviceFacts
