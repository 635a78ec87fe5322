/*
 * Gives senders and receivers one spelling for the bracket's messages: the first constant goes as
 * the notification name, the others as its type.
 */
#pragma once
// The bracket's notification and its types.

namespace me::controller::command::kingFight {

struct ConstCmdGraphicalKingFightResult {
    static constexpr const char* GraphicalKingFightResultCommand = "GraphicalKingFightResultCommand";
    // CmdSuperKingFightMain sends this with the queried day's reply as the one element of a list.
    static constexpr const char* GraphicalKingFightResultCommand_show =
        "GraphicalKingFightResultCommand_show";
    static constexpr const char* GraphicalKingFightResultCommand_hide =
        "GraphicalKingFightResultCommand_hide";
    static constexpr const char* GraphicalKingFightResultCommand_watch =
        "GraphicalKingFightResultCommand_watch";
};

}  // namespace me::controller::command::kingFight
