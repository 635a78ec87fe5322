#pragma once
// The list of all pets' mediator ("PetListPanelMediator"): a callback fills the panel at once
// when it is shown, else when it is next put on screen; shows it modally on the panel layer,
// hides it, and turns its callbacks into requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map {
class UIPetList;
}

namespace me::view::mediator::map {

class MdiPetList : public MediatorBase {
  public:
    static constexpr const char* NAME = "PetListPanelMediator";

    explicit MdiPetList(std::shared_ptr<panel::map::UIPetList> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::map::UIPetList> panel_;
};

}  // namespace me::view::mediator::map
