/*
 * Gives the senders and receivers of the activity centre's messages one spelling for each request
 * and, for some requests, a second string that names the result. The strings are compile-time
 * constants, so nothing has to be set up before they are used.
 */
#pragma once
// The activity centre's command and its request and result types; each string equals its
// constant's name.

namespace me::controller::command::constant {

struct ConstCmdPanelActive {
    // Compare these by content, not by pointer: C++ does not promise that equal literals written
    // in different places share an address.
    static constexpr const char* PanelActiveCommand = "PanelActiveCommand";
    static constexpr const char* PanelActiveCommand_show = "PanelActiveCommand_show";
    static constexpr const char* PanelActiveCommand_hide = "PanelActiveCommand_hide";
    static constexpr const char* PanelActiveCommand_close = "PanelActiveCommand_close";
    static constexpr const char* PanelActiveCommand_zhuanpan = "PanelActiveCommand_zhuanpan";
    static constexpr const char* PanelActiveCommand_zamutong = "PanelActiveCommand_zamutong";
    static constexpr const char* PanelActiveCommand_choujiang = "PanelActiveCommand_choujiang";
    static constexpr const char* PanelActiveCommand_egg = "PanelActiveCommand_egg";
    static constexpr const char* PanelActiveCommand_duanwu = "PanelActiveCommand_duanwu";
    // The request and its result are separate strings, so a handler that matches whole strings
    // cannot take the answer for a new purchase.
    static constexpr const char* PanelActiveCommand_BuyItem = "PanelActiveCommand_BuyItem";
    static constexpr const char* PanelActiveCommand_BuyItem_callBack = "PanelActiveCommand_BuyItem_callBack";
    static constexpr const char* PanelActiveCommand_getCDKRewards = "PanelActiveCommand_getCDKRewards";
    static constexpr const char* PanelActiveCommand_getRechargeGift = "PanelActiveCommand_getRechargeGift";
    static constexpr const char* PanelActiveCommand_getRechargeGift_callBack =
        "PanelActiveCommand_getRechargeGift_callBack";
    static constexpr const char* PanelActiveCommand_getDailyRechargeRewards =
        "PanelActiveCommand_getDailyRechargeRewards";
    static constexpr const char* PanelActiveCommand_getDailyRechargeRewards_callBack =
        "PanelActiveCommand_getDailyRechargeRewards_callBack";
    // This pair joins its result suffix differently: adding "_callBack" to BuyItem gives the
    // BuyItem result string, but adding it here gives "PanelActiveCommand_duihuanFYS_callBack",
    // which equals no constant. Use the result constant itself.
    static constexpr const char* PanelActiveCommand_duihuanFYS = "PanelActiveCommand_duihuanFYS";
    static constexpr const char* PanelActiveCommand_duihuanFYSCallback =
        "PanelActiveCommand_duihuanFYSCallback";
};

}  // namespace me::controller::command::constant
