/*
 * Turns the player's taps into one sale offer and raises ok_btn with it once the goods check and
 * the commission check have passed. initPanel loads the configured amounts into lists_, resets the
 * controls and opens the gold tab; it has to run for each opening, because beforeHide drops the
 * kind, amount and egg. onTap routes taps to chooseKind, chooseAmount and openEggPicker, which
 * change kind_, amountIndex_ and egg_. pressOk reads that state back together with the steppers,
 * so the marks on screen and the offer sent come from the same fields.
 */
#include "me/view/panel/auction/UIPanelPlayerAuctionSettingItem.h"

#include <cmath>

#include "fw/utils/Sutil.h"
#include "me/constant/ItemIdConst.h"
#include "me/events/auction/EventPlayerAuctionSettingItem.h"
#include "me/events/auction/EventSelectBiddingPet.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/auction/UIPanelSelectBiddingPetEggAlert.h"
#include "me/view/panel/map/CentredPicture.h"
#include "me/view/panel/sneakFight/SneakTaps.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/NumericStepper.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::auction {

using E = me::events::auction::EventPlayerAuctionSettingItem;
using osvan::core::components::Box;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

constexpr double kEggPicture = 96;

void setText(const std::shared_ptr<osvan::core::components::Label>& l, const std::string& t) {
    if (l) l->setText(t);
}

// Shows or hides the child named "select"; a box that is null or has no such child is left alone.
void mark(const std::shared_ptr<Box>& box, bool on) {
    if (!box) return;
    if (auto s = box->getChildByName("select")) s->setVisible(on);
}

std::int32_t commission() {
    return me::model::proxy::GameProxy::getInstance().params().Auction_Commission_Charge;
}

// The stepper's whole value, with the fraction cut off: 12.9 gives 12. commit runs first so that
// the value is read after it. A missing stepper gives 0, which checkGoods refuses as an egg count
// and pressOk raises to 1 as a price.
std::int32_t whole(const std::shared_ptr<osvan::core::components::NumericStepper>& s) {
    if (!s) return 0;
    s->commit();
    return me::model::vo::ConfigText::toInt(platform::data::Value(std::trunc(s->value())));
}

// Keeps the value already in the stepper when it lies in 1..top, so a price of 500 survives a
// reopening, while 0 becomes 1 and 120000 becomes 99999 for kTopPrice.
void bound(const std::shared_ptr<osvan::core::components::NumericStepper>& s, double top) {
    if (!s) return;
    s->setMin(1);
    s->setMax(top);
    s->setValue(std::min(std::max(s->value(), 1.0), top));
}

}  // namespace

std::shared_ptr<UIPanelPlayerAuctionSettingItem> UIPanelPlayerAuctionSettingItem::getInstance() {
    static const auto instance =
        osvan::core::components::Component::create<UIPanelPlayerAuctionSettingItem>();
    return instance;
}

std::vector<std::int64_t> UIPanelPlayerAuctionSettingItem::amountsOf(const std::string& list) {
    std::vector<std::int64_t> out;
    for (const auto& entry : me::model::vo::ConfigText::split(list)) {
        // The cap counts amounts kept, not entries read: entries 100, 0, 500 give 100 and 500, so
        // the second box offers 500 and no gap is left.
        if (out.size() >= kBoxes) break;
        const std::int32_t n = me::model::vo::ConfigText::toInt(entry);
        // A broken or empty entry offers nothing.
        if (n > 0) out.push_back(n);
    }
    return out;
}

std::vector<std::string> UIPanelPlayerAuctionSettingItem::labelsOf(const std::vector<std::int64_t>& amounts) {
    std::vector<std::string> out;
    // Runs over the boxes, not the amounts, so the result has exactly kBoxes labels and chooseKind
    // can index it for each box. Two amounts give two labels and three made from 0.
    for (std::size_t i = 0; i < kBoxes; ++i)
        out.push_back(fw::utils::Sutil::getHabitatTipChineseNum(
            i < amounts.size() ? static_cast<double>(amounts[i]) : 0.0));
    return out;
}

const char* UIPanelPlayerAuctionSettingItem::goodsIdOf(int kind) {
    using me::constant::ItemIdConst;
    return kind == Gold ? ItemIdConst::Gold : kind == Food ? ItemIdConst::Food : ItemIdConst::Cash;
}

std::string UIPanelPlayerAuctionSettingItem::checkGoods(int kind, std::int64_t amount, double held,
                                                        const Egg& egg, std::int32_t count) {
    // For eggs only egg and count matter, and the null test comes first because the next line
    // reads through egg. With 3 held, a count of 3 passes, while 4 or 0 gives kFewEggs.
    if (kind == Eggs) {
        if (!egg) return kNoEgg;
        if (egg->count < count || count < 1) return kFewEggs;
        return {};
    }
    if (amount <= 0) return kNoAmount;
    // Holding exactly the amount is enough: 500 held passes for 500, 499 does not.
    if (held < static_cast<double>(amount)) return kShort;
    return {};
}

