/*
 * Lists the shop module's descriptors, built once and returned by reference.
 */
#include "me/rpc/Mod_Shop.h"

namespace me::rpc {

const std::vector<std::pair<const char*, RequestDescriptor>>& Mod_Shop::all() {
    // Entries run left to right, then down, so zumbra_buyzumbra is second and zumbra_buyisland
    // third. The zumbra_ names here belong to module code 6, not to ope_zumbra, 3.
    static const std::vector<std::pair<const char*, RequestDescriptor>> members = {
        {"zumbra_buybuild", zumbra_buybuild},           {"zumbra_buyzumbra", zumbra_buyzumbra},
        {"zumbra_buyisland", zumbra_buyisland},         {"shop_buynpcfriend", shop_buynpcfriend},
        {"shop_exchangeitem", shop_exchangeitem},       {"shop_exchangeRechar", shop_exchangeRechar},
        {"shop_updataLimit", shop_updataLimit},         {"shop_buyLimitShopItem", shop_buyLimitShopItem},
        {"shop_buyGiftShopItem", shop_buyGiftShopItem},
    };
    return members;
}

}  // namespace me::rpc
