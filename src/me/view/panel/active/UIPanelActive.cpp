/*
 * Two chained requests lead to one rebuild of the menu: the clock is read once, the open ids
 * become cards, and the first id is selected. Selecting a card drops the hosted page and makes
 * another, whose actions come back through weak callbacks and leave as window events. The selected
 * id ties it together: it filters repeated taps, marks the card and decides whether a success hook
 * refreshes the page. Hiding empties ids, cards and page, then resets the selection, so the next
 * showing starts afresh.
 */
#include "me/view/panel/active/UIPanelActive.h"

#include "App.h"
#include "me/events/active/EventPanelGameActive.h"
#include "me/model/proxy/CumulRechargeActiveProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/HolidayGiftActiveProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/view/panel/active/UIActiveLeftOpeCard.h"
#include "me/view/panel/active/activePage/ActiveTitle.h"
#include "me/view/panel/active/activePage/UICDKActiveView.h"
#include "me/view/panel/active/activePage/UICumulRechargeGiftActiveView.h"
#include "me/view/panel/active/activePage/UIDailyCumulRechargeGiftActiveView.h"
#include "me/view/panel/active/activePage/UIHolidayGiftActiveView.h"
#include "me/view/panel/active/activePage/UILotteryLinkPage.h"
#include "me/view/panel/active/activePage/UIPackPage.h"
#include "me/view/panel/active/activePage/UIfuyuanshiduihuanView.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Panel.h"
#include "osvan/core/components/View.h"

