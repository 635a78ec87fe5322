#pragma once
// The kings list's mediator: its two openings, its requests and the entries while it is shown.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::kingFight {
class UIPanelKingFightRecord;
}

namespace me::view::mediator::kingFight {

class MdiKingFightRecord : public MediatorBase {
  public:
    static constexpr const char* NAME = "KingFightRecordPanelMediator";

    explicit MdiKingFightRecord(std::shared_ptr<panel::kingFight::UIPanelKingFightRecord> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::kingFight::UIPanelKingFightRecord> panel_;
};

}  // namespace me::view::mediator::kingFight
