#pragma once
// The arena gate detail's mediator: fills and shows the detail for a gate, hides it, and turns its
// fight, close and sweep taps into the detail command's types.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::fight::arenas {
class UIArenasDetail;
}

namespace me::view::mediator::fight {

class MdiArenasDetail : public MediatorBase {
  public:
    static constexpr const char* NAME = "ArenasDetailPanelMediator";

    explicit MdiArenasDetail(std::shared_ptr<panel::fight::arenas::UIArenasDetail> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::fight::arenas::UIArenasDetail> panel_;
};

}  // namespace me::view::mediator::fight
