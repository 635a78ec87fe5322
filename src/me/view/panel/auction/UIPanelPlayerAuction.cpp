/*
 * Keeps three listings lists, one for each tab, and draws the one on show through the goods
 * filter. The reply methods fill all_, bids_ and mine_; draw filters the current one into shown_,
 * and both the cells and the taps use positions in shown_. Menu 0 switches at once, while menus 1
 * and 2 only send a request and the tab changes when its reply comes in. The cards run their own
 * countdowns, so a cell that loses its listing and a panel being hidden must stop them. While tab_
 * is None, a change of filter draws nothing.
 */
#include "me/view/panel/auction/UIPanelPlayerAuction.h"

#include <algorithm>

#include <pugixml.hpp>

#include "me/constant/res/ClassConst.h"
#include "me/events/auction/EventPlayerAuction.h"
#include "me/view/panel/auction/AuctionGoods.h"
#include "me/view/panel/auction/AuctionScreen.h"
#include "me/view/panel/auction/UIPanelPlayerAuctionRecord.h"
#include "me/view/panel/auction/card/UIMyAuctionItemCard.h"
#include "me/view/panel/auction/card/UIPlayerAuctionItemCard.h"
#include "me/view/panel/auction/card/UIPlayerBiddingRecordCard.h"
#include "me/view/panel/sneakFight/SneakTaps.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/Tab.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::auction {

using E = me::events::auction::EventPlayerAuction;
using me::constant::res::ClassConst;
using me::model::proxy::AuctionProxy;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::View;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;
using AllCard = card::UIPlayerAuctionItemCard;
using BidCard = card::UIPlayerBiddingRecordCard;
using MineCard = card::UIMyAuctionItemCard;

namespace {

// The cell template of a tab: a node named "render" whose runtime is the card's registered name.
pugi::xml_node renderNode(int tab) {
    // The documents are static because the returned node is only a handle into its document; with
    // a local one it would dangle. The tab indexes all three arrays unchecked, so it must be 0 to
    // 2, which selectTab ensures.
    static pugi::xml_document docs[3];
    static const char* names[] = {ClassConst::PlayerAuctionItemCard, ClassConst::PlayerBiddingRecordCard,
                                  ClassConst::MySelfAuctionItemCard};
    static const char* nodes[] = {"wanjiawupincard1", "wanjiachujiajilu1", "selfAuctionItemCard1"};
    auto& doc = docs[tab];
    // Each template is built on first use and returned again later. Tab 1, for example, gets the
    // runtime PlayerBiddingRecordCard and the node wanjiachujiajilu1.
    if (!doc.first_child()) {
        auto n = doc.append_child("View");
        n.append_attribute("name") = "render";
        n.append_attribute("runtime") = names[tab];
        n.append_attribute("node") = nodes[tab];
    }
    return doc.first_child();
}

}  // namespace

std::shared_ptr<UIPanelPlayerAuction> UIPanelPlayerAuction::getInstance() {
    // Runs once. The names registered here are the ones renderNode writes into its templates, so
    // they must stay the same on both sides.
    static const auto instance = [] {
        View::registerViewRuntime<AllCard>(ClassConst::PlayerAuctionItemCard);
        View::registerViewRuntime<BidCard>(ClassConst::PlayerBiddingRecordCard);
        View::registerViewRuntime<MineCard>(ClassConst::MySelfAuctionItemCard);
        return Component::create<UIPanelPlayerAuction>();
    }();
    return instance;
}

void UIPanelPlayerAuction::initialize() {
    wanjiapaimaiUI::initialize();
    if (auctionItemList) {
        auctionItemList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            fillCell(Handler::arg<std::shared_ptr<Box>>(a, 0), Handler::arg<int>(a, 1));
        });
        auctionItemList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
            auto* e = Handler::arg<MouseEvent*>(a, 0);
            if (!e || e->type() != MouseEvent::CLICK) return;
            const int index = Handler::arg<int>(a, 1);
            const auto cell = auctionItemList->getCell(index);
            // The search is given the cell, not the panel, so the buttons are looked for on the
            // tapped card. A click elsewhere on the card matches neither name and does nothing.
            const std::string name =
                sneakFight::SneakTaps::tappedName(*e, cell.get(), {"buyBtn", "bidhistory"});
            if (name == "buyBtn")
                tapBuy(index);
            else if (name == "bidhistory")
                tapHistory(index);
        });
    }
    if (tabBtn)
        tabBtn->selectHandler = Handler::make([this](const HandlerArgs&) {
            // The handler's argument is not needed, since draw reads the selected filter itself.
            if (!quietTab_ && tab_ != None) draw();
        });
}

namespace {
// A cast to a type the cell does not have gives null, so other cells and a null cell pass through
// untouched.
void stopCard(const std::shared_ptr<Box>& cell) {
    if (auto c = std::dynamic_pointer_cast<AllCard>(cell)) c->stopCountdown();
    if (auto b = std::dynamic_pointer_cast<BidCard>(cell)) b->stopCountdown();
    if (auto m = std::dynamic_pointer_cast<MineCard>(cell)) m->stopCountdown();
}
}  // namespace

