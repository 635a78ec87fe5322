/*
 * Decides from the auction's stage whether the panel may open, takes the server's reply, and shows
 * it one view and one filter at a time. A reply fills all_ and bids_; showView filters one of them
 * into shown_, and the list's render and click handlers look up their index there, so shown_ must
 * be replaced before the list is started again. A one-second timer counts remaining_ down, and
 * tapCard reads the same field to tell whether bids are still taken. Requests and bids leave
 * through runCallbackWith as event names.
 */
#include "me/view/panel/auction/UIPanelOfficialAuction.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/constant/res/ClassConst.h"
#include "me/events/auction/EventOfficialAuction.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/auction/AuctionGoods.h"
#include "me/view/panel/auction/AuctionScreen.h"
#include "me/view/panel/auction/card/UIOfficialAuctionItemCard.h"
#include "me/view/panel/auction/card/UIOfficialBiddingRecordCard.h"
#include "me/view/panel/sneakFight/SneakTaps.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/Tab.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::auction {

using E = me::events::auction::EventOfficialAuction;
using me::model::proxy::AuctionProxy;
using me::model::vo::ConfigText;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::View;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;
using ItemCard = card::UIOfficialAuctionItemCard;
using RecordCard = card::UIOfficialBiddingRecordCard;

namespace {

constexpr const char* kCountdown = "出价倒计时 ";
constexpr const char* kEnded = "出价已结束";

// Read from the params on each call, so a card uses the value in force when it is drawn.
std::int32_t maxHistory() {
    return me::model::proxy::GameProxy::getInstance().params().OfficialAuction_MaxHistoryNum;
}

}  // namespace

std::shared_ptr<UIPanelOfficialAuction> UIPanelOfficialAuction::getInstance() {
    // The lambda runs once, on the first call, and registers both cards before it creates the
    // panel.
    static const auto instance = [] {
        // The list builds its cards through their runtime class names.
        View::registerViewRuntime<ItemCard>(me::constant::res::ClassConst::OfficialAuctionItemCard);
        View::registerViewRuntime<RecordCard>(me::constant::res::ClassConst::OfficialBiddingRecordCard);
        return Component::create<UIPanelOfficialAuction>();
    }();
    return instance;
}

// The handlers capture this as a plain pointer, which holds because getInstance keeps the panel in
// a static.
void UIPanelOfficialAuction::initialize() {
    guanfangpaimaiUI::initialize();
    if (auctionItemList) {
        auctionItemList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int index = Handler::arg<int>(a, 1);
            // The index is a position in shown_, so a cell beyond its end is left as it is.
            if (!cell || index < 0 || static_cast<std::size_t>(index) >= shown_.size()) return;
            const int stage = AuctionProxy::getInstance().getOfficialAuctionCurrentStage();
            const auto& item = *shown_[static_cast<std::size_t>(index)];
            // The cell's own type, not view_, picks the card to fill.
            if (auto c = std::dynamic_pointer_cast<ItemCard>(cell))
                c->fillPanel(item, stage, maxHistory());
            else if (auto r = std::dynamic_pointer_cast<RecordCard>(cell))
                r->fillPanel(item, stage, maxHistory());
        });
        auctionItemList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
            auto* e = Handler::arg<MouseEvent*>(a, 0);
            if (e && e->type() == MouseEvent::CLICK) tapCard(Handler::arg<int>(a, 1));
        });
    }
    if (tabBtn)
        tabBtn->selectHandler = Handler::make([this](const HandlerArgs& a) {
            // Nothing is drawn while quietTab_ is set, nor while view_ is -1, as it is before the
            // first reply and after hiding.
            if (!quietTab_ && view_ >= 0) showView(view_, Handler::arg<int>(a, 0));
        });
}

// A tab with nothing selected (-1) and a missing tab both count as filter 0.
int UIPanelOfficialAuction::filter() const {
    return tabBtn ? std::max(0, tabBtn->selectedIndex()) : 0;
}

// The close event is sent from the popup's callback, not from here, so the panel stays up until
// the popup reports back. It is the same event the close button sends.
void UIPanelOfficialAuction::closeAfter(const char* warning) {
    me::view::panel::alert::useAlert::UIWarnMsgPopup::show(
        warning, [this](const std::string&) { runCallbackWith(E::close_btn, Value::array()); });
}

