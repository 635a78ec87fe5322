#pragma once
// The first confirmation of the account deletion: OK opens the second one over it, cancel hides
// it. It stays open under the second until its own cancel or the logout that follows a deletion.

#include <memory>

#include "me/view/ui/zhuxiaozhanghao/zhuxiaozhanghaoUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

class UIZhuxiaozhanghaoAlert : public me::view::ui::zhuxiaozhanghao::zhuxiaozhanghaoUI {
  public:
    static std::shared_ptr<UIZhuxiaozhanghaoAlert> getInstance();
    // parent none: the alert layer.
    static void show(bool modal = true, platform::display::DisplayObjectContainer* parent = nullptr);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::map
