/*
 * Maps the operation bar's constants to the strings that are really sent, under two prefixes:
 * PlayerOperateCommand and CmdPlayerOperateFace. A member's name is therefore no guide to its
 * text, and code that sends or matches a message should go through the constant.
 */
#pragma once
// The operation bar's notification and its types; several values differ from their constants'
// names.

namespace me::controller::command::constant {

struct ConstCmdPlayerOpe {
    // With this value as the base, adding "_show" gives the show type's string, but adding
    // "_guild" gives "PlayerOperateCommand_guild", while the guild constant holds
    // "CmdPlayerOperateFace_guild". Types cannot be built from the base.
    static constexpr const char* CmdPlayerOperateFace = "PlayerOperateCommand";
    static constexpr const char* CmdPlayerOperateFace_show = "PlayerOperateCommand_show";
    static constexpr const char* CmdPlayerOperateFace_hide = "PlayerOperateCommand_hide";
    static constexpr const char* PlayerOperateCommand_shop_btn = "PlayerOperateCommand_shop_btn";
    static constexpr const char* PlayerOperateCommand_bag_btn = "PlayerOperateCommand_bag_btn";
    // The name starts with CmdPlayerOperateFace but the string with PlayerOperateCommand, as for
    // the pet and build buttons below.
    static constexpr const char* CmdPlayerOperateFace_book_btn = "PlayerOperateCommand_book_btn";
    static constexpr const char* CmdPlayerOperateFace_pet_btn = "PlayerOperateCommand_pet_btn";
    static constexpr const char* CmdPlayerOperateFace_build_btn = "PlayerOperateCommand_build_btn";
    // From here on the strings keep the CmdPlayerOperateFace prefix.
    static constexpr const char* CmdPlayerOperateFace_guild = "CmdPlayerOperateFace_guild";
    static constexpr const char* CmdPlayerOperateFace_appear = "CmdPlayerOperateFace_appear";
    static constexpr const char* CmdPlayerOperateFace_disappear = "CmdPlayerOperateFace_disappear";
    static constexpr const char* CmdPlayerOperateFace_achieve = "CmdPlayerOperateFace_achieve";
    static constexpr const char* CmdPlayerOperateFace_home = "CmdPlayerOperateFace_home";
    static constexpr const char* CmdPlayerOperateFace_email = "CmdPlayerOperateFace_email";
    static constexpr const char* CmdPlayerOperateFace_task = "CmdPlayerOperateFace_task";
    // The name ends in callBack and the string in callback, so text copied from the name would not
    // match.
    static constexpr const char* CmdPlayerOperateFace_emailOrTaskChanged_callBack =
        "CmdPlayerOperateFace_emailOrTaskChanged_callback";
    static constexpr const char* CmdPlayerOperateFace_interact = "CmdPlayerOperateFace_interact";
    static constexpr const char* CmdPlayerOperateFace_chongxing = "CmdPlayerOperateFace_chongxing";
    static constexpr const char* CmdPlayerOperateFace_auction = "CmdPlayerOperateFace_auction";
    static constexpr const char* CmdPlayerOperateFace_Huodong = "CmdPlayerOperateFace_Huodong";
};

}  // namespace me::controller::command::constant
