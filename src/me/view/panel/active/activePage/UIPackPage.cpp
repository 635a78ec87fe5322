/*
 * Drives two pages that each sell a single pack, and holds the purchase rules that decide what a
 * pack shows. Each getInstance takes the first configured item id and calls the shared init, which
 * builds the title, sets price, cost, button and mark through buyState, then hands the catalog
 * item to the page's own fillContents. The derived pages supply the time window, the price
 * parameter and the way contents are drawn. buyState relies on the title being built, since it
 * asks whether the event is open.
 */
#include "me/view/panel/active/activePage/UIPackPage.h"

#include "URI.h"
#include "fw/utils/Sutil.h"
#include "me/constant/ItemIdConst.h"
#include "me/controller/command/active/CmdPanelActive.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/TaskProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/active/activePage/UILotteryLinkPage.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::active::activePage {

using me::constant::ItemIdConst;
using me::model::vo::map::MapItem;
using me::model::vo::map::Model_Gameitem;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;

namespace {
const me::model::vo::GlobalParams& params() {
    return me::model::proxy::GameProxy::getInstance().params();
}

// Puts the picture in the holder: centred both ways at a size, or at a scale centred across and
// standing on the holder's bottom.
void place(Box& holder, const std::string& url, double size, bool bottom, double scale = 1) {
    // The holder is emptied even when there is no picture to put in, so an old picture does not
    // stay beside a new name.
    holder.removeAllChild();
    if (url.empty()) return;
    auto picture = Component::create<Image>(url);
    picture->setMouseEnabled(false);
    double w = size, h = size;
    // A positive size makes the picture a square of that size; 0 selects the scale instead. In a
    // holder 100 wide and 80 high, size 50 gives x = (100 - 50) / 2 = 25 and y = 15 when centred,
    // or y = 80 - 50 = 30 when standing on the bottom.
    if (size > 0) {
        picture->setWidth(size);
        picture->setHeight(size);
    } else {
        picture->setScaleX(scale);
        picture->setScaleY(scale);
        w = picture->width() * scale;
        h = picture->height() * scale;
    }
    picture->setX((holder.width() - w) / 2);
    picture->setY(bottom ? holder.height() - h : (holder.height() - h) / 2);
    holder.addChild(picture);
}
}  // namespace

// An item is limited when its extra properties name an activity id, and bought when the player's
// active list holds that id. With no player loaded, a limited item counts as not bought.
OncePerPlayer OncePerPlayer::of(const Model_Gameitem& item) {
    using Cmd = me::controller::command::active::CmdPanelActive;
    const std::string id = Cmd::activeIdOf(item.extraProperties());
    if (id.empty()) return {};
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    return {true, user && Cmd::holds(user->activeList, id)};
}

// Turns the open flag and the item into what the page shows. A closed event or a missing item
// returns the default state before the player's data is looked at; otherwise exactly one of mark
// and buy button is shown, and a shown button is also enabled.
PackState PackState::of(bool open, const Model_Gameitem* item) {
    PackState s;
    if (!open || !item) return s;
    s.money = item->getKixc();
    const auto once = OncePerPlayer::of(*item);
    s.boughtShown = once.limited && once.bought;
    s.buyShown = !s.boughtShown;
    s.buyEnabled = s.buyShown;
    return s;
}

// 0 stands for an unset price and shows as "120"; any other value is shown as it is, so 99 gives
// "99".
std::string shownPrice(std::int32_t param) {
    return std::to_string(param == 0 ? 120 : param);
}

template <class Layout>
void PackPageBase<Layout>::warn() {
    warnEnded();
}

// The title comes first because buyState asks it whether the event is open. As the title's
// callback, init also refreshes button and mark when the title calls back.
template <class Layout>
void PackPageBase<Layout>::init() {
    title_.build(this->titleTXT.get(), start(), end(), [this] { init(); });
    buyState();
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(packId_);
    // The local item keeps the catalog entry alive during the call; the raw pointer is for use
    // within fillContents, which stores the contents and not the item.
    fillContents(packId_.empty() ? nullptr : item.get());
}

