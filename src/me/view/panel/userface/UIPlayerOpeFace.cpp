/*
 * Builds a row of cards from the player's level and the global parameters, and turns a tap on a
 * card into a named request. drawCard picks the kinds and makes one card for each, and putCard
 * swaps them in for the old row and sizes the bar. A tap comes back through the card's callback to
 * cardCallbackFunction, which passes the request on with runCallbackWith. The row is a snapshot: a
 * level gained while it is up shows only after the next drawCard.
 */
#include "me/view/panel/userface/UIPlayerOpeFace.h"

#include <utility>

#include "App.h"
#include "me/events/userface/EventPlayerOperateFace.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/novice/UINovice.h"
#include "osvan/core/utils/Context.h"

namespace me::view::panel::userface {

using E = me::events::userface::EventPlayerOperateFace;
using me::view::panel::novice::UINovice;
using platform::data::Value;

const std::shared_ptr<UIPlayerOpeFace>& UIPlayerOpeFace::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPlayerOpeFace>();
    return instance;
}

// The order here is the order on screen, from right to left. Six kinds are unconditional, so the
// row has six to nine cards.
std::vector<std::int32_t> UIPlayerOpeFace::kindsFor(std::int32_t level) {
    const auto& p = me::model::proxy::GameProxy::getInstance().params();
    std::vector<std::int32_t> kinds = {4, 1, 11, 2};
    if (level >= p.HomeLand_OpenLevel) kinds.push_back(12);
    if (p.IsVisibleGuild() && level >= p.Guild_Join_LeastLevel) kinds.push_back(10);
    if (level >= p.Auction_Open_PlayerLevel) kinds.push_back(9);
    kinds.push_back(13);
    kinds.push_back(14);
    return kinds;
}

void UIPlayerOpeFace::drawCard() {
    std::vector<std::shared_ptr<UIPlayerOpeCard>> list;
    // The face owns the cards and each card owns its callback, so a shared pointer captured here
    // would form an ownership cycle.
    const std::weak_ptr<UIPlayerOpeFace> weak = getInstance();
    for (const std::int32_t kind : kindsFor(me::model::proxy::UserProxy::getInstance().user()->level))
        list.push_back(UIPlayerOpeCard::getInstance(kind, [weak](std::int32_t type) {
            if (auto face = weak.lock()) face->cardCallbackFunction(type);
        }));
    putCard(std::move(list));
}

// Takes the cards off the display but leaves them in cards_, so cardOf still finds the last row
// after the bar is hidden.
void UIPlayerOpeFace::clearCards() {
    for (const auto& card : cards_)
        card->hide();
    removeChildren();
}

void UIPlayerOpeFace::putCard(std::vector<std::shared_ptr<UIPlayerOpeCard>> cards) {
    // Must run before cards_ is replaced, because it hides the cards of the old list.
    clearCards();
    cards_ = std::move(cards);
    if (cards_.empty()) return;
    const auto n = static_cast<double>(cards_.size());
    // Positions count down from the right: with six cards the first stands at 70 * 5 = 350 and the
    // last at 0, and the bar is 350 + 65 = 415 wide.
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        cards_[i]->show(this);
        if (const auto& view = cards_[i]->cardView())
            view->setX((WidthUnit + Gap) * (n - 1 - static_cast<double>(i)));
    }
    // The bar hugs its cards, so its right anchor puts the first card at the screen's edge.
    setWidth((WidthUnit + Gap) * (n - 1) + WidthUnit);
    // An offset of zero or less leaves the right anchor as it was.
    const int right = osvan::core::utils::Context::getInstance().offset_right();
    if (right > 0) setRight(right);
    resetPosition();
}

void UIPlayerOpeFace::cardCallbackFunction(std::int32_t type) {
    const char* name = nullptr;
    switch (type) {
        case 1:
            name = E::bag_btn;
            break;
        case 2:
            name = E::achieve_Btn;
            break;
        case 3:
            name = E::book_btn;
            break;
        case 4:
            // The tutorial step moves on before the shop request goes out.
            if (UINovice::num == UINovice::buyFarm1) UINovice::continuePlay();
            name = E::shop_btn;
            break;
        case 5:
            name = E::task_btn;
            break;
        case 6:
            name = E::mail_btn;
            break;
        case 7:
            name = E::interact_btn;
            break;
        case 8:
            name = E::strengthen_btn;
            break;
        case 9:
            name = E::paimai_btn;
            break;
        case 10:
            name = E::guild_click;
            break;
        case 11:
            name = E::build_btn;
            break;
        case 12:
            name = E::jiayuan_btn;
            break;
        case 13:
            // Inheritance opens its own panel directly, without a request.
            if (showInheritedPanel)
                showInheritedPanel();
            else
                App::log().info(this, "the inheritance panel is not built yet");
            return;
        case 14:
            name = E::huodong_btn;
            break;
        default:
            return;
    }
    // Kind 13 and unknown kinds have returned by now, so name is set here.
    runCallbackWith(name, Value::array());
}

void UIPlayerOpeFace::beforeHide() {
    clearCards();
}

std::shared_ptr<UIPlayerOpeCard> UIPlayerOpeFace::cardOf(std::int32_t type) const {
    for (const auto& card : cards_)
        if (card->type() == type) return card;
    return nullptr;
}

}  // namespace me::view::panel::userface
