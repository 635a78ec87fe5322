#pragma once
// The sign-in reward popup: the day's item with its picture, growing in with an elastic ease; a
// touch anywhere hides it and runs the callback. It only shows the reward, which the sign-in
// credited when the server took it.

#include <functional>
#include <memory>

#include "me/view/ui/qiandao/signinRewardUI.h"

namespace me::model::vo::map {
class Model_Gameitem;
}
namespace platform::display {
class DisplayObjectContainer;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::qiandao {

class UIGetSigninReward : public me::view::ui::qiandao::signinRewardUI {
  public:
    using Item = std::shared_ptr<const me::model::vo::map::Model_Gameitem>;
    static constexpr double kStartX = 426, kStartY = 254, kEndX = 385, kEndY = 205, kGrowSeconds = 1;

    static std::shared_ptr<UIGetSigninReward> getInstance();
    // A day without a catalog item shows an empty holder and the name "".
    static std::shared_ptr<UIGetSigninReward> show(
        const Item& item, std::function<void()> callback, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);
    ~UIGetSigninReward() override;

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    std::function<void()> callback_;
};

}  // namespace me::view::panel::qiandao
