#pragma once
// The monthly sign-in's mediator: shows the panel modally on the panel layer, filled at each
// show, hides it, redraws it after each reply, and on a sign-in or make-up reply marks the day,
// credits its reward at once and shows it in the reward popup. Turns the panel's callbacks into
// CmdSignIn requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::qiandao {
class UISignIn;
}

namespace me::view::mediator::qiandao {

class MdiSignIn : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiSignIn";

    explicit MdiSignIn(std::shared_ptr<panel::qiandao::UISignIn> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::qiandao::UISignIn> panel_;
};

}  // namespace me::view::mediator::qiandao