void UIPanelPlayerAuction::fillCell(const std::shared_ptr<Box>& cell, int index) {
    if (!cell) return;
    if (index < 0 || static_cast<std::size_t>(index) >= shown_.size()) {
        // A cell without a listing counts nothing down.
        stopCard(cell);
        return;
    }
    const auto& item = *shown_[static_cast<std::size_t>(index)];
    // The card's type decides, not tab_, so a cell is filled according to what it really is.
    if (auto c = std::dynamic_pointer_cast<AllCard>(cell))
        c->fillPanel(item);
    else if (auto b = std::dynamic_pointer_cast<BidCard>(cell))
        b->fillPanel(item);
    else if (auto m = std::dynamic_pointer_cast<MineCard>(cell))
        m->fillPanel(item);
}

// Never negative: a missing tab, or one with nothing selected, gives 0.
int UIPanelPlayerAuction::filter() const {
    return tabBtn ? std::max(0, tabBtn->selectedIndex()) : 0;
}

// Only asks; the first drawing happens in requestPlayerAuctionItemsCallback.
void UIPanelPlayerAuction::initPanel() {
    runCallbackWith(E::requestMain, Value::array({Value(true)}));
}

// Here the listings sit under "auctionitems", whereas newestFirst takes the reply itself as the
// list.
std::vector<UIPanelPlayerAuction::Item> UIPanelPlayerAuction::byStartPrice(const Value& reply) {
    auto items = AuctionProxy::itemsOf(reply.isObject() ? reply.get("auctionitems") : Value());
    AuctionScreen::sortByStartPrice(items);
    return items;
}

std::vector<UIPanelPlayerAuction::Item> UIPanelPlayerAuction::newestFirst(const Value& reply) {
    auto items = AuctionProxy::itemsOf(reply);
    // Relies on the reply running from oldest to newest: a, b, c becomes c, b, a. No time is
    // compared.
    std::reverse(items.begin(), items.end());
    return items;
}

// Keeps the source's order, because the lists were put in order when their replies came in.
std::vector<UIPanelPlayerAuction::Item> UIPanelPlayerAuction::filtered(const std::vector<Item>& source,
                                                                       int f) {
    std::vector<Item> out;
    for (const auto& item : source)
        if (AuctionGoods::passes(AuctionGoods::playerKindOf(*item), f)) out.push_back(item);
    return out;
}

Value UIPanelPlayerAuction::historyRows(const me::model::vo::auction::AuctionItemModel& item,
                                        const std::string& oid) {
    // One text serves all rows. If the listing's current bidder is someone else, it says outbid;
    // if it is the player and result is empty, it says highest, even on the player's earlier,
    // lower bids; otherwise it is the listing's own result.
    const std::string result = item.currpeopleid != oid ? "被超出"
                               : item.result.empty()    ? "当前最高"
                                                        : item.result;
    Value rows = Value::array();
    for (const auto& bid : item.getMyBiddingRecord(oid)) {
        Value row = Value::object();
        // The keys ts, price and result are the ones UIPanelPlayerAuctionRecord reads when it
        // renders a row.
        row.set("ts", Value(bid.time));
        row.set("price", Value(bid.price));
        row.set("result", Value(result));
        rows.push(std::move(row));
    }
    return rows;
}

void UIPanelPlayerAuction::requestPlayerAuctionItemsCallback(const Value& reply, bool first) {
    initUserAccountInfo();
    all_ = byStartPrice(reply);
    // Clearing tab_ lets selectTab(All) run in full even if All was already on show, with the
    // filter reset.
    if (first || tab_ == None) {
        tab_ = None;
        selectTab(All);
    } else {
        // The reload after a bid draws the tab on show again.
        draw();
    }
}

void UIPanelPlayerAuction::initPlayerBiddingRecordInfo(const Value& reply) {
    initUserAccountInfo();
    // Stored before the tab is chosen, since selectTab draws straight away. If the tab is already
    // on show, a plain draw keeps the player's filter.
    bids_ = newestFirst(reply);
    if (tab_ == MyBids)
        draw();
    else
        selectTab(MyBids);
}

// Works as initPlayerBiddingRecordInfo does, for mine_ and the third tab.
void UIPanelPlayerAuction::initSelfAuctionItem(const Value& reply) {
    initUserAccountInfo();
    mine_ = newestFirst(reply);
    if (tab_ == MyListings)
        draw();
    else
        selectTab(MyListings);
}

void UIPanelPlayerAuction::initUserAccountInfo() {
    AuctionScreen::showYuanbao(yuanbaoTf.get());
}

