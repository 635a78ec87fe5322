#pragma once
// The evolution panel's mediator ("MdiPetEvolveMap"): shows the panel modally, fills it (at once
// or at its next show), plays the success show, gives the button back after a refused call, and
// turns its taps into "ConstCmdPetEvolve" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map {
class UIPetEvolveMap;
}

namespace me::view::mediator::map {

class MdiPetEvolveMap : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiPetEvolveMap";

    explicit MdiPetEvolveMap(std::shared_ptr<panel::map::UIPetEvolveMap> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::map::UIPetEvolveMap> panel_;
};

}  // namespace me::view::mediator::map
