#pragma once
// The card flip's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdDuanwuFestivalLotter {
    static constexpr const char* DuanwuFestivalLotterCommand = "DuanwuFestivalLotterCommand";
    static constexpr const char* show = "DuanwuFestivalLotterCommand_show";
    static constexpr const char* hide = "DuanwuFestivalLotterCommand_hide";
    static constexpr const char* close = "DuanwuFestivalLotterCommand_close";
    static constexpr const char* RechargeCash = "DuanwuFestivalLotterCommand_RechargeCash";
    static constexpr const char* refresh = "DuanwuFestivalLotterCommand_refresh";
    static constexpr const char* lotter = "DuanwuFestivalLotterCommand_lotter";
    static constexpr const char* refresh_callBack = "DuanwuFestivalLotterCommand_refresh_callBack";
    // A deal that was cancelled, lacked a ticket or was refused: the refresh button comes back.
    static constexpr const char* refresh_cancelOpe = "DuanwuFestivalLotterCommand_refresh_cancelOpe";
    static constexpr const char* lotter_callBack = "DuanwuFestivalLotterCommand_lotter_callBack";
    static constexpr const char* lotter_cancelOpe = "DuanwuFestivalLotterCommand_lotter_cancelOpe";
    static constexpr const char* updateUserInfo = "DuanwuFestivalLotterCommand_updateUserInfo";
    static constexpr const char* buyItem = "DuanwuFestivalLotterCommand_buyItem";
    static constexpr const char* lastRank = "DuanwuFestivalLotterCommand_lastRank";
};

}  // namespace me::controller::command::constant
