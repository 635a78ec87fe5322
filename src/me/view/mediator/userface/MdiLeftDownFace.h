#pragma once
// The left-down face's mediator ("MdiLeftDownFace"): shows and hides the face, sets its button
// from the place after a visit result, and turns its taps into requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::userface {
class UILeftDownFace;
}

namespace me::view::mediator::userface {

class MdiLeftDownFace : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiLeftDownFace";

    explicit MdiLeftDownFace(std::shared_ptr<panel::userface::UILeftDownFace> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::userface::UILeftDownFace> panel_;
};

}  // namespace me::view::mediator::userface
