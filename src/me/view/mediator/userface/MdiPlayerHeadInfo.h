#pragma once
// The head info face's mediator: shows the face on the face layer with its show-time fill, fills
// it from a player record (at once while shown, else at the next show), redraws the fight power
// and the head picture, and turns the face's callbacks into "UserHeadInfoCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::userface {
class UIPlayerInfoFace;
}

namespace me::view::mediator::userface {

class MdiPlayerHeadInfo : public MediatorBase {
  public:
    static constexpr const char* NAME = "UserHeadInfoMediator";

    explicit MdiPlayerHeadInfo(std::shared_ptr<panel::userface::UIPlayerInfoFace> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::userface::UIPlayerInfoFace> panel_;
};

}  // namespace me::view::mediator::userface
