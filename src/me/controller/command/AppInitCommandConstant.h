/*
 * Gathers the strings by which AppInitCommand is addressed: its name and the types its execute
 * compares. Senders should use these constants, since a type that matches no branch is dropped
 * there without a log line.
 */
#pragma once
// The command that carries the player from the login screen to the island and back, and its
// action names; each string equals its constant's name.

namespace me::controller::command {

struct AppInitCommandConstant {
    static constexpr const char* NAME = "AppInitCommand";
    static constexpr const char* AppInitCommand_initRequest = "AppInitCommand_initRequest";
    static constexpr const char* AppInitCommand_initResult = "AppInitCommand_initResult";
    // Sent as a notification name with no type, after the scene has been asked for; execute has no
    // branch for it.
    static constexpr const char* AppInitCommand_initResult_tomedia = "AppInitCommand_initResult_tomedia";
    static constexpr const char* AppInitCommand_createUserFace = "AppInitCommand_createUserFace";
    // Serves twice: as the type that arrives and as the name under which the notification is
    // passed on.
    static constexpr const char* AppInitCommand_resize = "AppInitCommand_resize";
    static constexpr const char* AppInitCommand_user_change = "AppInitCommand_user_change";
    static constexpr const char* AppInitCommand_user_lv_up = "AppInitCommand_user_lv_up";
    static constexpr const char* AppInitCommand_CheckUpdateVersionGift =
        "AppInitCommand_CheckUpdateVersionGift";
    static constexpr const char* AppInitCommand_CheckLoginBouns = "AppInitCommand_CheckLoginBouns";
    static constexpr const char* AppInitCommand_NATXLogOut = "AppInitCommand_NATXLogOut";
    static constexpr const char* AppInitCommand_ClearMap_AfterExitAccount =
        "AppInitCommand_ClearMap_AfterExitAccount";
    static constexpr const char* AppInitCommand_NATXLogOutSuccess_callBack =
        "AppInitCommand_NATXLogOutSuccess_callBack";
};

}  // namespace me::controller::command
