#pragma once
// The building operation menu's mediator: shows the menu on the face layer, draws it for the
// tapped building (in place when it is already shown), redraws it when the shown building
// changed, hides it, and turns a card tap into the card request of "BuildOpeMenuCommand".

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::userface {
class UIBuildOpeMenuFace;
}

namespace me::view::mediator::userface {

class MdiBuildOpeFace : public MediatorBase {
  public:
    static constexpr const char* NAME = "UserFaceOpeMenuMediator";

    explicit MdiBuildOpeFace(std::shared_ptr<panel::userface::UIBuildOpeMenuFace> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;

  private:
    std::shared_ptr<panel::userface::UIBuildOpeMenuFace> panel_;
};

}  // namespace me::view::mediator::userface
