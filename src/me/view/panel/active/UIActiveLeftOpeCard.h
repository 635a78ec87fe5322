#pragma once
// One menu card of the activity centre: the card view of its menu id (layouts of
// "huodong/activeMenu"), whose click reports the id. Made anew for every menu build.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/events/MouseEvent.h"

namespace osvan::core::components {
class Clip;
class View;
}  // namespace osvan::core::components
namespace platform::display {
class DisplayObjectContainer;
}

namespace me::view::panel::active {

class UIActiveLeftOpeCard {
  public:
    using Click = std::function<void(std::int32_t)>;
    static std::shared_ptr<UIActiveLeftOpeCard> getInstance(std::int32_t type, Click click);
    ~UIActiveLeftOpeCard();

    std::int32_t type() const { return type_; }
    const std::shared_ptr<osvan::core::components::View>& cardView() const { return view_; }
    // The card's state clip; null for an id without one.
    osvan::core::components::Clip* stateClip() const;
    void setSelected(bool selected);
    bool selected() const;

    void show(platform::display::DisplayObjectContainer& container);
    void hide();
    void tap();

  private:
    void onTap(platform::events::MouseEvent&) { tap(); }

    std::int32_t type_ = 0;
    Click click_;
    std::shared_ptr<osvan::core::components::View> view_;
    bool shown_ = false;
};

}  // namespace me::view::panel::active
