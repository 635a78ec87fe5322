#pragma once
// One-click collecting of food: every farm of the list whose crop is ripe (state 6) is
// harvested; the farm hands over exactly the food of the reply (0 is 0) and the food and fairy
// fruit of the replies are added to the totals the summary reports. With no farm in the list
// only the warning "没有可收获的农场！" shows.

#include <cstdint>
#include <functional>
#include <memory>

#include "me/view/panel/alert/useAlert/UIAutoCollectAlert.h"

namespace me::view::panel::alert::useAlert {

class UIAutoCollectFarmFoodAlert : public UIAutoCollectAlert {
  public:
    static std::shared_ptr<UIAutoCollectFarmFoodAlert> getInstance();
    // layer none: the alert layer. None when the list is empty and no alert opens.
    static std::shared_ptr<UIAutoCollectFarmFoodAlert> show(
        const Buildings& list, std::function<void()> callback = {}, bool modal = true,
        platform::display::DisplayObjectContainer* layer = nullptr);

    std::int64_t food() const { return food_; }
    std::int64_t fruits() const { return fruits_; }

  protected:
    bool collect(me::model::vo::map::GameMapItem& building) override;
    std::string progressText(std::size_t number) const override;
    std::string summary() const override;
    void resetTotals() override { food_ = fruits_ = 0; }

  private:
    std::int64_t food_ = 0;
    std::int64_t fruits_ = 0;
};

}  // namespace me::view::panel::alert::useAlert
