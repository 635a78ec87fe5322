#pragma once
// The settings window ("GameSettingCommand"): the switches act on the audio player at once, the
// close writes them into "cgmusic.bs" and asks the island to redraw its walking pets only when
// the pets choice changed; logout, rename, head icon and the test build's experience go on from
// here.

#include "platform/mvc/Command.h"

namespace me::controller::command::map {

class CmdGameSetting : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
    // Writes the live settings into the settings file (its other fields as read); true when the
    // file's pets choice differed from the live one.
    static bool saveSettings();
};

}  // namespace me::controller::command::map