// Menu 0 draws the all_ already held, without a request. Menus 1 and 2 leave tab_ and the menu
// marks alone until the reply.
void UIPanelPlayerAuction::tapMenu(int menu) {
    if (menu == 0)
        selectTab(All);
    else if (menu == 1)
        runCallbackWith(E::bidRecord_btn, Value::array());
    else if (menu == 2)
        runCallbackWith(E::selfAuctionItem_btn, Value::array());
}

// The tab on show and values outside All to MyListings are ignored. tab_ is set first because draw
// picks its list by it, and the cell template is changed before draw so the new listings get the
// right card.
void UIPanelPlayerAuction::selectTab(int t) {
    if (t == tab_ || t < All || t > MyListings) return;
    tab_ = t;
    AuctionScreen::markMenus({menu0, menu1, menu2}, t);
    if (auctionItemList) auctionItemList->setItemRender(renderNode(t));
    AuctionScreen::resetFilter(tabBtn.get(), quietTab_);
    draw();
}

// The list is redrawn by the tab's selectHandler, not here.
void UIPanelPlayerAuction::selectFilter(int f) {
    if (tabBtn) tabBtn->setSelectedIndex(f);
}

void UIPanelPlayerAuction::draw() {
    const auto& source = tab_ == MyBids ? bids_ : tab_ == MyListings ? mine_ : all_;
    // Updated before the list starts over, because fillCell reads it by index; it is updated even
    // when there is no list.
    shown_ = filtered(source, filter());
    if (!auctionItemList) return;
    auctionItemList->stopTween();
    auctionItemList->deleteAllItem();
    platform::data::ValueArray ids;
    ids.reserve(shown_.size());
    // fillCell does not use these ids, only the position, so ids and shown_ must have the same
    // length and order.
    for (const auto& i : shown_)
        ids.emplace_back(i->itemid);
    auctionItemList->startOver(ids);
    auctionItemList->scrollTo(0);
}

void UIPanelPlayerAuction::tapBuy(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= shown_.size() || !auctionItemList) return;
    const auto cell = auctionItemList->getCell(index);
    bool open = false;
    // The two cards are asked different questions: tappable on the all tab, canBid on the bids
    // tab. A card of the player's own listings matches neither, so open stays false and no dialog
    // appears.
    if (auto c = std::dynamic_pointer_cast<AllCard>(cell)) open = c->tappable();
    if (auto b = std::dynamic_pointer_cast<BidCard>(cell)) open = b->canBid();
    if (!open) return;
    AuctionScreen::openBidDialog(shown_[static_cast<std::size_t>(index)],
                                 [this](const Value& args) { runCallbackWith(E::bidding_btn, args); });
}

void UIPanelPlayerAuction::tapHistory(int index) {
    if (tab_ != MyBids || index < 0 || static_cast<std::size_t>(index) >= shown_.size() || !auctionItemList)
        return;
    auto b = std::dynamic_pointer_cast<BidCard>(auctionItemList->getCell(index));
    // Tests tappable, not canBid as tapBuy does, so the history does not depend on whether a
    // further bid is possible.
    if (!b || !b->tappable()) return;
    UIPanelPlayerAuctionRecord::show(
        historyRows(*shown_[static_cast<std::size_t>(index)], card::playerOpenid()));
}

// With tab_ at None the next listings reply starts on All again. The three source lists are kept;
// only shown_ is emptied.
void UIPanelPlayerAuction::beforeHide() {
    tab_ = None;
    AuctionScreen::resetFilter(tabBtn.get(), quietTab_);
    AuctionScreen::emptyList(auctionItemList.get());
    shown_.clear();
    // The cards' countdowns belong to the cards, so emptying shown_ does not stop them; each cell
    // is told to.
    if (auctionItemList)
        for (const auto& cell : auctionItemList->cells())
            stopCard(cell);
    wanjiapaimaiUI::beforeHide();
}

void UIPanelPlayerAuction::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelPlayerAuction::onTap);
}

// Has to mirror registListeners exactly, or the click handler would stay attached.
void UIPanelPlayerAuction::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPlayerAuction::onTap);
}

// The bid and history buttons are not in this list; the list's mouseHandler takes them.
void UIPanelPlayerAuction::onTap(MouseEvent& e) {
    const std::string name = sneakFight::SneakTaps::tappedName(
        e, this, {"closeBtn", "yuanbaoBtn", "btnRule", "settingItemBtn", "menu0", "menu1", "menu2"});
    if (name == "closeBtn")
        runCallbackWith(E::close_btn, Value::array());
    else if (name == "yuanbaoBtn")
        runCallbackWith(E::pay_btn, Value::array());
    else if (name == "btnRule")
        runCallbackWith(E::rule_btn, Value::array());
    else if (name == "settingItemBtn")
        runCallbackWith(E::settingItem_btn, Value::array());
    else if (name == "menu0")
        tapMenu(0);
    else if (name == "menu1")
        tapMenu(1);
    else if (name == "menu2")
        tapMenu(2);
}

}  // namespace me::view::panel::auction
