/*
 * Switches one shared dialog between two rule boxes and reports a tap on its close button to
 * whoever set the callback. It does not hide itself on that tap; the receiver of close_click
 * decides.
 */
#include "me/view/panel/auction/UIPanelAuctionRule.h"

#include "me/events/auction/EventAuctionRule.h"
#include "me/view/panel/sneakFight/SneakTaps.h"
#include "osvan/core/components/Panel.h"

namespace me::view::panel::auction {

using E = me::events::auction::EventAuctionRule;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelAuctionRule> UIPanelAuctionRule::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelAuctionRule>();
    return instance;
}

void UIPanelAuctionRule::initPanel(const std::string& page) {
    // Exact, case-sensitive names: "player" returns here and keeps the box shown last.
    if (page != "Player" && page != "Official") return;
    if (playerInfoBox) playerInfoBox->setVisible(page == "Player");
    if (officialInfoBox) officialInfoBox->setVisible(page == "Official");
}

void UIPanelAuctionRule::registListeners() {
    // One listener on the whole panel serves the taps; onTap sorts out which child was meant.
    addEventListener(MouseEvent::CLICK, this, &UIPanelAuctionRule::onTap);
}

void UIPanelAuctionRule::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelAuctionRule::onTap);
}

void UIPanelAuctionRule::onTap(MouseEvent& e) {
    if (!sneakFight::SneakTaps::tappedName(e, this, {"closeBtn"}).empty())
        runCallbackWith(E::close_click, Value::array());
}

}  // namespace me::view::panel::auction