template <class Layout>
void PackPageBase<Layout>::buyState() {
    // The shown price depends only on the parameter, so it is set even when no pack is configured
    // or the catalog lacks it.
    if (this->priceTXT) this->priceTXT->setLabels(shownPrice(priceParam()));
    const auto item =
        packId_.empty() ? nullptr : me::model::proxy::BuildProxy::getInstance().getGameitemById(packId_);
    const PackState s = PackState::of(title_.open(), item.get());
    if (this->moneyTXT && item) this->moneyTXT->setLabels(std::to_string(s.money));
    if (this->buyBtn) {
        this->buyBtn->setVisible(s.buyShown);
        this->buyBtn->setDisabled(!s.buyEnabled);
    }
    if (this->yigoumaiImg) this->yigoumaiImg->setVisible(s.boughtShown);
}

// The template bodies live in this .cpp, so each layout needs its explicit instantiation here; a
// page on a further layout would fail to link without one.
template class PackPageBase<me::view::ui::huodong::activePage::xiaoefufeihuodongUI>;
template class PackPageBase<me::view::ui::huodong::activePage::shihuilibaotemaiUI>;

// ---- micro-payment pack

std::shared_ptr<UIMicropaymentsView> UIMicropaymentsView::getInstance(Click click) {
    auto page = Component::create<UIMicropaymentsView>();
    page->click_ = std::move(click);
    const auto& ids = me::model::proxy::TaskProxy::getInstance().CheapActivItemIdArr();
    // Just the first configured id is sold. With none, packId_ stays empty and the page goes on
    // without an item.
    page->packId_ = ids.empty() ? std::string() : ids.front();
    if (page->packageList)
        page->packageList->renderHandler = Handler::make([raw = page.get()](const HandlerArgs& a) {
            if (auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0))
                raw->renderCell(*cell, Handler::arg<int>(a, 1));
        });
    page->init();
    return page;
}

std::int64_t UIMicropaymentsView::start() const {
    return params().Micropayments_Start_TS;
}
std::int64_t UIMicropaymentsView::end() const {
    return params().Micropayments_End_TS;
}
std::int32_t UIMicropaymentsView::priceParam() const {
    return params().Micropayments_LimitedItem_Price;
}

// The fixed resource ids are tested before the catalog, so they get their own picture and a name
// led by the formatted count.
UIMicropaymentsView::Shown UIMicropaymentsView::shownOf(const MapItem& c) {
    const std::string n = fw::utils::Sutil::getHabitatTipChineseNum(c.count);
    if (c.id == ItemIdConst::Gold) return {n + "金币", URI::picUrl() + "gameitem/80001_bag_1.png", 50};
    if (c.id == ItemIdConst::Food) return {n + "食物", URI::picUrl() + "gameitem/80011_bag_1.png", 50};
    if (c.id == ItemIdConst::Cash) return {n + "钻石", URI::picUrl() + "gameitem/80021_bag_5.png", 50};
    if (c.id == ItemIdConst::AccelerateBreedStone)
        return {n + "培育石", URI::picUrl() + "stone/45101_cultivate_1.png", 40};
    // Other catalog items show their name alone, without a count.
    if (const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(c.id))
        return {item->name, item->picUrl(), 60};
    // An unknown id still shows its count; the empty picture address makes place stop after
    // clearing the holder, so the size of 0 is not used.
    return {n, {}, 0};
}

void UIMicropaymentsView::fillContents(const Model_Gameitem* item) {
    // The old contents go before anything else, so no exit below leaves contents of an earlier
    // fill behind.
    contents_.clear();
    if (!packageList) return;
    packageList->setArray({});
    if (!item) return;
    contents_ = item->getItems();
    // At least one column is kept, whatever columnsFor returns. contents_ is already set at this
    // point, because renderCell looks each row up there by index.
    packageList->setRepeatX(std::max(1, columnsFor(contents_.size())));
    platform::data::ValueArray rows;
    for (std::size_t i = 0; i < contents_.size(); ++i)
        rows.emplace_back(static_cast<double>(i));
    packageList->setArray(rows);
}

