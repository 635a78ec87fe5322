#pragma once
// The right face's mediator ("MdiRightFace"): shows the face with its show-time fill, refills it
// while shown, sets the carnival badge, and turns its taps into requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::userface {
class UIRightFace;
}

namespace me::view::mediator::userface {

class MdiRightFace : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiRightFace";

    explicit MdiRightFace(std::shared_ptr<panel::userface::UIRightFace> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::userface::UIRightFace> panel_;
};

}  // namespace me::view::mediator::userface
