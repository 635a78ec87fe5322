#pragma once
// The flower-platform reward pool's mediator: fills and shows the pool of the platform named by
// the body, hides it, and turns its close into the command's hide.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::danyao {
class UIBaihuataiReward;
}

namespace me::view::mediator::danyao {

class MdiBaihuataiReward : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiBaihuataiReward";

    explicit MdiBaihuataiReward(std::shared_ptr<panel::danyao::UIBaihuataiReward> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::danyao::UIBaihuataiReward> panel_;
};

}  // namespace me::view::mediator::danyao
