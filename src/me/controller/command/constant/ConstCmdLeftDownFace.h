#pragma once
// The left-down face's notification and its types; the visit result's value lacks the "_".

namespace me::controller::command::constant {

struct ConstCmdLeftDownFace {
    static constexpr const char* LeftDownUserFaceCommand = "LeftDownUserFaceCommand";
    static constexpr const char* LeftDownUserFaceCommand_show = "LeftDownUserFaceCommand_show";
    static constexpr const char* LeftDownUserFaceCommand_hide = "LeftDownUserFaceCommand_hide";
    static constexpr const char* LeftDownUserFaceCommand_arenasFight = "LeftDownUserFaceCommand_arenasFight";
    static constexpr const char* LeftDownUserFaceCommand_goHome = "LeftDownUserFaceCommand_goHome";
    static constexpr const char* LeftDownUserFaceCommand_visit_user_result =
        "LeftDownUserFaceCommandvisit_user_result";
};

}  // namespace me::controller::command::constant
