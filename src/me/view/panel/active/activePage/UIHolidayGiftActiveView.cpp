/*
 * Lists the packs of the configured holiday activity and reports the id of the one the player
 * buys. init filters the record's packs into packs_ and gives the list one row per pack; the list
 * then calls renderCell with a row index, and a tap on a buy button reaches tapBuy with the same
 * kind of index. packs_ is thus the shared key between drawing and buying. Without a record the
 * page stays bare, and after a purchase init runs again.
 */
#include "me/view/panel/active/activePage/UIHolidayGiftActiveView.h"

#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/HolidayGiftActiveProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/active/activePage/CellChild.h"
#include "me/view/panel/active/activePage/RewardPicture.h"
#include "me/view/panel/active/activePage/UILotteryLinkPage.h"
#include "me/view/panel/active/activePage/UIPackPage.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::active::activePage {

using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::components::NumberClip;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::events::MouseEvent;

std::shared_ptr<UIHolidayGiftActiveView> UIHolidayGiftActiveView::getInstance(Click click) {
    auto page = osvan::core::components::Component::create<UIHolidayGiftActiveView>();
    const auto id = me::model::proxy::GameProxy::getInstance().params().Active_Open_HolidayGiftActiveID;
    page->record_ = me::model::proxy::HolidayGiftActiveProxy::getInstance().getGiftActiveInofById(id);
    if (!page->record_) return page;
    page->click_ = std::move(click);
    // The handler holds a raw pointer, since a shared one stored in the page's own list would keep
    // the page alive through itself. It is set before init, which fills the list.
    if (page->rewardItemList)
        page->rewardItemList->renderHandler = Handler::make([raw = page.get()](const HandlerArgs& a) {
            if (auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0))
                raw->renderCell(*cell, Handler::arg<int>(a, 1));
        });
    page->init();
    return page;
}

void UIHolidayGiftActiveView::init() {
    if (!record_) return;
    title_.build(titleTXT.get(), record_->startTs, record_->endTs, [this] { init(); });
    // A pack the catalog does not know has neither a cost nor a rule: it is left out.
    packs_.clear();
    // Leaving a pack out shifts the later ones: with packs A, B, C and B unknown to the catalog,
    // packs_ is A, C, and row 1 means C. Indexes refer to packs_, not to the record.
    for (const auto& p : record_->GiftContentArr())
        if (me::model::proxy::BuildProxy::getInstance().getGameitemById(p->id)) packs_.push_back(p);
    if (!rewardItemList) return;
    rewardItemList->setArray({});
    platform::data::ValueArray rows;
    // A row carries only its position; the pack itself is looked up in packs_, which must
    // therefore be complete before the rows are set.
    for (std::size_t i = 0; i < packs_.size(); ++i)
        rows.emplace_back(static_cast<double>(i));
    rewardItemList->setStartIndex(0);
    rewardItemList->setArray(rows);
}

void UIHolidayGiftActiveView::renderCell(Box& cell, int index) {
    auto mark = child<platform::display::DisplayObject>(cell, "yigoumaiImg");
    auto button = child<osvan::core::components::ButtonBox>(cell, "buyBtn");
    // Mark and button are hidden first, so a cell drawn earlier for another pack shows neither
    // until the rule below has chosen one.
    if (mark) mark->setVisible(false);
    if (button) button->setVisible(false);
    if (index < 0 || static_cast<std::size_t>(index) >= packs_.size()) return;
    const auto& pack = *packs_[static_cast<std::size_t>(index)];
    if (auto box = child<Box>(cell, "priceBox"))
        if (auto price = child<NumberClip>(*box, "priceTXT")) price->setLabels(std::to_string(pack.price));
    // The shown price comes from the pack, while the amount on the buy button comes from its
    // catalog item.
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(pack.id);
    for (int k = 1; k <= 4; ++k)
        if (auto gift = child<Box>(cell, "giftBox" + std::to_string(k))) gift->setVisible(false);
    if (!item) return;
    if (button)
        if (auto money = child<NumberClip>(*button, "moneyTXT"))
            money->setLabels(std::to_string(item->getKixc()));
    const auto once = OncePerPlayer::of(*item);
    // The mark needs both flags. An unlimited pack, or a limited one not yet bought, gets the
    // button instead, so the two don't appear together.
    if (once.limited && once.bought) {
        if (mark) mark->setVisible(true);
    } else if (button) {
        button->setVisible(true);
    }
    const auto contents = item->getItems();
    // Contents count from 0 and box names from 1, hence k - 1 below. An item with two contents
    // shows giftBox1 and giftBox2 and leaves the other two hidden; a fifth content has no box and
    // is not shown.
    for (std::size_t k = 1; k <= 4 && k <= contents.size(); ++k) {
        auto gift = child<Box>(cell, "giftBox" + std::to_string(k));
        if (!gift) continue;
        gift->setVisible(true);
        const auto& c = *contents[k - 1];
        if (auto thumb = child<Box>(*gift, "thumb")) putPicture(*thumb, rewardPictureOf(c), 55);
        if (auto num = child<NumberClip>(*gift, "numTxT")) num->setLabels(std::to_string(c.count));
        if (auto name = child<Label>(*gift, "nameTXT")) name->setText(c.name);
    }
}

void UIHolidayGiftActiveView::tapBuy(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= packs_.size()) return;
    // The end is checked at the tap itself, because the time can run out while the button is still
    // on screen.
    if (!title_.open()) return warnEnded();
    const auto& pack = *packs_[static_cast<std::size_t>(index)];
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(pack.id);
    if (!item) return;
    const auto once = OncePerPlayer::of(*item);
    // The purchase rule is read afresh from the player's data, so a cell drawn before the purchase
    // does not report the pack a second time.
    if (once.limited && once.bought) return;
    if (click_) click_(pack.id);
}

void UIHolidayGiftActiveView::show(platform::display::DisplayObjectContainer& container) {
    shown_ = true;
    if (rewardItemList)
        rewardItemList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
            auto* e = Handler::arg<MouseEvent*>(a, 0);
            if (!e || e->type() != MouseEvent::CLICK) return;
            // The click may hit a picture or number inside the button, so the walk climbs from the
            // target through its parents until one is named "buyBtn". A click elsewhere in the
            // cell reaches the top and does nothing.
            for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e->target()); d; d = d->parent())
                if (d->name() == "buyBtn") return tapBuy(Handler::arg<int>(a, 1));
        });
    container.addChild(sharedFromThis());
}

void UIHolidayGiftActiveView::hide() {
    // The mouse handler captures this page, so it is dropped when the page leaves the display.
    if (rewardItemList) rewardItemList->mouseHandler = nullptr;
    title_.stop();
    if (auto* p = parent()) p->removeChild(this);
    shown_ = false;
}

}  // namespace me::view::panel::active::activePage
