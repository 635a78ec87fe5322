#pragma once
// What a price is paid in.

namespace me::constant {

enum class ConstPayType { Invalid, Kixc, Gem, Hornor, Gold, RMB };

}  // namespace me::constant
