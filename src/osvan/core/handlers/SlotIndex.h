#pragma once
// Keys to slot numbers, with open addressing in one array: setting and erasing allocate and free
// nothing (only growing does), for keyed stores whose entries come and go by the thousand (the
// timers and deferred calls of an island's views).

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "osvan/core/handlers/CallbackKey.h"
#include "platform/data/ProbeTable.h"

namespace osvan::core::handlers {

// Mixes the words of a key; the table takes the product's top bits.
struct SlotHash {
    static std::uint64_t of(const void* p) {
        return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)) >> 3;
    }
    static std::uint64_t of(const CallbackKey& k) {
        std::uint64_t w[sizeof(k.method) / 8];
        std::memcpy(w, k.method.data(), sizeof(w));
        std::uint64_t h = of(k.owner);
        for (std::uint64_t x : w)
            h = (h ^ x) * 0xFF51AFD7ED558CCDull + (h >> 29);
        return h;
    }
};

template <class Key>
struct SlotTraits {
    static constexpr std::size_t kFirstSize = 64;
    static constexpr std::uint32_t none() { return UINT32_MAX; }
    static std::uint64_t hash(const Key& key) { return SlotHash::of(key); }
};

template <class Key>
class SlotIndex : public platform::data::ProbeTable<Key, std::uint32_t, SlotTraits<Key>> {
  public:
    static constexpr std::uint32_t kNone = SlotTraits<Key>::none();
};

}  // namespace osvan::core::handlers
