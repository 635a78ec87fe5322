/*
 * Declares a mediator with two-way traffic: notes in through handleNotification, panel callbacks
 * out through viewComponentCallback.
 */
#pragma once
// The ladder rules panel's mediator: shows and hides it and sends its close.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::fight::rank {
// Declared only by name, since a shared_ptr member needs no complete type; the source file
// includes the real header.
class UIRankeRule;
}

namespace me::view::mediator::fight {

class MdiRankRule : public MediatorBase {
  public:
    static constexpr const char* NAME = "RankRulePanelMediator";

    explicit MdiRankRule(std::shared_ptr<panel::fight::rank::UIRankeRule> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::fight::rank::UIRankeRule> panel_;
};

}  // namespace me::view::mediator::fight
