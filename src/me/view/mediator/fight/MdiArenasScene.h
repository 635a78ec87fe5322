#pragma once
// The arena gate map's mediator: fills and shows the map for an island (or after a fight, for the
// island of the gate), hides it, redraws its stamina, and turns its taps into the map command's
// types.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::fight::arenas {
class UILevelScene;
}

namespace me::view::mediator::fight {

class MdiArenasScene : public MediatorBase {
  public:
    static constexpr const char* NAME = "ArenasSceneMediator";

    explicit MdiArenasScene(std::shared_ptr<panel::fight::arenas::UILevelScene> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;
    void onRegister() override;
    void onRemove() override;

  private:
    std::shared_ptr<panel::fight::arenas::UILevelScene> panel_;
};

}  // namespace me::view::mediator::fight
