#pragma once
// The forum announcement's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdBREVForumAnnouncement {
    static constexpr const char* BREVForumAnnouncementCommand = "BREVForumAnnouncementCommand";
    static constexpr const char* BREVForumAnnouncementCommand_show = "BREVForumAnnouncementCommand_show";
    static constexpr const char* BREVForumAnnouncementCommand_hide = "BREVForumAnnouncementCommand_hide";
    static constexpr const char* BREVForumAnnouncementCommand_close = "BREVForumAnnouncementCommand_close";
    static constexpr const char* BREVForumAnnouncementCommand_Goto = "BREVForumAnnouncementCommand_Goto";
};

}  // namespace me::controller::command::constant
