#pragma once
// The bag's count dialog: how many of an item to use ("use") or sell ("sell"), from 1 to the
// count held; a step outside those bounds is ignored. The use or sell button hands the count to
// the callback and closes; cancel closes without it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/cangku_useitemUI.h"
#include "osvan/core/components/Image.h"

namespace me::model::vo::map {
class MapItem;
}

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::pack {

class UICangkuUseAndSellAlert : public me::view::ui::cangku_useitemUI {
  public:
    using Callback = std::function<void(std::int32_t)>;

    static std::shared_ptr<UICangkuUseAndSellAlert> getInstance();
    // None, and nothing shown, without an item. Parent none: the alert layer.
    static std::shared_ptr<UICangkuUseAndSellAlert> show(
        const std::string& mode, std::shared_ptr<me::model::vo::map::MapItem> item, Callback callback,
        bool modal = true, platform::display::DisplayObjectContainer* parent = nullptr);

    std::int32_t count() const { return count_; }
    // A button of the dialog by its name (the tap handler's work).
    void press(const std::string& button);

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void fill();
    void setCount(std::int32_t count);
    void onTap(platform::events::MouseEvent& e);

    std::string mode_;
    std::shared_ptr<me::model::vo::map::MapItem> item_;
    Callback callback_;
    std::int32_t count_ = 1, max_ = 1;
    std::shared_ptr<osvan::core::components::Image> picture_;
};

}  // namespace me::view::panel::pack