// The one panel is used again at each opening, so the label and the old countdown are reset before
// anything is decided. The open day is tested before the stage, and the listings are requested
// only when neither test ends in a warning.
void UIPanelOfficialAuction::initPanel() {
    if (timeTXT) timeTXT->setText(std::string(kCountdown) + "00:00:00");
    stopCountdown();
    const auto& proxy = AuctionProxy::getInstance();
    if (!proxy.isOfficialAuctionOpen()) {
        closeAfter(kClosedDay);
        return;
    }
    const int stage = proxy.getOfficialAuctionCurrentStage();
    if (stage == AuctionProxy::StageNotBegun)
        closeAfter(kNotBegun);
    else if (stage == AuctionProxy::StageSettling)
        closeAfter(kSettling);
    else
        runCallbackWith(E::requestMain, Value::array({Value(true)}));
}

void UIPanelOfficialAuction::showAuctionItems(const Value& reply, bool first) {
    const auto& proxy = AuctionProxy::getInstance();
    const int stage = proxy.getOfficialAuctionCurrentStage();
    if (stage == AuctionProxy::StageNotBegun) {
        closeAfter(kClosedDay);
        return;
    }
    if (stage == AuctionProxy::StageSettling) {
        closeAfter(kSettling);
        return;
    }
    // Zeroes remaining_ as well as clearing the timer, so when the end has passed tapCard already
    // finds the bidding over.
    stopCountdown();
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const double now = user ? user->getNowServerTime() : 0;
    const double end = proxy.officialBiddingEnd();
    if (now >= end) {
        if (timeTXT) timeTXT->setText(kEnded);
    } else {
        // Rounded up so the countdown does not end early: with 12.3 seconds left it starts at 13
        // and the thirteenth tick brings it to 0.
        remaining_ = ConfigText::toInt(Value(std::ceil(end - now)));
        App::timer().doLoop(1000, this, &UIPanelOfficialAuction::tick);
    }
    // A reply that is not an object gives empty lists rather than keeping the old ones.
    all_ = reply.isObject() ? AuctionProxy::itemsOf(reply.get("auctionitems")) : std::vector<Item>();
    bids_.clear();
    const Value record = reply.isObject() ? reply.get("bidRecord") : Value();
    // The record holds ids only. Each is compared as text with the listings just read, and an id
    // with no listing is dropped; bids_ shares its listings with all_ and follows the record's
    // order.
    if (record.isArray())
        for (const auto& id : record.asArray()) {
            const std::string key = id.isString() ? id.asString() : id.toString();
            const auto it =
                std::find_if(all_.begin(), all_.end(), [&](const Item& i) { return i->itemid == key; });
            if (it != all_.end()) bids_.push_back(*it);
        }
    initUserAccountInfo();
    // Setting view_ to -1 gets selectView(0) past its test for the same view, so marks, filter and
    // list are redone even if view 0 was on show. Otherwise the view and filter stay: view 1 under
    // filter 2 is drawn again as such.
    if (first || view_ < 0) {
        view_ = -1;
        selectView(0);
    } else {
        showView(view_, filter());
    }
}

void UIPanelOfficialAuction::initUserAccountInfo() {
    AuctionScreen::showYuanbao(yuanbaoTf.get());
}

// Counts before it tests, so going from 1 to 0 writes the ended text and stops the timer; a time
// of zero is not displayed by a tick.
void UIPanelOfficialAuction::tick() {
    --remaining_;
    if (remaining_ <= 0) {
        if (timeTXT) timeTXT->setText(kEnded);
        stopCountdown();
        return;
    }
    if (timeTXT) timeTXT->setText(std::string(kCountdown) + fw::utils::Sutil::turnTimeToStr(remaining_));
}

void UIPanelOfficialAuction::stopCountdown() {
    remaining_ = 0;
    App::timer().clearTimer(this, &UIPanelOfficialAuction::tick);
}

// The view on show and numbers other than 0 and 1 are ignored. The filter is reset with quietTab_
// handed over, and the list is then drawn explicitly with filter 0.
void UIPanelOfficialAuction::selectView(int view) {
    if (view == view_ || (view != 0 && view != 1)) return;
    view_ = view;
    AuctionScreen::markMenus({menu0, menu1}, view);
    AuctionScreen::resetFilter(tabBtn.get(), quietTab_);
    showView(view, 0);
}

