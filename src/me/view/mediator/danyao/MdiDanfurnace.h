#pragma once
// The elixir furnace's mediator: opens and hides the panel (moving the furnace guide on from its
// end step), hands it the chosen formula and the refine and repair replies, and turns its
// callbacks into the command's types.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::danyao {
class UIDanfurnace;
}

namespace me::view::mediator::danyao {

class MdiDanfurnace : public MediatorBase {
  public:
    static constexpr const char* NAME = "MdiDanfurnace";

    explicit MdiDanfurnace(std::shared_ptr<panel::danyao::UIDanfurnace> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::danyao::UIDanfurnace> panel_;
};

}  // namespace me::view::mediator::danyao
