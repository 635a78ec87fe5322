#pragma once
// The newcomer seven-day gift's mediator: fills and shows the window modally on the panel layer, hides
// it, and turns its callbacks into "GameAnnouncementCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::huodong {
class UIPanelNewPlayersContinueLoginBouns;
}

namespace me::view::mediator::huodong {

class MdiNewPlayersContinueLoginBouns : public MediatorBase {
  public:
    static constexpr const char* NAME = "NewPlayersContinueLoginBounsMediator";

    explicit MdiNewPlayersContinueLoginBouns(
        std::shared_ptr<panel::huodong::UIPanelNewPlayersContinueLoginBouns> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::huodong::UIPanelNewPlayersContinueLoginBouns> panel_;
};

}  // namespace me::view::mediator::huodong
