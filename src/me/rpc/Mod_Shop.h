#pragma once
// Request descriptors of one server module, each written once: its name and its command code.

#include "me/rpc/RequestDescriptor.h"

#define ME_RPC_MOD_SHOP(X)                                       \
    X(zumbra_buybuild, CmdCode::cmd_shop_buybuild)               \
    X(zumbra_buyzumbra, CmdCode::cmd_shop_buyzumbra)             \
    X(zumbra_buyisland, CmdCode::cmd_shop_buyisland)             \
    X(shop_buynpcfriend, CmdCode::cmd_shop_buynpcfriend)         \
    X(shop_exchangeitem, CmdCode::cmd_shop_exchangeitem)         \
    X(shop_exchangeRechar, CmdCode::cmd_shop_exchangeRechar)     \
    X(shop_updataLimit, CmdCode::cmd_shop_getLimitShopCache)     \
    X(shop_buyLimitShopItem, CmdCode::cmd_shop_buyLimitShopItem) \
    X(shop_buyGiftShopItem, CmdCode::cmd_shop_buyGiftShopItem)

namespace me::rpc {

struct Mod_Shop {
    ME_RPC_DESCRIPTORS(ope_shop, ME_RPC_MOD_SHOP)
};

}  // namespace me::rpc
