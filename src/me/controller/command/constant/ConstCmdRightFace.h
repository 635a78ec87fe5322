/*
 * Only compile-time strings, with no state: CmdRightFace names the notification and the others are
 * types sent with it. They are plain pointers, so compare them through a std::string; == between
 * two const char* values compares addresses, not text.
 */
#pragma once
// The right face's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdRightFace {
    static constexpr const char* CmdRightFace = "CmdRightFace";
    static constexpr const char* CmdRightFace_show = "CmdRightFace_show";
    static constexpr const char* CmdRightFace_hide = "CmdRightFace_hide";
    static constexpr const char* CmdRightFace_callBack = "CmdRightFace_callBack";
    static constexpr const char* CmdRightFace_sevenDayGetNum = "CmdRightFace_sevenDayGetNum";
    static constexpr const char* CmdRightFace_firstPayGift = "CmdRightFace_firstPayGift";
    static constexpr const char* CmdRightFace_playerSignIn = "CmdRightFace_playerSignIn";
    static constexpr const char* CmdRightFace_oldPlayerReturn = "CmdRightFace_oldPlayerReturn";
};

}  // namespace me::controller::command::constant
