#pragma once
// Records the largest block SDL and its image decoders ask for while alive, and refuses any
// block over `refuseOver` so that a runaway request shows up as a figure, not as a dead test.

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace testsupport {

class SdlAllocations {
  public:
    explicit SdlAllocations(std::size_t refuseOver = std::size_t(256) << 20) {
        limit_ = refuseOver;
        largest_ = 0;
        SDL_GetOriginalMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        SDL_SetMemoryFunctions(&SdlAllocations::onMalloc, &SdlAllocations::onCalloc,
                               &SdlAllocations::onRealloc, free_);
    }
    ~SdlAllocations() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    SdlAllocations(const SdlAllocations&) = delete;
    SdlAllocations& operator=(const SdlAllocations&) = delete;
    std::size_t largest() const { return largest_; }

  private:
    static bool allowed(std::size_t n) {
        largest_ = std::max(largest_, n);
        return n <= limit_;
    }
    static void* onMalloc(std::size_t n) { return allowed(n) ? malloc_(n) : nullptr; }
    static void* onCalloc(std::size_t k, std::size_t n) {
        return allowed(n && k > SIZE_MAX / n ? SIZE_MAX : k * n) ? calloc_(k, n) : nullptr;
    }
    static void* onRealloc(void* p, std::size_t n) { return allowed(n) ? realloc_(p, n) : nullptr; }
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
    static inline std::size_t limit_ = 0, largest_ = 0;
};

}  // namespace testsupport
