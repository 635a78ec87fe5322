#pragma once
// The furnace upgrade popup's mediator: fills it with the new building record and hides it; its
// Close becomes the command's hide.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::danyao {
class UIDanLuLeveup;
}

namespace me::view::mediator::danyao {

class MdiDanluLeveup : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiDanluLeveup";

    explicit MdiDanluLeveup(std::shared_ptr<panel::danyao::UIDanLuLeveup> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::danyao::UIDanLuLeveup> panel_;
};

}  // namespace me::view::mediator::danyao
