#pragma once
// The pet scene's mediator: fills and shows the scene modally on the panel layer, hides it, turns
// its callbacks into the scene's requests, and closes the scene when the feed panel is closed by
// its own button (not by a tab change).

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::xiulian {
class UIPanelPetScene;
}

namespace me::view::mediator::xiulian {

class MdiPetScene : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiPetScene";

    explicit MdiPetScene(std::shared_ptr<panel::xiulian::UIPanelPetScene> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    std::shared_ptr<panel::xiulian::UIPanelPetScene> panel_;
};

}  // namespace me::view::mediator::xiulian
