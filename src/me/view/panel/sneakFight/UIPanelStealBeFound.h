#pragma once
// Caught while stealing: the animation of the thief caught plays once, then the panel reports the
// kept steal reply, which starts the guards' battle. Without animation data, or when it does not
// end, a time-out of about three seconds goes on instead, so the panel never stays for good.

#include <memory>

#include "me/view/ui/qianrudazuozhan/qianrubeizhuaUI.h"
#include "platform/data/Value.h"

namespace me::view::panel::sneakFight {

class UIPanelStealBeFound : public me::view::ui::qianrudazuozhan::qianrubeizhuaUI {
  public:
    static constexpr double kTimeoutMs = 3000;
    static constexpr const char* kArmature = "sneakCaught";
    static constexpr const char* kAction = "play";

    static std::shared_ptr<UIPanelStealBeFound> getInstance();

    void initPanel(const platform::data::Value& reply);
    const platform::data::Value& mainInfo() const { return mainInfo_; }

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onComplete(platform::events::Event& e);
    void onTexture(platform::events::Event& e);
    void playAction();
    void finish();

    platform::data::Value mainInfo_;
    bool finished_ = true;
};

}  // namespace me::view::panel::sneakFight
