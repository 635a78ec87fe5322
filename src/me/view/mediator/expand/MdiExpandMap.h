#pragma once
// The territory-expansion panel's mediator: shows the panel modally on the panel layer, filled
// for the parcel of the show, hides it, and turns its two buttons into the close and fight
// requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::expand {
class UIExpandMap;
}

namespace me::view::mediator::expand {

class MdiExpandMap : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiExpandMap";

    explicit MdiExpandMap(std::shared_ptr<panel::expand::UIExpandMap> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::expand::UIExpandMap> panel_;
};

}  // namespace me::view::mediator::expand
