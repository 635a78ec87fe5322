#pragma once
// The habitat tip of the menu's description card: its name, gold capacity, pet capacity and
// description. Modal on the panel layer unless a parent is given; its close button hides it.

#include <memory>

#include "me/view/panel/alert/useAlert/UICloseTip.h"
#include "me/view/ui/Tips/qixiditipUI.h"

namespace me::model::vo::map {
class ItemBuild;
}

namespace me::view::panel::alert::useAlert {

class UIPerchInfoAlert : public UICloseTip<me::view::ui::Tips::qixiditipUI> {
  public:
    static std::shared_ptr<UIPerchInfoAlert> show(
        const me::model::vo::map::ItemBuild& record, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);
    static std::shared_ptr<UIPerchInfoAlert> getInstance();
};

}  // namespace me::view::panel::alert::useAlert
