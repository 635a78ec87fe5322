/*
 * Supplies the shared instance and passes each show on to open() of the LevelRewardPopup base,
 * which does the work.
 */
#include "me/view/panel/huodong/UIDuanwuFestivalLotteryLVRewardAlert.h"

namespace me::view::panel::huodong {

std::shared_ptr<UIDuanwuFestivalLotteryLVRewardAlert> UIDuanwuFestivalLotteryLVRewardAlert::getInstance() {
    static const auto instance =
        osvan::core::components::Component::create<UIDuanwuFestivalLotteryLVRewardAlert>();
    return instance;
}

std::shared_ptr<UIDuanwuFestivalLotteryLVRewardAlert> UIDuanwuFestivalLotteryLVRewardAlert::show(
    std::shared_ptr<UserInfo> info, bool modal, platform::display::DisplayObjectContainer* parent) {
    const auto& popup = getInstance();
    // The caller's pointer is moved on, so info is empty after this line and must not be read
    // here.
    popup->open(std::move(info), modal, parent);
    return popup;
}

}  // namespace me::view::panel::huodong
