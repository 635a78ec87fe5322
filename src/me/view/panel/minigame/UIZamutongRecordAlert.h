#pragma once
// The barrel game's level rewards popup: the levels of its smash count, claimed through 7103.

#include <functional>
#include <memory>

#include "me/model/proxy/MiniProxy.h"
#include "me/model/vo/minigame/MiniGameUserInfo.h"
#include "me/view/panel/huodong/LevelRewardPopup.h"
#include "me/view/ui/tongtongjiangliUI.h"

namespace me::view::panel::minigame {

struct BarrelLevelRewardTraits {
    using UserInfo = me::model::vo::minigame::MiniGameUserInfo;
    using Ladder = me::model::proxy::MiniProxy::Ladder;
    static constexpr const char* kCreditTail = "，已放入您的仓库";
    static const auto& levels() { return me::model::proxy::MiniProxy::getInstance().goldEggLevelArr(); }
    static std::int64_t count(const UserInfo& u) { return u.hammerCount; }
    static void claim(std::int32_t lv, me::model::proxy::MiniProxy::Callback cb) {
        me::model::proxy::MiniProxy::getInstance().getGoldEggReward(lv, std::move(cb));
    }
};

class UIZamutongRecordAlert
    : public huodong::LevelRewardPopup<me::view::ui::tongtongjiangliUI, BarrelLevelRewardTraits> {
  public:
    static std::shared_ptr<UIZamutongRecordAlert> getInstance();
    // The callback is kept for the callers' shape; the popup never calls it.
    static std::shared_ptr<UIZamutongRecordAlert> show(
        std::shared_ptr<UserInfo> info, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr, std::function<void()> callback = {});
};

}  // namespace me::view::panel::minigame
