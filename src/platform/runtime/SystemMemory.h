#pragma once
// The memory the running program holds, for debug overlays.

#include <cstdint>

namespace platform::runtime {

class SystemMemory {
  public:
    // Bytes resident in memory; 0 where the system does not say.
    static std::uint64_t totalMemory();
};

}  // namespace platform::runtime
