#pragma once
// The breeding help: the global parameter Breed_Help as HTML text in a scroll panel that starts at
// the top at every show. On the alert layer, modal; its close button hides it.

#include <memory>

#include "me/view/panel/alert/useAlert/UICloseTip.h"
#include "me/view/ui/peiyuHelpUI.h"

namespace me::view::panel::map {

class UIPeiyuHelpAlert : public me::view::panel::alert::useAlert::UICloseTip<me::view::ui::peiyuHelpUI> {
  public:
    static std::shared_ptr<UIPeiyuHelpAlert> getInstance();
    static std::shared_ptr<UIPeiyuHelpAlert> show();
};

}  // namespace me::view::panel::map
