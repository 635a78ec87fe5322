#pragma once
// The forum announcement's mediator: fills and shows the window modally on the panel layer, hides
// it, and turns its callbacks into "BREVForumAnnouncementCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::message {
class UIBREVForumAnnouncement;
}

namespace me::view::mediator::message {

class MdiBREVForumAnnouncement : public MediatorBase {
  public:
    static constexpr const char* NAME = "BREVForumAnnouncementMediator";

    explicit MdiBREVForumAnnouncement(std::shared_ptr<panel::message::UIBREVForumAnnouncement> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::message::UIBREVForumAnnouncement> panel_;
};

}  // namespace me::view::mediator::message
