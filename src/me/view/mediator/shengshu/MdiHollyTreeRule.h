/*
 * Declares the mediator that shares ownership of the rules popup and links its close tap with the
 * show and hide notifications.
 */
#pragma once
// The holy-tree rules popup's mediator ("HollyTreeRulePanelMediator").

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::shengshu {
class UIPanelHollyTreeRule;
}

namespace me::view::mediator::shengshu {

class MdiHollyTreeRule : public MediatorBase {
  public:
    // Static, so the constructor can pass it to the base before any member exists; it also tags
    // the log lines.
    static constexpr const char* NAME = "HollyTreeRulePanelMediator";

    explicit MdiHollyTreeRule(std::shared_ptr<panel::shengshu::UIPanelHollyTreeRule> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    // Dereferenced without a null check when hide arrives, so the constructor must be given a real
    // panel.
    std::shared_ptr<panel::shengshu::UIPanelHollyTreeRule> panel_;
};

}  // namespace me::view::mediator::shengshu