namespace me::view::panel::active {

using E = me::events::active::EventPanelGameActive;
using me::model::proxy::CumulRechargeActiveProxy;
using me::model::proxy::HolidayGiftActiveProxy;
using platform::data::Value;
using platform::events::MouseEvent;
namespace page = activePage;

namespace {
const me::model::vo::GlobalParams& params() {
    return me::model::proxy::GameProxy::getInstance().params();
}

// An empty result keeps known at false, so a caller has to test known before it reads start or
// end, which are then just 0.
struct Window {
    bool known = false;
    std::int64_t start = 0, end = 0;
};

// The time window of a menu id; unknown for the switches (6, 9) and a missing record (1, 10).
Window windowOf(std::int32_t id) {
    const auto& p = params();
    switch (id) {
        case 1:
            if (const auto r = CumulRechargeActiveProxy::getInstance().CurrOpenRechargeGiftInfo())
                return {true, r->activeStartTs, r->activeEndTs};
            return {};
        case 10:
            if (const auto h = HolidayGiftActiveProxy::getInstance().getGiftActiveInofById(
                    p.Active_Open_HolidayGiftActiveID))
                return {true, h->startTs, h->endTs};
            return {};
        case 15:
            return {true, p.ExchangeCash_Start_TS, p.ExchangeCash_End_TS};
        case 11:
            return {true, p.Active_ZhuanPan_Start_TS, p.Active_ZhuanPan_End_TS};
        case 8:
            return {true, p.Active_ZaMuTong_Start_TS, p.Active_ZaMuTong_EndTS};
        case 2:
            return {true, p.Lotter_startTs, p.Lotter_endTs};
        case 3:
            return {true, p.LotterEGG_startTs, p.LotterEGG_endTs};
        case 4:
            return {true, p.Micropayments_Start_TS, p.Micropayments_End_TS};
        case 5:
            return {true, p.Active_Duanwu_Start_TS, p.Active_Duanwu_EndTS};
        case 7:
            return {true, p.SuperDiscountActive_Start_TS, p.SuperDiscountActive_End_TS};
        default:
            return {};
    }
}
}  // namespace

std::shared_ptr<UIPanelActive> UIPanelActive::getInstance() {
    // The static pointer is made at the first call and holds the window until the program ends;
    // later calls return the same object.
    static const auto instance = osvan::core::components::Component::create<UIPanelActive>();
    return instance;
}

std::vector<std::int32_t> UIPanelActive::openIds(std::int64_t now) {
    // This order is also the priority of the opening page, because fillPanel selects the first id
    // that survives the tests below.
    static constexpr std::int32_t kOrder[] = {9, 1, 15, 11, 8, 2, 3, 4, 5, 7, 10, 6};
    std::vector<std::int32_t> out;
    for (const std::int32_t id : kOrder) {
        bool open = false;
        if (id == 9) {
            open = params().IsOpen_DailyCumulRechargeGiftActive();
        } else if (id == 6) {
            open = params().IsOpen_CDKActive();
        } else {
            const Window w = windowOf(id);
            // Both ends are excluded: a window from 100 to 200 lists its card at 101 and at 199,
            // but not at 100 or 200.
            open = w.known && w.start < now && now < w.end;
        }
        if (open) out.push_back(id);
    }
    return out;
}

int UIPanelActive::stateFrame(std::int32_t id, std::int64_t now) {
    if (id == 6 || id == 9) return -1;
    const Window w = windowOf(id);
    if (!w.known) return -1;
    // Unlike openIds, both ends count as running here: for a window from 100 to 200, 99 gives 0,
    // 100 and 200 give 1, and 201 gives 2.
    return now < w.start ? 0 : now > w.end ? 2 : 1;
}

void UIPanelActive::fillPanel() {
    std::weak_ptr<UIPanelActive> weak = getInstance();
    // The second request goes out from the first one's callback, so the menu is built once, after
    // both have called back. The window may have been hidden meanwhile, hence the isShown test
    // before anything is built.
    CumulRechargeActiveProxy::getInstance().requestRechargeMainInfo([weak] {
        CumulRechargeActiveProxy::getInstance().requestDailyRechargeMainInfo([weak] {
            auto self = weak.lock();
            if (!self || !self->isShown()) return;
            self->buildMenu();
            // 0 is no menu id, so this reset makes the next call go through even when the first
            // card is the one selected before. Without it the early return there would leave the
            // box empty, since buildMenu has just cleared the page. An empty menu passes -1, which
            // selects no card and makes no page.
            self->selected_ = 0;
            self->cardCallbackFunction(self->ids_.empty() ? -1 : self->ids_.front());
            if (self->menuPanel) self->menuPanel->scrollTo(0, 0);
        });
    });
}

void UIPanelActive::buildMenu() {
    // One reading of the clock serves both the list and the state clips, so a card can't be listed
    // by one time and drawn by another.
    const std::int64_t now = page::ActiveTitle::now();
    ids_ = openIds(now);
    clearCards();
    clearPage();
    std::weak_ptr<UIPanelActive> weak = getInstance();
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        auto card = UIActiveLeftOpeCard::getInstance(ids_[i], [weak](std::int32_t id) {
            if (auto self = weak.lock()) self->cardCallbackFunction(id);
        });
        if (auto* clip = card->stateClip()) {
            const int frame = stateFrame(ids_[i], now);
            // The two switch ids give -1 and hide the clip. A windowed card was listed with the
            // same time, strictly inside its window, so it gets frame 1 here.
            clip->setVisible(frame >= 0);
            if (frame >= 0) clip->setIndex(frame);
        }
        // Cards are stacked by their place in the menu, not by id: the third one, i = 2, stands at
        // y = 226.
        card->cardView()->setY(kCardHeight * static_cast<double>(i));
        if (menuPanel) card->show(*menuPanel);
        cards_.push_back(std::move(card));
    }
}

void UIPanelActive::clearCards() {
    // Each card is hidden before its pointer is dropped, while this list still holds it.
    for (auto& c : cards_)
        c->hide();
    cards_.clear();
}

void UIPanelActive::clearPage() {
    // The page is hidden before it is released because hide is where it ends its listeners and
    // countdown; emptying the box then removes whatever else is left in it.
    if (page_) page_->hide();
    page_.reset();
    if (box) box->removeChildren();
}

void UIPanelActive::cardCallbackFunction(std::int32_t id) {
    // A second tap on the selected card stops here, so the page is not rebuilt. The id is stored
    // before the page is made and stays selected even if makePage returns null, which leaves the
    // box empty.
    if (id == selected_) return;
    selected_ = id;
    for (auto& c : cards_)
        c->setSelected(c->type() == id);
    clearPage();
    if (id < 0) return;
    page_ = makePage(id);
    if (page_ && box) page_->show(*box);
}

