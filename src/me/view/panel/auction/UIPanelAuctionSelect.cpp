/*
 * Translates taps on the choice screen into events for its callback, with an empty argument array.
 * It opens no auction and does not hide itself, so both are up to the receiver.
 */
#include "me/view/panel/auction/UIPanelAuctionSelect.h"

#include "me/events/auction/EventAuctionSelect.h"
#include "me/view/panel/sneakFight/SneakTaps.h"

namespace me::view::panel::auction {

using E = me::events::auction::EventAuctionSelect;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelAuctionSelect> UIPanelAuctionSelect::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelAuctionSelect>();
    return instance;
}

void UIPanelAuctionSelect::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelAuctionSelect::onTap);
}

void UIPanelAuctionSelect::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelAuctionSelect::onTap);
}

void UIPanelAuctionSelect::onTap(MouseEvent& e) {
    // These are child names from the layout; renaming one there silences its branch below.
    const std::string name =
        sneakFight::SneakTaps::tappedName(e, this, {"closeBtn", "guanfangpaimai", "wanjiapaimai"});
    // A tap elsewhere matches no branch and sends nothing.
    if (name == "closeBtn")
        runCallbackWith(E::close_click, Value::array());
    else if (name == "guanfangpaimai")
        runCallbackWith(E::official_click, Value::array());
    else if (name == "wanjiapaimai")
        runCallbackWith(E::player_click, Value::array());
}

}  // namespace me::view::panel::auction
