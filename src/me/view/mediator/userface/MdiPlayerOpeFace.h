#pragma once
// The operation bar's mediator ("MdiPlayerOperateFace"): shows the bar freshly drawn, makes it
// give way and come back, and turns the cards' callbacks into "PlayerOperateCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::userface {
class UIPlayerOpeFace;
}

namespace me::view::mediator::userface {

class MdiPlayerOpeFace : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiPlayerOperateFace";

    explicit MdiPlayerOpeFace(std::shared_ptr<panel::userface::UIPlayerOpeFace> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    void drawAndShow();

    std::shared_ptr<panel::userface::UIPlayerOpeFace> panel_;
};

}  // namespace me::view::mediator::userface