void UIMicropaymentsView::renderCell(Box& cell, int index) {
    auto holder = std::dynamic_pointer_cast<Box>(cell.getChildByName("holder"));
    auto name = std::dynamic_pointer_cast<Label>(cell.getChildByName("txtName"));
    if (holder) holder->removeAllChild();
    if (index < 0 || static_cast<std::size_t>(index) >= contents_.size()) return;
    const Shown s = shownOf(*contents_[static_cast<std::size_t>(index)]);
    if (name) name->setText(s.name);
    if (holder) place(*holder, s.picture, s.size, false);
}

// ---- super-discount pack

std::shared_ptr<UISuperDiscountGiftActiveView> UISuperDiscountGiftActiveView::getInstance(Click click) {
    auto page = Component::create<UISuperDiscountGiftActiveView>();
    page->click_ = std::move(click);
    const auto& ids = me::model::proxy::TaskProxy::getInstance().SuperDiscountActive_ItemIdArr();
    page->packId_ = ids.empty() ? std::string() : ids.front();
    page->init();
    return page;
}

std::int64_t UISuperDiscountGiftActiveView::start() const {
    return params().SuperDiscountActive_Start_TS;
}
std::int64_t UISuperDiscountGiftActiveView::end() const {
    return params().SuperDiscountActive_End_TS;
}
std::int32_t UISuperDiscountGiftActiveView::priceParam() const {
    return params().SuperDiscountActive_OriginalPrice;
}

// The text for resources is just the count, such as "X500" for 500. Resource ids are tested first,
// then the pet type, then the catalog, and the first match decides.
UISuperDiscountGiftActiveView::Shown UISuperDiscountGiftActiveView::shownOf(const MapItem& c) {
    const std::string x = "X" + std::to_string(c.count);
    if (c.id == ItemIdConst::Gold) return {x, URI::picUrl() + "gameitem/80004_bag_4.png", 70};
    if (c.id == ItemIdConst::Food) return {x, URI::picUrl() + "gameitem/80013_bag_3.png", 70};
    if (c.id == ItemIdConst::Cash) return {x, URI::picUrl() + "gameitem/80021_bag_5.png", 70};
    if (c.id == ItemIdConst::AccelerateBreedStone)
        return {x, URI::picUrl() + "stone/45101_cultivate_1.png", 40};
    // A pet is recognised by its type rather than its id, and before the catalog lookup, since its
    // text needs level and star, which the catalog branch does not use.
    if (const auto* pet = dynamic_cast<const me::model::vo::PetVo*>(&c)) {
        // A pet with stars is shown grown: level 10, star 3, name N and count 2 give "10级3星NX2"
        // with the portrait, whose size 0 selects scaling. A pet without stars shows its egg at 70
        // and no level.
        if (pet->currStar > 0)
            return {
                std::to_string(pet->petLvl()) + "级" + std::to_string(pet->currStar) + "星" + pet->name + x,
                pet->fullLengthPortraitPicUrl(), 0};
        return {pet->name + x, pet->eggPicUrl(), 70};
    }
    if (const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(c.id))
        return {item->name, item->picUrl(), 70};
    return {x, {}, 70};
}

void UISuperDiscountGiftActiveView::fillContents(const Model_Gameitem* item) {
    contents_.clear();
    if (!item) return;
    contents_ = item->getItems();
    Box* places[] = {box1.get(), box2.get(), box3.get(), box4.get()};
    // Content k belongs to the box at the same position. A missing box skips its content and does
    // not move the later ones up, and contents beyond the fourth are not drawn.
    for (std::size_t k = 0; k < 4 && k < contents_.size(); ++k) {
        if (!places[k]) continue;
        const Shown s = shownOf(*contents_[k]);
        if (auto name = std::dynamic_pointer_cast<Label>(places[k]->getChildByName("txtName")))
            name->setText(s.name);
        // The 0.5 matters only for entries of size 0, the pet portraits; the others use their own
        // size, and all of them stand on the holder's bottom.
        if (auto holder = std::dynamic_pointer_cast<Box>(places[k]->getChildByName("holder")))
            place(*holder, s.picture, s.size, true, 0.5);
    }
}

}  // namespace me::view::panel::active::activePage
