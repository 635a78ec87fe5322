/*
 * Shows shop items in a list and opens the purchase dialog for a tapped one. redraw() stores the
 * items in nowItemArr_ and gives the list plain row numbers, so renderCell() and tapCell() find
 * their item there by index. Purchase counts are read from purchases() at each draw and tap, and
 * refreshList() draws the same rows with the current ones. A purchase and a tap on the close
 * button are reported through runCallbackWith().
 */
#include "me/view/panel/giftshop/ShopItemList.h"

#include <algorithm>

#include "me/constant/ConstPayType.h"
#include "me/events/giftshop/EventLimitShop.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/dialogs/UIRecharPayItemAlert.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/events/UIEvent.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/Event.h"

namespace me::view::panel::giftshop {

using me::constant::ConstPayType;
using me::model::vo::ConfigText;
using osvan::core::components::Box;
using osvan::core::components::Clip;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

// A picture taller than kTallest is scaled to kScaledHeight and placed kBottomGap above the
// holder's lower edge.
constexpr double kTallest = 160, kScaledHeight = 150, kBottomGap = 20;

// The named node anywhere below the box (the cell's parts sit in boxes of their own).
std::shared_ptr<platform::display::DisplayObject> below(const platform::display::DisplayObjectContainer& box,
                                                        const char* name) {
    // A direct child goes first, then each nested container in turn, depth first; with a name used
    // twice the first hit wins.
    if (auto direct = box.getChildByName(name)) return direct;
    for (int i = 0; i < box.numChildren(); ++i)
        if (auto inner =
                std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(box.getChildAt(i)))
            if (auto found = below(*inner, name)) return found;
    return nullptr;
}

template <class T>
std::shared_ptr<T> child(const Box& box, const char* name) {
    // Null when no node has the name, and also when the first one found is of another type: the
    // search doesn't go on.
    return std::dynamic_pointer_cast<T>(below(box, name));
}

void setShown(const std::shared_ptr<Component>& c, bool on) {
    if (c) c->setVisible(on);
}

std::int32_t frameOf(ConstPayType pay) {
    // Types other than Gem and Kixc get frame 2, RMB too, though renderCell() keeps the clips out
    // of sight for RMB.
    return pay == ConstPayType::Gem ? 5 : pay == ConstPayType::Kixc ? 4 : 2;
}

}  // namespace

std::vector<ShopItemList::Item> ShopItemList::itemsOf(const std::vector<std::string>& ids,
                                                      const char* getType) {
    std::vector<Item> out;
    auto& catalog = me::model::proxy::BuildProxy::getInstance();
    for (const auto& id : ids) {
        auto item = catalog.getGameitemById(id);
        // Unknown ids are dropped; a null getType lets every known item through.
        if (!item || (getType && item->getType != getType)) continue;
        out.push_back(std::move(item));
    }
    // Stable, so items with the same showIndex keep the order of ids: a, b, c with 2, 1, 1 come
    // out as b, c, a.
    std::stable_sort(out.begin(), out.end(),
                     [](const Item& a, const Item& b) { return a->showIndex < b->showIndex; });
    return out;
}

std::int32_t ShopItemList::boughtOf(const Value& purchases, const std::string& id) {
    return purchases.isObject() && purchases.has(id) ? ConfigText::toInt(purchases[id]) : 0;
}

std::int32_t ShopItemList::shownPrice(const me::model::vo::map::Model_Gameitem& item) {
    // The price comes from the purchase dialog's own function, so its rule stays in one place.
    return me::view::panel::dialogs::UIRecharPayItemAlert::priceOf(item);
}

std::string ShopItemList::lockText(const me::model::vo::map::Model_Gameitem& item, std::int32_t paid) {
    // An empty text means unlocked: with purchase 100, a paid sum of 60 gives the text and 100
    // gives none.
    if (paid >= item.purchase) return "";
    return "活动期间累积充值" + std::to_string(item.purchase) + "元解锁！";
}

void ShopItemList::initialize() {
    gilfshopUI::initialize();
    if (!listGilft) return;
    listGilft->renderHandler = Handler::make([this](const HandlerArgs& a) {
        if (auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0)) renderCell(*cell, Handler::arg<int>(a, 1));
    });
    listGilft->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        if (e && e->type() == MouseEvent::CLICK) tapCell(Handler::arg<int>(a, 1));
    });
}

void ShopItemList::redraw(std::vector<Item> items) {
    // Stored before setArray(), since drawing the new rows reads from it.
    nowItemArr_ = std::move(items);
    if (!listGilft) return;
    listGilft->stopTween();
    // Emptied and moved to the start first, so the new items begin at the top.
    listGilft->setArray({});
    listGilft->setStartIndex(0);
    platform::data::ValueArray rows;
    for (std::size_t i = 0; i < nowItemArr_.size(); ++i)
        rows.emplace_back(static_cast<double>(i));
    listGilft->setArray(rows);
}

void ShopItemList::refreshList() {
    // The same rows: only their cells are drawn again.
    if (listGilft) listGilft->refresh();
}

