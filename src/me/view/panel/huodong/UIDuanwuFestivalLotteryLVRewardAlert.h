/*
 * Fits the generic LevelRewardPopup to one activity: a traits struct names the data types and
 * routes the reading of levels, the player's points and the claim to that activity's proxy. The
 * popup class adds only the shared instance and a typed show() to what the base gives it.
 */
#pragma once
// The card flip's level rewards popup: the levels of its points, claimed through 6718.

#include <memory>

#include "me/model/proxy/DuanwuFestivalLotterProxy.h"
#include "me/model/vo/huodong/DuanwuFestivalLotterUserInfo.h"
#include "me/view/panel/huodong/LevelRewardPopup.h"
#include "me/view/ui/huodong/zongzijifenjiangliUI.h"

namespace me::view::panel::huodong {

// Holds no state; its members are types, a constant and static functions, so the template binds to
// them at compile time.
struct DuanwuLevelRewardTraits {
    using UserInfo = me::model::vo::huodong::DuanwuFestivalLotterUserInfo;
    using Ladder = me::model::proxy::DuanwuFestivalLotterProxy::Ladder;
    static constexpr const char* kCreditTail = "，物品已入库，请注意查收！";
    static const auto& levels() {
        return me::model::proxy::DuanwuFestivalLotterProxy::getInstance().levelRewardArr();
    }
    // The points are returned as 64 bits whatever width the field has.
    static std::int64_t count(const UserInfo& u) { return u.duanwuFestivalLotterPoint; }
    static void claim(std::int32_t lv, me::model::proxy::DuanwuFestivalLotterProxy::Callback cb) {
        me::model::proxy::DuanwuFestivalLotterProxy::getInstance().getDuanwuLotterLvReward(lv, std::move(cb));
    }
};

class UIDuanwuFestivalLotteryLVRewardAlert
    : public LevelRewardPopup<me::view::ui::huodong::zongzijifenjiangliUI, DuanwuLevelRewardTraits> {
  public:
    static std::shared_ptr<UIDuanwuFestivalLotteryLVRewardAlert> getInstance();
    static std::shared_ptr<UIDuanwuFestivalLotteryLVRewardAlert> show(
        std::shared_ptr<UserInfo> info, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);
};

}  // namespace me::view::panel::huodong
