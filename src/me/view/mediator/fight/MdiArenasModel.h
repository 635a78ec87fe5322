#pragma once
// The arena island chooser's mediator: shows it modally with the battle music, hides it, and turns
// its home and island taps into the chooser command's types; home brings the island music back.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::fight::arenas {
class UIArenasModel;
}

namespace me::view::mediator::fight {

class MdiArenasModel : public MediatorBase {
  public:
    static constexpr const char* NAME = "FightArenasModelPanelMediator";

    explicit MdiArenasModel(std::shared_ptr<panel::fight::arenas::UIArenasModel> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::fight::arenas::UIArenasModel> panel_;
};

}  // namespace me::view::mediator::fight