// Only moves the tab; drawing is left to the selectHandler set in initialize.
void UIPanelOfficialAuction::selectFilter(int f) {
    if (tabBtn) tabBtn->setSelectedIndex(f);
}

// Builds a new vector, so the source keeps its order and can be filtered again.
std::vector<UIPanelOfficialAuction::Item> UIPanelOfficialAuction::filtered(const std::vector<Item>& source,
                                                                           int f) {
    std::vector<Item> out;
    for (const auto& item : source) {
        const auto goods = AuctionGoods::of(*item);
        if (goods && goods->passes(f)) out.push_back(item);
    }
    AuctionScreen::sortByStartPrice(out);
    return out;
}

void UIPanelOfficialAuction::showView(int view, int f) {
    shown_ = filtered(view == 0 ? all_ : bids_, f);
    if (!auctionItemList) return;
    auctionItemList->deleteAllItem();
    // The layout's card serves view 0; the cells are rebuilt only when the view changes.
    if (view != renderView_) {
        // beforeHide does not reset renderView_, because the list keeps its card type too: after
        // hiding on view 1, the next view 0 has to set ItemCard again.
        renderView_ = view;
        if (view == 0)
            auctionItemList->setItemRender([] { return Component::create<ItemCard>(); });
        else
            auctionItemList->setItemRender([] { return Component::create<RecordCard>(); });
    }
    // The zeros carry no data, only the number of cells: three listings give three zeros, and the
    // render handler reads shown_.
    auctionItemList->startOver(platform::data::ValueArray(shown_.size(), Value(0)));
    auctionItemList->scrollTo(0);
}

// With no list or no cell at the index both casts give null and the answer is false.
bool UIPanelOfficialAuction::cardTappable(int index) const {
    auto cell = auctionItemList ? auctionItemList->getCell(index) : nullptr;
    if (auto c = std::dynamic_pointer_cast<ItemCard>(cell)) return c->tappable();
    if (auto r = std::dynamic_pointer_cast<RecordCard>(cell)) return r->tappable();
    return false;
}

void UIPanelOfficialAuction::tapCard(int index) {
    // The range is tested before the cell is asked. A card that is not tappable ignores the tap
    // silently, while a tappable one after the end brings the warning.
    if (index < 0 || static_cast<std::size_t>(index) >= shown_.size() || !cardTappable(index)) return;
    if (remaining_ <= 0) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kOver);
        return;
    }
    AuctionScreen::openBidDialog(shown_[static_cast<std::size_t>(index)],
                                 [this](const Value& args) { runCallbackWith(E::bidding_btn, args); });
}

// With view_ back at -1 the next reply starts at view 0 even if it is not marked as first. all_
// and bids_ stay until that reply replaces them.
void UIPanelOfficialAuction::beforeHide() {
    stopCountdown();
    view_ = -1;
    AuctionScreen::resetFilter(tabBtn.get(), quietTab_);
    AuctionScreen::emptyList(auctionItemList.get());
    shown_.clear();
    guanfangpaimaiUI::beforeHide();
}

void UIPanelOfficialAuction::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelOfficialAuction::onTap);
}

// Must name the same event, object and method as registListeners for the removal to match.
void UIPanelOfficialAuction::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelOfficialAuction::onTap);
}

// The two menus are handled here; the other buttons only send their event. Any other name does
// nothing.
void UIPanelOfficialAuction::onTap(MouseEvent& e) {
    const std::string name =
        sneakFight::SneakTaps::tappedName(e, this, {"closeBtn", "yuanbaoBtn", "btnRule", "menu0", "menu1"});
    if (name == "closeBtn")
        runCallbackWith(E::close_btn, Value::array());
    else if (name == "yuanbaoBtn")
        runCallbackWith(E::pay_btn, Value::array());
    else if (name == "btnRule")
        runCallbackWith(E::rule_btn, Value::array());
    else if (name == "menu0")
        selectView(0);
    else if (name == "menu1")
        selectView(1);
}

}  // namespace me::view::panel::auction
