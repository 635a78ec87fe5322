#pragma once
// The game announcement's notification and its types; each value equals its constant's name.

namespace me::controller::command::constant {

struct ConstCmdGameAnnouncement {
    static constexpr const char* GameAnnouncementCommand = "GameAnnouncementCommand";
    static constexpr const char* GameAnnouncementCommand_show = "GameAnnouncementCommand_show";
    static constexpr const char* GameAnnouncementCommand_hide = "GameAnnouncementCommand_hide";
    static constexpr const char* GameAnnouncementCommand_close = "GameAnnouncementCommand_close";
    static constexpr const char* GameAnnouncementCommand_Active = "GameAnnouncementCommand_Active";
};

}  // namespace me::controller::command::constant
