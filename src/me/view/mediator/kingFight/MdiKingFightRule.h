/*
 * Declares a mediator that forwards its panel's callbacks and shows or hides the panel on
 * notification.
 */
#pragma once
// The king tournament rules popup's mediator.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::kingFight {
// A forward declaration is enough for the shared_ptr below; the .cpp includes the full class.
class UIPanelKingFightRule;
}

namespace me::view::mediator::kingFight {

class MdiKingFightRule : public MediatorBase {
  public:
    // Also the tag of this mediator's log lines.
    static constexpr const char* NAME = "KingFightRulePanelMediator";

    explicit MdiKingFightRule(std::shared_ptr<panel::kingFight::UIPanelKingFightRule> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    // Shared ownership keeps the panel alive as long as this mediator.
    std::shared_ptr<panel::kingFight::UIPanelKingFightRule> panel_;
};

}  // namespace me::view::mediator::kingFight
