/*
 * Supplies the name and types by which CmdPlayerAuctionSettingItem::execute picks the branch for a
 * sell-screen request.
 */
#pragma once
// The sell screen's notification and its types.

namespace me::controller::command::auction {

struct ConstCmdPlayerAuctionSettingItem {
    static constexpr const char* PlayerAuctionSettingItemCommand = "PlayerAuctionSettingItemCommand";
    static constexpr const char* PlayerAuctionSettingItemCommand_show =
        "PlayerAuctionSettingItemCommand_show";
    static constexpr const char* PlayerAuctionSettingItemCommand_hide =
        "PlayerAuctionSettingItemCommand_hide";
    // Leads back to the player auction, whereas hide only takes the panel down.
    static constexpr const char* PlayerAuctionSettingItemCommand_close =
        "PlayerAuctionSettingItemCommand_close";
    static constexpr const char* PlayerAuctionSettingItemCommand_pay = "PlayerAuctionSettingItemCommand_pay";
    // Its body is [contents, price, kind].
    static constexpr const char* PlayerAuctionSettingItemCommand_setting =
        "PlayerAuctionSettingItemCommand_setting";
    // Its body may hold a resource letter; "g" is used without one.
    static constexpr const char* PlayerAuctionSettingItemCommand_shop =
        "PlayerAuctionSettingItemCommand_shop";
};

}  // namespace me::controller::command::auction
