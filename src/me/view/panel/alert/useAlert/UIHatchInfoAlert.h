#pragma once
// The hatchery tip of the menu's description card: its name, egg capacity and description.
// Modal on the panel layer unless a parent is given; its close button hides it.

#include <memory>
#include <string>

#include "me/view/panel/alert/useAlert/UICloseTip.h"
#include "me/view/ui/Tips/fuhuachangtipUI.h"

namespace me::view::panel::alert::useAlert {

class UIHatchInfoAlert : public UICloseTip<me::view::ui::Tips::fuhuachangtipUI> {
  public:
    static std::shared_ptr<UIHatchInfoAlert> show(
        const std::string& name, const std::string& capacity, const std::string& desc, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);
    static std::shared_ptr<UIHatchInfoAlert> getInstance();
};

}  // namespace me::view::panel::alert::useAlert
