/*
 * Multiplies the second field of /proc/self/statm, the resident page count, by the page size; a
 * failed open, parse or page size query gives 0.
 */
#include "platform/runtime/SystemMemory.h"

#include <unistd.h>

#include <cstdio>

namespace platform::runtime {

std::uint64_t SystemMemory::totalMemory() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long long size = 0, resident = 0;
    int n = std::fscanf(f, "%llu %llu", &size, &resident);
    std::fclose(f);
    long page = ::sysconf(_SC_PAGESIZE);
    if (n != 2 || page <= 0) return 0;
    return resident * static_cast<std::uint64_t>(page);
}

}  // namespace platform::runtime
