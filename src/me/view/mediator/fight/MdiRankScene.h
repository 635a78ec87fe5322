#pragma once
// The rank ladder screen's mediator: shows it modally with a refresh and the ladder track, hides
// it, hands it each main reply, and turns its callbacks into the ladder command's types (the
// close button also gives the island its music back).

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::fight::rank {
class UIRankScene;
}

namespace me::view::mediator::fight {

class MdiRankScene : public MediatorBase {
  public:
    static constexpr const char* NAME = "PanelFightRankMediator";

    explicit MdiRankScene(std::shared_ptr<panel::fight::rank::UIRankScene> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::fight::rank::UIRankScene> panel_;
};

}  // namespace me::view::mediator::fight
