/*
 * Holds the notification name and the action types that CmdAmbrelNovice compares as text, so panel
 * and command agree on one spelling.
 */
#pragma once
// The VIP newcomer gift's notification names: the command's own and its actions.

namespace me::controller::command::task {

struct ConstCmdAmbrelNovice {
    static constexpr const char* AmbrelNoviceCommand = "AmbrelNoviceCommand";
    static constexpr const char* AmbrelNoviceCommand_show = "AmbrelNoviceCommand_show";
    static constexpr const char* AmbrelNoviceCommand_hide = "AmbrelNoviceCommand_hide";
    static constexpr const char* AmbrelNoviceCommand_close = "AmbrelNoviceCommand_close";
    // Runs the same branch as close; both lead to the hide type.
    static constexpr const char* AmbrelNoviceCommand_cancel = "AmbrelNoviceCommand_cancel";
    static constexpr const char* AmbrelNoviceCommand_open = "AmbrelNoviceCommand_open";
    static constexpr const char* AmbrelNoviceCommand_pull = "AmbrelNoviceCommand_pull";
    // Runs the same branch as open, so either one asks PayProxy for the membership page.
    static constexpr const char* AmbrelNoviceCommand_replenish = "AmbrelNoviceCommand_replenish";
};

}  // namespace me::controller::command::task
