#pragma once
// "UserFaceCommand": the scene and the building menu make the operation bar and the left-down face
// give way while a building is selected, dragged or a pet placed, and bring them back; the body
// passes on unchanged. Other types are ignored. A fresh instance runs each notification.

#include "platform/mvc/Command.h"

namespace me::controller::command::userface {

class CmdUserFace : public platform::mvc::Command {
  public:
    void execute(const platform::mvc::Notification& note) override;
};

}  // namespace me::controller::command::userface