void UIPanelPlayerAuctionSettingItem::initialize() {
    shangchuanpaipinUI::initialize();
}

const std::vector<std::int64_t>& UIPanelPlayerAuctionSettingItem::amounts() const {
    static const std::vector<std::int64_t> none;
    // lists_ has slots for Gold, Food and Cash only, so Eggs and NoKind get the empty list, with
    // which chooseAmount refuses every index. The static keeps the returned reference valid.
    return kind_ >= Gold && kind_ <= Cash ? lists_[kind_] : none;
}

void UIPanelPlayerAuctionSettingItem::initPanel() {
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    lists_[Gold] = amountsOf(params.Auction_SetSlefItem_GoldNUm);
    lists_[Food] = amountsOf(params.Auction_SetSlefItem_FoodNUm);
    lists_[Cash] = amountsOf(params.Auction_SetSlefItem_CashNUm);
    egg_.reset();
    if (petHolder) petHolder->removeAllChild();
    setText(petNameTXT, "");
    // The egg count is pinned to 1 until takeEgg widens the range to the number held.
    if (petNum) {
        petNum->setMin(1);
        petNum->setMax(1);
        petNum->setValue(1);
    }
    bound(priceNum, kTopPrice);
    bound(petPriceNum, kTopPrice);
    initUserAccountInfo();
    const std::string cost = std::to_string(commission()) + "元宝";
    setText(CostNumTXT, cost);
    setText(petCostNumTXT, cost);
    // chooseKind returns early for the kind already chosen, so the kind is cleared first to make
    // sure the gold tab is really filled.
    kind_ = NoKind;
    chooseKind(Gold);
}

void UIPanelPlayerAuctionSettingItem::initUserAccountInfo() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    using fw::utils::Sutil;
    setText(goldTf, Sutil::getChineseNum(user ? user->gold() : 0));
    setText(foodTf, Sutil::getChineseNum(user ? user->food() : 0));
    setText(cashTf, Sutil::getChineseNum(user ? user->cash() : 0));
    setText(yuanbaoTf, std::to_string(user ? user->yuanbao : 0));
}

void UIPanelPlayerAuctionSettingItem::markTabs() {
    // The array position is the Kind value, so the order must match the enum; NoKind is -1 and
    // marks no tab.
    const std::shared_ptr<Box> tabs[] = {menu0, menu1, menu2, menu3};
    for (int i = 0; i < 4; ++i)
        mark(tabs[i], i == kind_);
}

void UIPanelPlayerAuctionSettingItem::markAmounts() {
    const std::shared_ptr<Box> boxes[] = {numMenu0, numMenu1, numMenu2, numMenu3, numMenu4};
    for (int i = 0; i < kBoxes; ++i)
        mark(boxes[i], i == amountIndex_);
}

void UIPanelPlayerAuctionSettingItem::chooseKind(int k) {
    // Tapping the current tab changes nothing, so the chosen amount is kept.
    if (k == kind_ || k < Gold || k > Eggs) return;
    kind_ = k;
    markTabs();
    const auto labels = labelsOf(amounts());
    const std::shared_ptr<Box> boxes[] = {numMenu0, numMenu1, numMenu2, numMenu3, numMenu4};
    for (int i = 0; i < kBoxes; ++i)
        if (boxes[i])
            if (auto l = std::dynamic_pointer_cast<osvan::core::components::Label>(
                    boxes[i]->getChildByName("numTXT")))
                l->setText(labels[static_cast<std::size_t>(i)]);
    const bool eggs = k == Eggs;
    if (infoBox) infoBox->setVisible(!eggs);
    if (petBox) petBox->setVisible(eggs);
    // Cleared before chooseAmount(0), which does nothing for an empty list; an index from the
    // previous kind would otherwise remain. The markAmounts call below then also removes old marks
    // for eggs and for kinds without amounts.
    amountIndex_ = -1;
    if (!eggs) chooseAmount(0);
    markAmounts();
}

void UIPanelPlayerAuctionSettingItem::chooseAmount(int index) {
    // A box without an amount is not a choice.
    if (index < 0 || static_cast<std::size_t>(index) >= amounts().size()) return;
    amountIndex_ = index;
    markAmounts();
}

void UIPanelPlayerAuctionSettingItem::openEggPicker() {
    auto picker = UIPanelSelectBiddingPetEggAlert::getInstance();
    picker->show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    picker->fillPanel();
    // Both picker events hide it, but only ok_btn with an egg changes the sale, so closing keeps
    // the egg taken earlier. The lambda holds a raw this, so the panel must outlive the callback;
    // getInstance keeps its instance in a static.
    picker->callback = [this](const std::string& event, const Egg& egg) {
        UIPanelSelectBiddingPetEggAlert::getInstance()->hide();
        if (event == me::events::auction::EventSelectBiddingPet::ok_btn && egg) takeEgg(egg);
    };
}

