#pragma once
// The ladder's rules: static text of its layout, over the ladder screen.

#include <memory>

#include "me/view/ui/zhengbasai/bisaiguizeUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::rank {

class UIRankeRule : public me::view::ui::zhengbasai::bisaiguizeUI {
  public:
    static std::shared_ptr<UIRankeRule> getInstance();

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::fight::rank
