/*
 * Keeps one shared popup, built at first use, and opens it with the player's record;
 * LevelRewardPopup does the rest through the traits.
 */
#include "me/view/panel/minigame/UIZamutongRecordAlert.h"

namespace me::view::panel::minigame {

std::shared_ptr<UIZamutongRecordAlert> UIZamutongRecordAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIZamutongRecordAlert>();
    return instance;
}

std::shared_ptr<UIZamutongRecordAlert> UIZamutongRecordAlert::show(
    std::shared_ptr<UserInfo> info, bool modal, platform::display::DisplayObjectContainer* parent,
    std::function<void()>) {
    const auto& popup = getInstance();
    // info came by value, so moving it passes it on without another reference count.
    popup->open(std::move(info), modal, parent);
    return popup;
}

}  // namespace me::view::panel::minigame