void UIPanelPlayerAuctionSettingItem::takeEgg(const Egg& egg) {
    egg_ = egg;
    me::view::panel::map::putCentredPicture(petHolder, egg ? egg->eggPicUrl() : std::string(), kEggPicture);
    setText(petNameTXT, egg ? egg->name : std::string());
    if (petNum) {
        petNum->setMin(1);
        // With 7 held the range is 1..7. The top never falls below the minimum of 1; if 0 are
        // held, the stepper still shows 1 and checkGoods refuses it.
        petNum->setMax(std::max<std::int32_t>(1, egg ? egg->count : 1));
        petNum->setValue(1);
    }
}

void UIPanelPlayerAuctionSettingItem::pressOk() {
    if (kind_ == NoKind) return;
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    Value contents = Value::object();
    std::int32_t price = 0;
    std::string warning;
    if (kind_ == Eggs) {
        price = whole(petPriceNum);
        const std::int32_t count = whole(petNum);
        // The egg is only dereferenced after an empty warning, which proves that egg_ is not null.
        warning = checkGoods(kind_, 0, 0, egg_, count);
        if (warning.empty()) {
            contents.set("itemid", Value(egg_->id));
            contents.set("num", Value(count));
        }
    } else {
        price = whole(priceNum);
        const std::int64_t amount =
            amountIndex_ >= 0 && static_cast<std::size_t>(amountIndex_) < amounts().size()
                ? amounts()[static_cast<std::size_t>(amountIndex_)]
                : 0;
        // Without a player record the holding counts as 0, so any positive amount ends in kShort.
        const double held = !user           ? 0
                            : kind_ == Gold ? user->gold()
                            : kind_ == Food ? user->food()
                                            : user->cash();
        // NaN is turned into 0 because a comparison with NaN is false, which would let the balance
        // check in checkGoods pass.
        warning = checkGoods(kind_, amount, std::isnan(held) ? 0 : held, nullptr, 0);
        if (warning.empty()) {
            contents.set("itemid", Value(goodsIdOf(kind_)));
            contents.set("num", Value(static_cast<double>(amount)));
        }
    }
    if (!warning.empty()) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(warning);
        return;
    }
    // The commission is checked only after the goods, so a goods warning comes first; when
    // checkUser returns false, no event is raised.
    if (!me::model::proxy::PayProxy::getInstance().checkUser(0, 0, 0, 0, commission())) return;
    // The listener reads these by position: goods and number, start price of at least 1, kind,
    // then the egg's id or "" for the other kinds.
    runCallbackWith(E::ok_btn, Value::array({contents, Value(std::max(1, price)), Value(kind_),
                                             Value(kind_ == Eggs && egg_ ? egg_->id : std::string())}));
}

// The instance is shared and lives on after hiding, so the choices are dropped here. With NoKind
// set, pressOk returns at once until initPanel has run again.
void UIPanelPlayerAuctionSettingItem::beforeHide() {
    kind_ = NoKind;
    amountIndex_ = -1;
    egg_.reset();
    shangchuanpaipinUI::beforeHide();
}

void UIPanelPlayerAuctionSettingItem::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelPlayerAuctionSettingItem::onTap);
}

void UIPanelPlayerAuctionSettingItem::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPlayerAuctionSettingItem::onTap);
}

void UIPanelPlayerAuctionSettingItem::onTap(MouseEvent& e) {
    const std::string name = sneakFight::SneakTaps::tappedName(
        e, this,
        {"closeBtn", "yuanbaoBtn", "goldBtn", "foodBtn", "cashBtn", "okBtn", "packBtn", "menu0", "menu1",
         "menu2", "menu3", "numMenu0", "numMenu1", "numMenu2", "numMenu3", "numMenu4"});
    // The last character of a tab or box name is its index, so "numMenu3" calls chooseAmount(3).
    // This holds only while those names end in a single digit.
    if (name == "closeBtn")
        runCallbackWith(E::close_btn, Value::array());
    else if (name == "yuanbaoBtn")
        runCallbackWith(E::pay_btn, Value::array());
    else if (name == "goldBtn")
        runCallbackWith(E::shop_btn, Value::array({Value("g")}));
    else if (name == "foodBtn")
        runCallbackWith(E::shop_btn, Value::array({Value("f")}));
    else if (name == "cashBtn")
        runCallbackWith(E::shop_btn, Value::array({Value("c")}));
    else if (name == "okBtn")
        pressOk();
    else if (name == "packBtn")
        openEggPicker();
    else if (name.rfind("numMenu", 0) == 0)
        chooseAmount(name.back() - '0');
    else if (name.rfind("menu", 0) == 0)
        chooseKind(name.back() - '0');
}

}  // namespace me::view::panel::auction
