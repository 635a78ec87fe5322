#pragma once
// The league result panel's mediator: shows it filled with the result, hides it, and sends its
// return.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::fight::match {
class UIMatchResult;
}

namespace me::view::mediator::fight {

class MdiMatchResult : public MediatorBase {
  public:
    static constexpr const char* NAME = "MatchResultPanelMediator";

    explicit MdiMatchResult(std::shared_ptr<panel::fight::match::UIMatchResult> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::fight::match::UIMatchResult> panel_;
};

}  // namespace me::view::mediator::fight
