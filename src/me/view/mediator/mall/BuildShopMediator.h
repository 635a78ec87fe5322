#pragma once
// The build mall's mediator ("BuildShopMediator"): opens the window on a tab (always with the tab
// strip), closes it, unlocks its cards when a purchase ends, lays it out after a resize, and turns
// its callbacks into "BuildShopPanelCommand" requests (a card click with the entry).

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::mall {
class UIBuildMall;
}

namespace me::view::mediator::mall {

class BuildShopMediator : public MediatorBase {
  public:
    static constexpr const char* NAME = "BuildShopMediator";

    explicit BuildShopMediator(std::shared_ptr<panel::mall::UIBuildMall> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::mall::UIBuildMall> panel_;
};

}  // namespace me::view::mediator::mall
