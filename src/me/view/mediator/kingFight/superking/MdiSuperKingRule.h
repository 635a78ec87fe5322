/*
 * Declares a mediator with one panel, which sends the panel's callbacks out and lets notifications
 * show or hide it.
 */
#pragma once
// The super king rules popup's mediator.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::kingFight::superking {
// Declared by name only, since this header just points to the panel.
class UIPanelSuperKingRule;
}

namespace me::view::mediator::kingFight::superking {

class MdiSuperKingRule : public MediatorBase {
  public:
    // Passed to the base as the mediator's name and used as the log tag.
    static constexpr const char* NAME = "SuperKingFightRuleMediator";

    explicit MdiSuperKingRule(std::shared_ptr<panel::kingFight::superking::UIPanelSuperKingRule> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    // Set once by the constructor; the methods use it without a null check, so a real panel must
    // be passed in.
    std::shared_ptr<panel::kingFight::superking::UIPanelSuperKingRule> panel_;
};

}  // namespace me::view::mediator::kingFight::superking
