#pragma once
// The league screen's mediator: shows it modally with its opening and the league track, hides it,
// hands it each rival list, and turns its callbacks into the league command's types (home and a
// visit give the island its music back).

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::fight::match {
class UIMatchScene;
}

namespace me::view::mediator::fight {

class MdiMatchScene : public MediatorBase {
  public:
    static constexpr const char* NAME = "MatchSceneMediator";

    explicit MdiMatchScene(std::shared_ptr<panel::fight::match::UIMatchScene> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::fight::match::UIMatchScene> panel_;
};

}  // namespace me::view::mediator::fight
