#pragma once
// The second confirmation of the account deletion: cancel hides only this one; OK hides it and
// asks the server to unregister the account, whose success logs out through the channel SDK.

#include <memory>

#include "me/view/ui/zhuxiaozhanghao/quedingzhuxiaoUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

class UIQuedingzhuxiaoAlert : public me::view::ui::zhuxiaozhanghao::quedingzhuxiaoUI {
  public:
    static std::shared_ptr<UIQuedingzhuxiaoAlert> getInstance();
    // parent none: the alert layer.
    static void show(bool modal = true, platform::display::DisplayObjectContainer* parent = nullptr);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::map
