#pragma once
// The egg lottery's mediator: fills and shows the window modally on the panel layer, hides it,
// refreshes its player part, and turns its callbacks into "PanelChouJiang_PetEggCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::huodong {
class UIPanelPetEggChouJiang;
}

namespace me::view::mediator::huodong {

class MdiPanelPetEggChoujiang : public MediatorBase {
  public:
    static constexpr const char* NAME = "PanelPetEggChouJiangMediator";

    explicit MdiPanelPetEggChoujiang(std::shared_ptr<panel::huodong::UIPanelPetEggChouJiang> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::huodong::UIPanelPetEggChouJiang> panel_;
};

}  // namespace me::view::mediator::huodong
