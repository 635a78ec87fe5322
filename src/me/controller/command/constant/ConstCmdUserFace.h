#pragma once
// The notification through which the scene and the building menu make the operation bar and the
// left-down face give way and come back; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdUserFace {
    static constexpr const char* UserFaceCommand = "UserFaceCommand";
    static constexpr const char* UserFaceCommand_show = "UserFaceCommand_show";
    static constexpr const char* UserFaceCommand_hide = "UserFaceCommand_hide";
    static constexpr const char* UserFaceCommand_close = "UserFaceCommand_close";
    static constexpr const char* UserFaceCommand_closeLeftDownFace = "UserFaceCommand_closeLeftDownFace";
    static constexpr const char* UserFaceCommand_showLeftDownFace = "UserFaceCommand_showLeftDownFace";
};

}  // namespace me::controller::command::constant