void ShopItemList::renderCell(Box& cell, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= nowItemArr_.size()) return;
    const auto& item = *nowItemArr_[static_cast<std::size_t>(index)];
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // An empty lock hides the lock box, so a list without locks and an unlocked item look the
    // same.
    const std::string lock = locks() ? lockText(item, user ? user->giftShopPayNum : 0) : "";
    setShown(child<Box>(cell, "lockBox"), !lock.empty());
    if (auto text = child<Label>(cell, "LockText")) text->setText(lock);

    // A cell can be drawn again after its state changed, so the mark starts hidden and comes back
    // at the end if the limit is reached.
    setShown(child<Image>(cell, "soldImage"), false);
    if (auto holder = child<Box>(cell, "holder")) {
        holder->removeAllChild();
        auto picture = Component::create<Image>(item.picUrl());
        picture->setMouseEnabled(false);
        // Placed again once the picture has loaded: before that its size is 0, and a picture
        // placed by it would hang from the holder's centre over the lines below.
        std::weak_ptr<Image> weakPicture = picture;
        std::weak_ptr<Box> weakHolder = holder;
        const auto place = [weakPicture, weakHolder](platform::events::Event&) {
            auto p = weakPicture.lock();
            auto box = weakHolder.lock();
            if (!p || !box) return;
            const double w = p->width(), h = p->height();
            if (h > kTallest) {
                // The width follows the same scale: a 200 by 300 picture gets 0.5, is drawn 100 by
                // 150 and is centred by that 100.
                const double scale = kScaledHeight / h;
                p->setScaleX(scale);
                p->setScaleY(scale);
                p->setX((box->width() - w * scale) / 2);
                p->setY(box->height() - kBottomGap - kScaledHeight);
            } else {
                p->setX((box->width() - w) / 2);
                p->setY((box->height() - h) / 2);
            }
        };
        picture->addEventListener(osvan::core::events::UIEvent::IMAGE_LOADED, place);
        holder->addChild(picture);
        platform::events::Event now(platform::events::Event::COMPLETE);
        // A picture that already has its size is placed here without waiting for the event.
        place(now);
    }
    if (auto name = child<Label>(cell, "itemName")) name->setText(item.name);

    const ConstPayType pay = item.payType();
    const bool money = pay == ConstPayType::RMB;
    auto infoBox = child<Box>(cell, "infoBox");
    // Searched from infoBox down, so a node of the same name elsewhere in the cell can't be taken.
    auto buyBtn = infoBox ? child<Box>(*infoBox, "buyBtn") : nullptr;
    auto payMc = buyBtn ? child<Clip>(*buyBtn, "payMc") : nullptr;
    auto buyRMB = buyBtn ? child<Label>(*buyBtn, "buyRMB") : nullptr;
    auto moneyTXT = buyBtn ? child<Label>(*buyBtn, "moneyTXT") : nullptr;
    auto zhekouBox = child<Box>(cell, "zhekouBox");
    auto yuanjiaBox = child<Box>(cell, "yuanjiaBox");
    setShown(payMc, !money);
    setShown(buyRMB, money);
    setShown(child<Box>(cell, "rmbTipsBox"), money);
    setShown(child<Box>(cell, "buyNumBox"), !money);
    // RMB items show neither discount nor original price, whatever their discount field says.
    const bool discounted = !money && ConfigText::toInt(item.discount) != 0;
    setShown(zhekouBox, discounted);
    setShown(yuanjiaBox, discounted);
    if (payMc && !money) payMc->setFrame(frameOf(pay));
    if (yuanjiaBox) {
        if (auto mc = child<Clip>(*yuanjiaBox, "yuanjiaMc")) {
            mc->setVisible(true);
            mc->setFrame(frameOf(pay));
        }
        setShown(child<Label>(*yuanjiaBox, "yuanjiaRMB"), false);
        if (auto full = child<Label>(*yuanjiaBox, "yuanjiamoneyTXT"))
            full->setText(std::to_string(item.costPrice()));
    }
    if (moneyTXT) moneyTXT->setText(std::to_string(money ? item.costPrice() : shownPrice(item)));
    if (zhekouBox)
        if (auto rate = child<Label>(*zhekouBox, "zhekouText")) rate->setText(item.disNum + "折");

    const std::int32_t bought = boughtOf(purchases(), item.id);
    if (auto count = child<Label>(cell, "buyNumText"))
        count->setText(std::to_string(bought) + "/" + std::to_string(item.limitedNum));
    // With a limit of 5, "5/5" marks the cell as sold; a limit of 0 is reached from the start.
    if (bought >= item.limitedNum) setShown(child<Image>(cell, "soldImage"), true);
}

void ShopItemList::tapCell(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= nowItemArr_.size()) return;
    // A copy of the entry, so a redraw() that replaces nowItemArr_ doesn't pull it away.
    const Item item = nowItemArr_[static_cast<std::size_t>(index)];
    if (boughtOf(purchases(), item->id) >= item->limitedNum) {
        me::view::panel::alert::useAlert::UIInfoTipAlert::show(kLimitReached);
        return;
    }
    auto dialog = me::view::panel::dialogs::UIRecharPayItemAlert::getInstance();
    dialog->show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    dialog->fillPanel(item, buyType());
    // The dialog stores the callback below, so a shared pointer to the dialog inside it would keep
    // the dialog alive.
    std::weak_ptr<me::view::panel::dialogs::UIRecharPayItemAlert> weakDialog = dialog;
    dialog->setCallback([this, weakDialog](const std::string&, const Item& bought) {
        // Without an item nothing is reported, but the dialog still closes.
        if (bought)
            runCallbackWith(me::events::giftshop::EventLimitShop::cardZhichong_click,
                            Value::array({Value(bought->id)}));
        if (auto d = weakDialog.lock()) d->hide();
    });
}

void ShopItemList::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &ShopItemList::onTap);
}

void ShopItemList::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &ShopItemList::onTap);
}

void ShopItemList::onTap(MouseEvent& e) {
    // The tap may land on a part inside the button, so the walk goes up from the target until
    // closeBtn or this list is met.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "closeBtn")
            return runCallbackWith(me::events::giftshop::EventLimitShop::Close_btn, Value::array());
}

}  // namespace me::view::panel::giftshop
