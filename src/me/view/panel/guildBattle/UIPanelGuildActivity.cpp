/*
 * Turns clicks on the menu's three buttons into callbacks with an empty argument array.
 * registListeners and distroyListeners add and remove the same click handler, so the panel reacts
 * between those two calls.
 */
#include "me/view/panel/guildBattle/UIPanelGuildActivity.h"

#include "me/events/guildBattle/EventGuildActivity.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::guildBattle {

using E = me::events::guildBattle::EventGuildActivity;
using me::view::panel::plantRank::PopupTap;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelGuildActivity> UIPanelGuildActivity::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelGuildActivity>();
    return instance;
}

void UIPanelGuildActivity::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelGuildActivity::onTap);
}

void UIPanelGuildActivity::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelGuildActivity::onTap);
}

void UIPanelGuildActivity::onTap(MouseEvent& e) {
    // The tests form one chain, so a click raises at most one callback, and a click elsewhere
    // raises none.
    if (PopupTap::on(*this, e, "closeBtn"))
        runCallbackWith(E::close_btn, Value::array());
    else if (PopupTap::on(*this, e, "gonghuichoujiang"))
        runCallbackWith(E::lotter_Btn, Value::array());
    else if (PopupTap::on(*this, e, "gonghuizhongzhi"))
        runCallbackWith(E::plant_Btn, Value::array());
}

}  // namespace me::view::panel::guildBattle