std::shared_ptr<page::ActivePage> UIPanelActive::makePage(std::int32_t id) {
    // The callbacks given to pages hold the window weakly, and an action raised once it is gone
    // does nothing.
    std::weak_ptr<UIPanelActive> weak = getInstance();
    auto raise = [weak](const char* name, Value args) {
        if (auto self = weak.lock()) self->runCallbackWith(name, args);
    };
    auto buy = [raise](const std::string& itemId) {
        raise(E::BuyActiveGiftItem, Value::array({Value(itemId)}));
    };
    switch (id) {
        case 9:
            return page::UIDailyCumulRechargeGiftActiveView::getInstance(
                [raise](const char* action, const Value& tier) {
                    // The action arrives as a C string; it is wrapped in std::string so that the
                    // text is compared and not the pointer. Other actions are ignored.
                    if (std::string(action) == "getGift")
                        raise(E::getDailyRecharge_Gift, Value::array({tier}));
                });
        case 1:
            // The record can be missing by the time the card is tapped, and then no page is made.
            if (!CumulRechargeActiveProxy::getInstance().CurrOpenRechargeGiftInfo()) return nullptr;
            return page::UICumulRechargeGiftActiveView::getInstance(
                [raise](const char* action, std::int32_t tier) {
                    if (std::string(action) == "getGift")
                        raise(E::getRechargeGift, Value::array({Value(tier)}));
                });
        case 15:
            return page::UIfuyuanshiduihuanView::getInstance(
                [raise](const Value& row) { raise(E::getExchangeFYS, Value::array({row})); });
        case 4:
            return page::UIMicropaymentsView::getInstance(buy);
        case 7:
            return page::UISuperDiscountGiftActiveView::getInstance(buy);
        case 10:
            return page::UIHolidayGiftActiveView::getInstance(buy);
        case 6:
            return page::UICDKActiveView::getInstance(
                [raise](const std::string& code) { raise(E::cdk_btn, Value::array({Value(code)})); });
        default: {
            // These five activities share one kind of page, which differs by id and by the event
            // its button raises. The callback keeps the name pointer without copying the text, so
            // the name has to outlive the page. An id without a name gets no page.
            const char* name = id == 8    ? E::tongtong
                               : id == 2  ? E::choujiang
                               : id == 3  ? E::egg
                               : id == 11 ? E::zhuanpan
                               : id == 5  ? E::duanwuLotter
                                          : nullptr;
            if (!name) return nullptr;
            return page::makeLinkPage(id, [raise, name] { raise(name, Value::array()); });
        }
    }
}

void UIPanelActive::refreshIf(std::int32_t id) {
    // A result that comes after the player changed cards is ignored here; the other page reads its
    // state when it is next built.
    if (page_ && selected_ == id) page_->refreshAfterSuccess();
}

void UIPanelActive::onBuyItemSuccedCallBack() {
    // Three pages buy through the same event and the result carries no id, so each is tried;
    // selected_ matches one of them at most.
    refreshIf(4);
    refreshIf(7);
    refreshIf(10);
}
void UIPanelActive::onGetRechargeGiftSuccedCallBack() {
    refreshIf(1);
}
void UIPanelActive::onGetDailyRechargeGift_SuccedCallBack() {
    refreshIf(9);
}
void UIPanelActive::onDuihuanFYS_SuccedCallBack() {
    refreshIf(15);
}

void UIPanelActive::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelActive::onTap);
}
void UIPanelActive::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelActive::onTap);
}

void UIPanelActive::onTap(MouseEvent& e) {
    // The target may be a child of the button, so the search climbs through the parents and ends
    // at the window itself.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "btnClose") return runCallbackWith(E::close, Value::array());
}

void UIPanelActive::beforeHide() {
    ids_.clear();
    clearCards();
    clearPage();
}

void UIPanelActive::afterHide() {
    // The selection goes back to the value that matches no card, as fillPanel also sets it before
    // selecting.
    selected_ = 0;
}

}  // namespace me::view::panel::active
