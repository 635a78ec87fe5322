#pragma once
// The honour shop's mediator: shows it filled, hides it, refills it after a purchase, and turns
// its buy and close callbacks into the shop command's types.

#include <memory>
#include <string>
#include <vector>

#include "me/view/mediator/MediatorBase.h"

namespace me::view::panel::fight::rank {
class UIRankHonourShop;
}

namespace me::view::mediator::fight {

class MdiRankHonourShop : public MediatorBase {
  public:
    static constexpr const char* NAME = "RankHonourShopMediator";

    explicit MdiRankHonourShop(std::shared_ptr<panel::fight::rank::UIRankHonourShop> panel);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const platform::mvc::Notification& note) override;
    void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) override;

  private:
    std::shared_ptr<panel::fight::rank::UIRankHonourShop> panel_;
};

}  // namespace me::view::mediator::fight
