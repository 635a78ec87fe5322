#pragma once
// The quick-breed panel's mediator: fills and shows it for a pair, hides it, and turns its
// callbacks into "QuickBreedCommand" requests.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::map {
class UIQuickBreed;
}

namespace me::view::mediator::map {

class MdiQuickBreed : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiQuickBreed";

    explicit MdiQuickBreed(std::shared_ptr<panel::map::UIQuickBreed> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::map::UIQuickBreed> panel_;
};

}  // namespace me::view::mediator::map
