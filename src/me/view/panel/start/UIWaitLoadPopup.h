#pragma once
// The resource wait cover: blocks every touch while a battle or arena background loads;
// transparent unless isVisible is set before the show.

#include <memory>

#include "me/view/ui/waitingUI.h"

namespace me::view::panel::start {

class UIWaitLoadPopup : public me::view::ui::waitingUI {
  public:
    static void setVisible(bool visible) { isVisible_ = visible; }
    static void show(bool ismodal = true, platform::display::DisplayObjectContainer* parent = nullptr);
    static void hide(platform::events::Event* ignored = nullptr);
    static bool shown();
    static double coverAlpha();

  private:
    static std::shared_ptr<UIWaitLoadPopup> instance();
    static inline bool isVisible_ = false;
};

}  // namespace me::view::panel::start
