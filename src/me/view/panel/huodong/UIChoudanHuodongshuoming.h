#pragma once
// The egg lottery's description: the layout's own text in a scroll panel; close hides it.

#include <memory>

#include "me/view/ui/Tips/choudanhuodongshuomingUI.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::huodong {

class UIChoudanHuodongshuoming : public me::view::ui::Tips::choudanhuodongshuomingUI {
  public:
    static std::shared_ptr<UIChoudanHuodongshuoming> getInstance();
    static std::shared_ptr<UIChoudanHuodongshuoming> show();

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::huodong
