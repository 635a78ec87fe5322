/*
 * Lists the chooser's command name and the types that a handler tells apart by string comparison.
 */
#pragma once
// The fight hub chooser's notification and its types.

namespace me::controller::command::fight {

struct ConstCmdFightType {
    static constexpr const char* FightTypeCommand = "FightTypeCommand";
    static constexpr const char* FightTypeCommand_show = "FightTypeCommand_show";
    static constexpr const char* FightTypeCommand_hide = "FightTypeCommand_hide";
    static constexpr const char* FightTypeCommand_close = "FightTypeCommand_close";
    // Comparison is case sensitive: a literal "FightTypeCommand_Arenas" would compile and match
    // nothing, which is why the constant should be used.
    static constexpr const char* FightTypeCommand_arenas = "FightTypeCommand_arenas";
    static constexpr const char* FightTypeCommand_match = "FightTypeCommand_match";
    static constexpr const char* FightTypeCommand_rank = "FightTypeCommand_rank";
    static constexpr const char* FightTypeCommand_king = "FightTypeCommand_king";
    static constexpr const char* FightTypeCommand_shengshu = "FightTypeCommand_shengshu";
};

}  // namespace me::controller::command::fight
