#pragma once
// The gift shop window's callback names: those of the limit shop, whose list it shares.

#include "me/events/giftshop/EventLimitShop.h"

namespace me::events::giftshop {

struct EventGiftShop : EventLimitShop {};

}  // namespace me::events::giftshop
