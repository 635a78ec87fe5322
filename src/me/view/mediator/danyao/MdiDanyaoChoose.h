#pragma once
// The formula chooser's mediator: shows the chooser (moving the furnace guide on from its third
// step) and hides it; turns the close and a pick into the command's hide and end types.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::danyao {
class UIDanyaoChoose;
}

namespace me::view::mediator::danyao {

class MdiDanyaoChoose : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiDanyaoChoose";

    explicit MdiDanyaoChoose(std::shared_ptr<panel::danyao::UIDanyaoChoose> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::danyao::UIDanyaoChoose> panel_;
};

}  // namespace me::view::mediator::danyao
