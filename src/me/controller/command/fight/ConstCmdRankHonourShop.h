/*
 * Gives the honour shop's requests and their handler the same text to match on.
 */
#pragma once
// The honour shop's notification and its types.

namespace me::controller::command::fight {

struct ConstCmdRankHonourShop {
    static constexpr const char* RankHonourShopCommand = "RankHonourShopCommand";
    static constexpr const char* RankHonourShopCommand_show = "RankHonourShopCommand_show";
    static constexpr const char* RankHonourShopCommand_hide = "RankHonourShopCommand_hide";
    static constexpr const char* RankHonourShopCommand_close = "RankHonourShopCommand_close";
    // The next value begins with this whole string, so test for equality; a prefix test would take
    // a buy_callBack for a buy.
    static constexpr const char* RankHonourShopCommand_buy = "RankHonourShopCommand_buy";
    static constexpr const char* RankHonourShopCommand_buy_callBack = "RankHonourShopCommand_buy_callBack";
};

}  // namespace me::controller::command::fight
