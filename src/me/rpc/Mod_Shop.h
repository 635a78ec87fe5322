#pragma once
// Request descriptors of one server module.

#include <utility>
#include <vector>

#include "me/rpc/CmdCode.h"
#include "me/rpc/OpeCode.h"
#include "me/rpc/RequestDescriptor.h"

namespace me::rpc {

struct Mod_Shop {
    static constexpr RequestDescriptor zumbra_buybuild{OpeCode::ope_shop, CmdCode::cmd_shop_buybuild};
    static constexpr RequestDescriptor zumbra_buyzumbra{OpeCode::ope_shop, CmdCode::cmd_shop_buyzumbra};
    static constexpr RequestDescriptor zumbra_buyisland{OpeCode::ope_shop, CmdCode::cmd_shop_buyisland};
    static constexpr RequestDescriptor shop_buynpcfriend{OpeCode::ope_shop, CmdCode::cmd_shop_buynpcfriend};
    static constexpr RequestDescriptor shop_exchangeitem{OpeCode::ope_shop, CmdCode::cmd_shop_exchangeitem};
    static constexpr RequestDescriptor shop_exchangeRechar{OpeCode::ope_shop,
                                                           CmdCode::cmd_shop_exchangeRechar};
    static constexpr RequestDescriptor shop_updataLimit{OpeCode::ope_shop,
                                                        CmdCode::cmd_shop_getLimitShopCache};
    static constexpr RequestDescriptor shop_buyLimitShopItem{OpeCode::ope_shop,
                                                             CmdCode::cmd_shop_buyLimitShopItem};
    static constexpr RequestDescriptor shop_buyGiftShopItem{OpeCode::ope_shop,
                                                            CmdCode::cmd_shop_buyGiftShopItem};

    static const std::vector<std::pair<const char*, RequestDescriptor>>& all();
};

}  // namespace me::rpc
