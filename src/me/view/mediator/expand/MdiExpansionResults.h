#pragma once
// The expansion results panel's mediator: fills the panel with the battle's outcome (at once when
// it is already shown, else at its showing), shows it modally on the panel layer, hides it, and
// turns its return button into the close request.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::expand {
class UIExpansionResults;
}

namespace me::view::mediator::expand {

class MdiExpansionResults : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiExpansionResults";

    explicit MdiExpansionResults(std::shared_ptr<panel::expand::UIExpansionResults> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::expand::UIExpansionResults> panel_;
};

}  // namespace me::view::mediator::expand
