#pragma once
// The settings window's mediator: fills and shows the window at every show, reloads its head
// after a head change, and turns its taps into "GameSettingCommand" and left-face requests. The
// command removes it at the hide.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map {
class UIPanelGameSetting;
}

namespace me::view::mediator::map {

class MdiGameSetting : public MediatorBase {
  public:
    static constexpr const char* NAME = "GameSettingMediator";

    explicit MdiGameSetting(std::shared_ptr<panel::map::UIPanelGameSetting> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::map::UIPanelGameSetting> panel_;
};

}  // namespace me::view::mediator::map
