#pragma once
// The hatching complete dialog's mediator: shows it filled for an egg and its hatchery, hides it,
// re-lays it out on a resize, and turns its taps into "EggCompleteCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map {
class UIHatchOverMap;
}

namespace me::view::mediator::map {

class EggCompleteMediator : public MediatorBase {
  public:
    static constexpr const char* NAME = "EggCompleteMediator";

    explicit EggCompleteMediator(std::shared_ptr<panel::map::UIHatchOverMap> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::map::UIHatchOverMap> panel_;
};

}  // namespace me::view::mediator::map
