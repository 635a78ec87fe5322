#pragma once
// What a price is paid in. The numbers travel to the server as the first argument of the currency
// purchase (8807) and are read by the island scene when it settles a purchase (1 gold, 2 diamonds);
// the development server's code table lists the same values.

#include <cstdint>

namespace me::constant {

enum class ConstPayType : std::int32_t { Invalid = 0, Gold = 1, Gem = 2, Hornor = 3, Kixc = 4, RMB = 6 };

}  // namespace me::constant
