#pragma once
// The prize viewer's mediator: fills the panel with the row of the show's body and shows it modally
// on the panel layer, hides it, and turns its close into a "PanelActionItemViewCommand" request.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::huodong {
class UIPanelActionItemView;
}

namespace me::view::mediator::huodong {

class MdiActionItemView : public MediatorBase {
  public:
    static constexpr const char* NAME = "PanelActionItemViewMediator";

    explicit MdiActionItemView(std::shared_ptr<panel::huodong::UIPanelActionItemView> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::huodong::UIPanelActionItemView> panel_;
};

}  // namespace me::view::mediator::huodong
