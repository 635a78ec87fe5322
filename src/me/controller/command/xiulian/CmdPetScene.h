#pragma once
// What the feed panel needs of the pet scene ("CmdPetScene"), until the scene itself is built:
// show opens the feed tab for the pet and its building; "CmdPetScene_weiyang" switches between
// the feed and the grade tab (the grade tab from level 15), the feed panel first sending what it
// has pending; close and hide close the feed panel the same way. A plain body ["<pet index>"]
// names a placed pet of the island (scripts).

#include "platform/mvc/Command.h"

namespace me::controller::command::xiulian {

class CmdPetScene : public platform::mvc::Command {
  public:
    static constexpr const char* kGradeLocked = "神兽品阶系统将在15级开启,您尚未达到哦~";

    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::xiulian
