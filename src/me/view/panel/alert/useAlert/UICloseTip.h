#pragma once
// A tip over a generated layout that shows fully opaque at once and hides on a click of its child
// named "closeBtn"; any other click does nothing.

#include "platform/display/DisplayObject.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::alert::useAlert {

template <class Layout>
class UICloseTip : public Layout {
  public:
    void afterShow() override { this->setAlpha(1); }
    void registListeners() override {
        this->addEventListener(platform::events::MouseEvent::CLICK, this, &UICloseTip::onTap);
    }
    void distroyListeners() override {
        this->removeEventListener(platform::events::MouseEvent::CLICK, this, &UICloseTip::onTap);
    }

  private:
    void onTap(platform::events::MouseEvent& e) {
        auto* target = dynamic_cast<platform::display::DisplayObject*>(e.target());
        if (target && target->name() == "closeBtn") this->hide();
    }
};

}  // namespace me::view::panel::alert::useAlert
