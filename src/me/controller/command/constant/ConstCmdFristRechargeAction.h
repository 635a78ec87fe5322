/*
 * Lets the sender and the handler of a request agree on its text through one constant. The
 * spelling Frist runs through the names and the values alike, so a literal written with First
 * matches none of them.
 */
#pragma once
// The first-recharge gift's command and its request types; each string equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdFristRechargeAction {
    static constexpr const char* FristRechargeActionCommand = "FristRechargeActionCommand";
    static constexpr const char* FristRechargeActionCommand_show = "FristRechargeActionCommand_show";
    static constexpr const char* FristRechargeActionCommand_hide = "FristRechargeActionCommand_hide";
    static constexpr const char* FristRechargeActionCommand_close = "FristRechargeActionCommand_close";
    static constexpr const char* FristRechargeActionCommand_pay = "FristRechargeActionCommand_pay";
    static constexpr const char* FristRechargeActionCommand_getFristPayReward =
        "FristRechargeActionCommand_getFristPayReward";
    // Says getFristGift where the request above says getFristPayReward, so appending _callback to
    // that request's text does not give this value.
    static constexpr const char* FristRechargeActionCommand_getFristGift_callback =
        "FristRechargeActionCommand_getFristGift_callback";
};

}  // namespace me::controller::command::constant
