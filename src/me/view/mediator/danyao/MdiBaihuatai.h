#pragma once
// The flower platforms' mediator: opens and hides the panel (moving the platform guide on from its
// end step), refreshes it after a watering, and turns its callbacks into the command's types.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::danyao {
class UIBaihuatai;
}

namespace me::view::mediator::danyao {

class MdiBaihuatai : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiBaihuatai";

    explicit MdiBaihuatai(std::shared_ptr<panel::danyao::UIBaihuatai> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::danyao::UIBaihuatai> panel_;
};

}  // namespace me::view::mediator::danyao
