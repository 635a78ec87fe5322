#pragma once
// The pet book's mediator ("PetBookPanelMediator"): fills and shows the panel modally on the
// panel layer, hides it, refreshes it after a claim, and turns its callbacks into requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map {
class UIPetBook;
}

namespace me::view::mediator::map {

class MdiPetBook : public MediatorBase {
  public:
    static constexpr const char* NAME = "PetBookPanelMediator";

    explicit MdiPetBook(std::shared_ptr<panel::map::UIPetBook> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::map::UIPetBook> panel_;
};

}  // namespace me::view::mediator::map
