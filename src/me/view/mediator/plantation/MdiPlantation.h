#pragma once
// The herb garden's mediator ("MdiPlantation"): fills the garden panel for the building of the
// show and shows it modally on the panel layer, refills it after each call, gives a plot back
// after a call that did not go through, hides it, and turns its callbacks into "CmdPlantation"
// requests with the callback's arguments.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::plantation {
class UIPlantation;
}

namespace me::view::mediator::plantation {

class MdiPlantation : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiPlantation";

    explicit MdiPlantation(std::shared_ptr<panel::plantation::UIPlantation> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::plantation::UIPlantation> panel_;
};

}  // namespace me::view::mediator::plantation
