#pragma once
// The building contest window's mediator: shows the window modal on the panel layer and fills it,
// hides it, and turns its close button into the hide request.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::active {
class UIjianzhusai;
}

namespace me::view::mediator::active {

class MdiJianzhusai : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiJianzhusai";

    explicit MdiJianzhusai(std::shared_ptr<panel::active::UIjianzhusai> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::active::UIjianzhusai> panel_;
};

}  // namespace me::view::mediator::active
