#pragma once
// The resource face's mediator: shows the face on the face layer with its show-time fill, fills it
// from a player record (at once while shown, else at the next show), redraws the steal counter,
// places the wide-screen boxes after a resize, and turns the face's callbacks into requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::userface {
class UITopRightFace;
}

namespace me::view::mediator::userface {

class MdiTopRightFace : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiTopRightFace";

    explicit MdiTopRightFace(std::shared_ptr<panel::userface::UITopRightFace> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::userface::UITopRightFace> panel_;
};

}  // namespace me::view::mediator::userface
