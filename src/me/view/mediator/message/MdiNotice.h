#pragma once
// The level notice queue's mediator ("NoticePanelMediator"): feeds levels into the queue, moves it
// on, and turns its callbacks into "NoticeCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::message {
class UIPanelNotice;
}

namespace me::view::mediator::message {

class MdiNotice : public MediatorBase {
  public:
    static constexpr const char* NAME = "NoticePanelMediator";

    explicit MdiNotice(std::shared_ptr<panel::message::UIPanelNotice> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::message::UIPanelNotice> panel_;
};

}  // namespace me::view::mediator::message
