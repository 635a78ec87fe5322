#pragma once
// The stolen food: the amount beside the crop bag; a tap anywhere hides it and runs the function
// given with it. A second show refills the open alert.

#include <functional>
#include <memory>

#include "me/view/ui/qianrudazuozhan/qianrujieguoUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::sneakFight {

class UIStealFoodResultAlert : public me::view::ui::qianrudazuozhan::qianrujieguoUI {
  public:
    static constexpr const char* kBag = "gameitem/80013_bag_3.png";

    static std::shared_ptr<UIStealFoodResultAlert> show(
        const platform::data::Value& amount, std::function<void()> closed = {}, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);
    static std::shared_ptr<UIStealFoodResultAlert> getInstance();

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    std::function<void()> closed_;
};

}  // namespace me::view::panel::sneakFight
