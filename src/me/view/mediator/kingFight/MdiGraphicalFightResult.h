/*
 * Declares the link between the result window and its command: viewComponentCallback carries
 * requests out, handleNotification brings answers in.
 */
#pragma once
// The bracket's mediator: its show with the day reply, its close and replays.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::kingFight {
class UIPanelGraphicalFightResult;
}

namespace me::view::mediator::kingFight {

class MdiGraphicalFightResult : public MediatorBase {
  public:
    // Given to MediatorBase by the constructor and also used as the tag of the debug log lines.
    static constexpr const char* NAME = "GraphicalFightResultPanelMediator";

    explicit MdiGraphicalFightResult(std::shared_ptr<panel::kingFight::UIPanelGraphicalFightResult> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    // Must be non-null: the hide branch dereferences it without a test.
    std::shared_ptr<panel::kingFight::UIPanelGraphicalFightResult> panel_;
};

}  // namespace me::view::mediator::kingFight
