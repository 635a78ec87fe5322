#pragma once
// Pointers to pointers by address, for tables that many nodes enter and leave. A missing key finds
// a null value; a value set is never null.

#include <cstddef>
#include <cstdint>

#include "platform/data/ProbeTable.h"

namespace platform::display {

template <class Key, class Value>
struct AddressTraits {
    static constexpr std::size_t kFirstSize = 1024;
    static Value none() { return nullptr; }
    static std::uint64_t hash(Key key) { return std::uint64_t(reinterpret_cast<std::uintptr_t>(key) >> 4); }
};

template <class Key, class Value>
using AddressTable = data::ProbeTable<Key, Value, AddressTraits<Key, Value>>;

}  // namespace platform::display
