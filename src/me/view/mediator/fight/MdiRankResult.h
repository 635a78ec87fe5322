#pragma once
// The ladder result panel's mediator: shows it filled with the result, hides it, and sends its
// return.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::fight::rank {
class UIRankResult;
}

namespace me::view::mediator::fight {

class MdiRankResult : public MediatorBase {
  public:
    static constexpr const char* NAME = "RankResultPanelMediator";

    explicit MdiRankResult(std::shared_ptr<panel::fight::rank::UIRankResult> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::fight::rank::UIRankResult> panel_;
};

}  // namespace me::view::mediator::fight
