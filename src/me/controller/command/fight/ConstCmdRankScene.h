/*
 * Names the ladder screen's command and the types that choose what the command is asked to do.
 */
#pragma once
// The rank ladder screen's notification and its types.

namespace me::controller::command::fight {

struct ConstCmdRankScene {
    // The text is RankCommand, without Scene, unlike the struct's name; the rules panel and the
    // result panel use RankRuleCommand and RankResultCommand.
    static constexpr const char* RankCommand = "RankCommand";
    static constexpr const char* RankCommand_show = "RankCommand_show";
    static constexpr const char* RankCommand_hide = "RankCommand_hide";
    static constexpr const char* RankCommand_close = "RankCommand_close";
    static constexpr const char* RankCommand_rule = "RankCommand_rule";
    static constexpr const char* RankCommand_fight = "RankCommand_fight";
    static constexpr const char* RankCommand_setfightdragon = "RankCommand_setfightdragon";
    static constexpr const char* RankCommand_update = "RankCommand_update";
    static constexpr const char* RankCommand_fightRecord = "RankCommand_fightRecord";
    static constexpr const char* RankCommand_visit = "RankCommand_visit";
    static constexpr const char* RankCommand_store = "RankCommand_store";
    // IS is in capitals in the value as well, and a comparison with "IsNotOpen" would fail.
    static constexpr const char* RankCommand_ISNotOpen = "RankCommand_ISNotOpen";
};

}  // namespace me::controller::command::fight
