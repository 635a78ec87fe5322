#pragma once
// The items-obtained popup's mediator: fills and shows it with the catalog items received, hides it.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::userface {
class UIShowAnyGetItem;
}

namespace me::view::mediator::userface {

class MdiShowAnygetItem : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiShowAnygetItem";

    explicit MdiShowAnygetItem(std::shared_ptr<panel::userface::UIShowAnyGetItem> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    std::shared_ptr<panel::userface::UIShowAnyGetItem> panel_;
};

}  // namespace me::view::mediator::userface
