#pragma once
// The VIP newcomer gift's mediator: relays the panel's buttons as AmbrelNoviceCommand actions; on
// show fills the panel with the member flag and shows it modally, on hide hides it.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::task {
class UIAmbrelNovice;
}

namespace me::view::mediator::task {

class MdiAmbrelNovice : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiAmbrelNovice";

    explicit MdiAmbrelNovice(std::shared_ptr<panel::task::UIAmbrelNovice> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::task::UIAmbrelNovice> panel_;
};

}  // namespace me::view::mediator::task
