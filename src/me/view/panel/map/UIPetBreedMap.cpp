/*
 * Runs the breeding panel: parents enter two slots from the picker, the guide or initFillDragon,
 * slotCheck derives the breeding time and possible offspring, and clicks become EventBreedPanel
 * callbacks for the panel's owner. Answers return through methods such as breedFailed,
 * freshenRankBack and multBreedOneBack. fillPanel empties the slots, so it must come before
 * initFillDragon or choose. Continuous breeding is a loop held in multState_: a target is chosen,
 * a round is sent, its result is shown, and the next round follows until a stop, a failure or the
 * target ends it.
 */
#include "me/view/panel/map/UIPetBreedMap.h"

#include <algorithm>

#include "App.h"
#include "URI.h"
#include "fw/utils/PositionUtil.h"
#include "fw/utils/Sutil.h"
#include "fw/utils/kvb/KvbUtil.h"
#include "me/constant/ItemIdConst.h"
#include "me/events/map/EventBreedPanel.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/PetRankRewardProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/MapItem.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/BreedRules.h"
#include "me/view/panel/map/UIBreedGet.h"
#include "me/view/panel/map/UIBreedshiLeveup.h"
#include "me/view/panel/map/UIMultPetBreedListAlert.h"
#include "me/view/panel/map/UIPeiyuHelpAlert.h"
#include "me/view/panel/map/UIPeiyuLevelAlert.h"
#include "me/view/panel/map/UIPeiyuLishiAlert.h"
#include "me/view/panel/map/UIPeiyuSuijiAlert.h"
#include "me/view/panel/map/UIPeiyuXiangdaoAlert.h"
#include "me/view/panel/map/UIPetBreedListAlert.h"
#include "me/view/panel/map/UIPetRankRewardAlert.h"
#include "me/view/panel/novice/UINovice.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/mvc/Facade.h"
#include "platform/render/ControlMarks.h"
#include "platform/tween/Tween.h"

namespace me::view::panel::map {

using me::events::map::EventBreedPanel;
using me::module::map::pet::DragonMove;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr const char* kChooseTwo = "请先选择两只神兽！";
constexpr const char* kLevelTooLow = "等级不足4级，不能交配";

using me::view::panel::novice::UINovice;

// The tutorial moves on only at its own step.
void tutorialStep(std::int32_t step) {
    if (UINovice::num == step) UINovice::continuePlay();
}

// An effect shown plays; hidden, it stops.
void playIf(const std::shared_ptr<osvan::core::components::SkelvanePlugin>& effect, bool on) {
    if (!effect) return;
    effect->setVisible(on);
    effect->setIsAttemptContinuePlay(on);
}

// Without loaded parameters the threshold is 0, which refreshLuck draws as a full bar.
std::int32_t luckBoxValue() {
    const auto& p = me::model::proxy::GameProxy::getInstance().GlobalParam();
    return p ? p->Open_LuckBox_Value : 0;
}
}  // namespace

std::shared_ptr<UIPetBreedMap> UIPetBreedMap::getInstance() {
    static const auto instance = Component::create<UIPetBreedMap>();
    return instance;
}

void UIPetBreedMap::initialize() {
    peiyujiemian1UI::initialize();
    initSideBoxes();
    // Sets the visibility of the buttons and boxes for an ordinary single breeding before the
    // panel is first filled.
    applyMultState(MultState::Normal);
    if (!rewardList) return;
    rewardList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= shown_.size()) return;
        // The list is given placeholder zeros, so the candidate is taken from shown_ by index;
        // shown_ must be current before the list's array is set.
        const auto& pet = shown_[static_cast<std::size_t>(index)];
        if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName("nameLabel")))
            l->setText(pet->name);
        if (auto badge = std::dynamic_pointer_cast<Image>(cell->getChildByName("specialImage")))
            badge->setSkin("png.common2.pet_peiyu" + pet->category);
        if (auto box = std::dynamic_pointer_cast<Box>(cell->getChildByName("showBox"))) {
            box->removeAllChild();
            auto egg = Component::create<Image>(pet->eggPicUrl());
            egg->setWidth(48);
            egg->setHeight(48);
            box->addChild(egg);
        }
        if (auto mark = std::dynamic_pointer_cast<osvan::core::components::SkelvanePlugin>(
                cell->getChildByName("levelUpEff"))) {
            // The parents are read from the slots at drawing time, so the level-up mark follows
            // the pair now chosen. With a slot empty the effect is hidden and stopped.
            const auto& a1 = slots_[0].pet;
            const auto& a2 = slots_[1].pet;
            playIf(mark, a1 && a2 && BreedRules::marksLevelUp(*a1, *a2, *pet));
        }
    });
}

// Resets the shared panel for a building. Without a building or its record the parent list is
// empty, and the picker then has nothing to offer.
void UIPetBreedMap::fillPanel(const std::vector<Pet>& pets, const Building& building) {
    breedBuild_ = building;
    if (okBtn) okBtn->setDisabled(false);
    if (LastBreedBtn) LastBreedBtn->setDisabled(false);
    const auto& record = building ? building->itemBuild() : nullptr;
    dragons_ = record ? BreedRules::eligibleParents(pets, record->Attribute(), record->petCategory())
                      : std::vector<Pet>{};
    if (tsTXT) tsTXT->setText("00:00:00");
    clearSlot(0);
    clearSlot(1);
    // With both slots empty this disables the OK button again and stops the pair effect. It
    // returns before touching the candidates, which is why they are cleared by hand below.
    slotCheck();
    canMakeArr_.clear();
    shown_.clear();
    if (rewardList) {
        rewardList->setArray({});
        rewardList->setVisible(false);
    }
    fillSideBoxes();
    // Comes after the slots are cleared, because returning to the normal state asks canMake
    // whether the pair effect plays.
    fillPaidBreeding();
}

// Either parent may be null, and its slot then stays as it was. The level is not checked here,
// unlike in choose.
void UIPetBreedMap::initFillDragon(const Pet& first, const Pet& second) {
    if (first) putIntoSlot(0, first);
    if (second) putIntoSlot(1, second);
}

// Takes the slot as 1 or 2, as the picker counts, and maps it to index 0 or 1; a value other than
// 2 means the first slot. Pets below the second class are turned away with a warning and leave the
// slot unchanged.
void UIPetBreedMap::choose(int slot, const Pet& pet) {
    if (!pet) return;
    if (pet->petLvl() < me::model::vo::PetVo::LVL_SECOND_CLS) {
        alert::useAlert::UIWarnMsgPopup::show(kLevelTooLow);
        return;
    }
    putIntoSlot(slot == 2 ? 1 : 0, pet);
    // The picker was opened at step breedPet3 or breedPet5, so a choice made in it completes the
    // step after either of them.
    if (UINovice::num == UINovice::breedPet4 || UINovice::num == UINovice::breedPet6)
        UINovice::continuePlay();
}

void UIPetBreedMap::initHistoryBreed(const Value& records) {
    UIPeiyuLishiAlert::show(records);
}

// A click on OK disabled the button while the request was under way. It becomes usable again if
// the pair is still complete.
void UIPetBreedMap::breedFailed() {
    if (okBtn) okBtn->setDisabled(!canMake());
}

// Both slots must hold a pet, and not the same object twice.
bool UIPetBreedMap::canMake() const {
    return slots_[0].pet && slots_[1].pet && slots_[0].pet != slots_[1].pet;
}

std::string UIPetBreedMap::petListString() const {
    return BreedRules::petListString(canMakeArr_);
}

// Empties one slot, index 0 or 1, and brings back its placeholder image. Calling it on an empty
// slot is harmless, which lets fillPanel, putIntoSlot and beforeHide use it without a check.
void UIPetBreedMap::clearSlot(int index) {
    auto& s = slots_[static_cast<std::size_t>(index)];
    if (s.figure) {
        // The figure is disposed and detached while the slot still owns it; the owner is released
        // last, so the raw pointer given to removeChild stays valid.
        s.figure->dispose();
        if (s.figure->parent()) s.figure->parent()->removeChild(s.figure.get());
    }
    s.figure.reset();
    s.pet.reset();
    const auto& name = index == 0 ? petOneName : petTwoName;
    const auto& placeholder = index == 0 ? leftImg1 : rightImg2;
    if (name) name->setText("");
    if (placeholder) placeholder->setVisible(true);
}

// The pet must not be null: its name and figure are read without a check. The callers test this
// first.
void UIPetBreedMap::putIntoSlot(int index, const Pet& pet) {
    if (multState_ != MultState::Normal) fillPaidBreeding();  // a new pair has no target yet
    // The old figure has to leave the frame first, or it would stay visible behind the new one.
    clearSlot(index);
    auto& s = slots_[static_cast<std::size_t>(index)];
    s.pet = pet;
    const auto& thumb = index == 0 ? thumb1 : thumb2;
    if (thumb) {
        s.figure =
            std::make_shared<DragonMove>(pet->nowSwfUrl(), pet->nowSwfClassStr(), DragonMove::STATE_STAND);
        s.figure->start();
        // The first parent is mirrored, so the two figures face opposite ways.
        if (index == 0) s.figure->setScaleX(-1);
        thumb->addChild(s.figure);
        s.figure->fitToFrame(thumb.get());
    }
    if (const auto& name = index == 0 ? petOneName : petTwoName) name->setText(pet->name);
    if (const auto& placeholder = index == 0 ? leftImg1 : rightImg2) placeholder->setVisible(false);
    slotCheck();
}

// Brings the panel in line with the slots after a change. With an incomplete pair just the button
// and the effect change; the time, canMakeArr_ and shown_ keep their last values, so code that
// uses them has to check canMake first.
void UIPetBreedMap::slotCheck() {
    if (!canMake()) {
        if (okBtn) okBtn->setDisabled(true);
        playIf(effectClip, false);
        return;
    }
    if (okBtn) okBtn->setDisabled(false);
    playIf(effectClip, true);
    const auto& a = *slots_[0].pet;
    const auto& b = *slots_[1].pet;
    if (tsTXT) tsTXT->setText(BreedRules::breedingTime(&a, &b));
    // canMakeArr_ is what requests carry through petListString, while shown_ is the selection
    // drawn in the list and offered as targets. Both are set before the list, whose drawing reads
    // shown_.
    canMakeArr_ = BreedRules::getPairPetInfo(a, b);
    shown_ = BreedRules::shownCandidates(a, b, canMakeArr_);
    if (rewardList) {
        // One zero for each candidate sets the number of rows.
        rewardList->setArray(platform::data::ValueArray(shown_.size(), Value(0)));
        rewardList->setVisible(true);
    }
}

void UIPetBreedMap::openPicker(int slot) {
    tutorialStep(slot == 1 ? UINovice::breedPet3 : UINovice::breedPet5);
    // The picker is a shared object that keeps its callback after closing, so it is given a weak
    // pointer and does not prolong the panel's life.
    const std::weak_ptr<UIPetBreedMap> weak = std::static_pointer_cast<UIPetBreedMap>(shared_from_this());
    UIPetBreedListAlert::show(
        [weak, slot](const Pet& pet) {
            if (auto self = weak.lock()) self->choose(slot, pet);
        },
        slot, dragons_, slots_[0].pet, slots_[1].pet, true);
}

void UIPetBreedMap::beforeHide() {
    App::timer().clearTimer(this, &UIPetBreedMap::rankTick);
    // Comes before the slots are cleared, so a running series is marked as stopped and its delayed
    // result cannot appear on an emptied panel.
    stopPaidBreeding();
    clearSlot(0);
    clearSlot(1);
    if (effectClip) effectClip->setIsAttemptContinuePlay(false);
    peiyujiemian1UI::beforeHide();
}

void UIPetBreedMap::registListeners() {
    // Besides attaching the side buttons this starts the ranking loop, which the matching call in
    // distroyListeners ends.
    registSideListeners(true);
    for (const auto& b : {closeBtn, okBtn, hitMC1, hitMC2, LastBreedBtn, lishiBtn})
        if (b) b->addEventListener(MouseEvent::CLICK, this, &UIPetBreedMap::onClick);
    for (const auto& b : paidButtons())
        b->addEventListener(MouseEvent::CLICK, this, &UIPetBreedMap::onClick);
}

void UIPetBreedMap::distroyListeners() {
    registSideListeners(false);
    for (const auto& b : {closeBtn, okBtn, hitMC1, hitMC2, LastBreedBtn, lishiBtn})
        if (b) b->removeEventListener(MouseEvent::CLICK, this, &UIPetBreedMap::onClick);
    for (const auto& b : paidButtons())
        b->removeEventListener(MouseEvent::CLICK, this, &UIPetBreedMap::onClick);
}

// Clicks a control by its name, as a tap would. Disabled controls are passed over, and an unknown
// name does nothing.
void UIPetBreedMap::press(const std::string& control) {
    pressSide(control);
    for (const auto& b : {closeBtn, okBtn, hitMC1, hitMC2, LastBreedBtn, lishiBtn})
        if (b && b->name() == control && !b->disabled()) b->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    for (const auto& b : paidButtons())
        if (b->name() == control && !b->disabled() && b->mouseEnabled())
            b->dispatchEvent(MouseEvent(MouseEvent::CLICK));
}

void UIPetBreedMap::onClick(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.currentTarget());
    if (!target) return;
    // The paid controls go first. For the last-pair button onPaidClick does its own part and
    // returns false, so the branch below still runs.
    if (onPaidClick(target, e)) return;
    if (closeBtn && target == closeBtn.get()) {
        runCallbackWith(EventBreedPanel::close_btn, Value::array());
    } else if (okBtn && target == okBtn.get()) {
        if (!canMake()) {
            alert::useAlert::UIInfoMsgAlert::show(kChooseTwo);
            return;
        }
        // Disabled before the request goes out, so a second tap cannot send the same pair again.
        // breedFailed, slotCheck or fillPanel enables it later.
        okBtn->setDisabled(true);
        runCallbackWith(EventBreedPanel::ensure_btn, Value::array({petListString()}));
    } else if (LastBreedBtn && target == LastBreedBtn.get()) {
        // Stays disabled until fillPanel or applyMultState enables it again.
        LastBreedBtn->setDisabled(true);
        runCallbackWith(EventBreedPanel::lastBreedInfo_click, Value::array());
    } else if (lishiBtn && target == lishiBtn.get()) {
        runCallbackWith(EventBreedPanel::historyBreedInfo_click, Value::array());
    } else if (hitMC1 && target == hitMC1.get()) {
        openPicker(1);
    } else if (hitMC2 && target == hitMC2.get()) {
        openPicker(2);
    }
}

// The player's lines and the ranking box.

void UIPetBreedMap::initSideBoxes() {
    if (rankList)
        rankList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
            const int index = Handler::arg<int>(a, 1);
            if (!cell || index < 0 || static_cast<std::size_t>(index) >= rankRows_.size()) return;
            const Value& row = rankRows_[static_cast<std::size_t>(index)];
            if (!row.isObject()) return;
            // A missing value gives an empty label, not the text of a null.
            const auto set = [&](const char* name, const Value& v) {
                if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName(name)))
                    l->setText(v.isNil() ? std::string() : v.toString());
            };
            // Older servers named the rank "order".
            set("rankTxt", row.has("rank") ? row["rank"] : row["order"]);
            set("nameTxt", row["name"]);
            set("pointTxt", row["score"]);
        });
    if (tabBtn)
        tabBtn->selectHandler = Handler::make([this](const HandlerArgs& a) {
            // Setting the tab from code also reaches this handler. The flag keeps fillSideBoxes
            // from sending a ranking request of its own for that change.
            if (quietTab_) return;
            runCallbackWith(EventBreedPanel::freshen_btn, Value::array({Handler::arg<int>(a, 0)}));
        });
}

void UIPetBreedMap::fillSideBoxes() {
    if (tabBtn) {
        quietTab_ = true;
        tabBtn->setSelectedIndex(0);
        quietTab_ = false;
    }
    // The old ranking is dropped and hidden until freshenRankBack brings new rows, so no stale
    // list is seen while the request is under way.
    rankRows_ = Value::array();
    if (rankList) {
        rankList->setArray({});
        rankList->setVisible(false);
    }
    fillLastMoney();
}

// Refreshes the diamonds and the stones held, then goes on to the breeder's data. A missing user,
// map or stone item counts as 0, and a negative count is shown as 0.
void UIPetBreedMap::fillLastMoney() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (cashTf) cashTf->setText(fw::utils::Sutil::getChineseNum(user ? user->cash() : 0));
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    const auto stones =
        map ? map->getStoreStoneMapItemById(me::constant::ItemIdConst::AccelerateBreedStone) : nullptr;
    if (stoneTf) stoneTf->setText(std::to_string(stones ? std::max(stones->count, 0) : 0));
    refreshBreederInfo();
}

// Shows the breeder's level bonus, experience and icon, then the luck bar. It ends by asking for
// the ranking of the selected tab, so a call to this method also sends a request.
void UIPetBreedMap::refreshBreederInfo() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const std::int32_t level = user ? user->nurturingDivisionLevel : 0;
    const auto info = me::model::proxy::DanMedicineProxy::getInstance().getPeiyuInfoByLeve(level);
    if (peiyushiAdd) peiyushiAdd->setText("培育成功率+" + UIBreedshiLeveup::bonusText(level));
    if (peiyushiexp) {
        const auto exp =
            user ? fw::utils::Sutil::getChineseNum(user->nurturingDivisionExp) : std::string("0");
        // From level 8 on there is no next goal and the text is "--/--". Below that it reads like
        // "120/500", with "--" after the slash when the level has no entry.
        peiyushiexp->setText(level >= 8 ? "--/--" : exp + "/" + (info ? info->exp : std::string("--")));
    }
    if (peiyushiBg) {
        // The icon is found again by its name and removed first, so repeated refreshes do not
        // stack icons.
        if (auto old = peiyushiBg->getChildByName("peiyuIcon")) peiyushiBg->removeChild(old.get());
        if (info && !info->ImgPath.empty()) {
            // The subtype may come with or without its dot: "png" becomes ".png", ".png" stays,
            // and an empty one adds nothing.
            const std::string ext =
                info->subtype.empty() || info->subtype[0] == '.' ? info->subtype : "." + info->subtype;
            auto icon = Component::create<Image>(URI::peiyuIcon() + info->ImgPath + ext);
            icon->setName("peiyuIcon");
            icon->setCenterX(0);
            icon->setCenterY(0);
            peiyushiBg->addChild(icon);
        }
    }
    refreshLuck();
    runCallbackWith(EventBreedPanel::freshen_btn, Value::array({selectedTab()}));
}

void UIPetBreedMap::refreshLuck() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const std::int32_t luck = user ? user->fortunateValue : 0;
    const std::int32_t need = luckBoxValue();
    if (xingyunTf) xingyunTf->setText(std::to_string(luck) + "/" + std::to_string(need));
    // A threshold of nothing (a configuration without the box) shows a full bar, not a division by 0.
    if (fortunateProgress)
        fortunateProgress->setValue(need > 0 ? std::clamp(static_cast<double>(luck) / need, 0.0, 1.0) : 1.0);
}

// Takes the ranking answer. Rows that are not an array count as an empty ranking, and an own rank
// of 0 means the player is not listed.
void UIPetBreedMap::freshenRankBack(std::int32_t ownRank, const Value& rows) {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const double now = user ? user->getNowServerTime() : 0;
    // The notice stands while no contest runs. Without a user the time is taken as 0.
    if (noticeTxt) noticeTxt->setVisible(!me::model::proxy::PetRankRewardProxy::getInstance().inContest(now));
    // Stored before the list is set, because the render handler reads the rows from here and not
    // from the list's array.
    rankRows_ = rows.isArray() ? rows : Value::array();
    if (rankList) {
        rankList->setArray({});
        rankList->setVisible(true);
        platform::data::ValueArray cells;
        for (std::size_t i = 0; i < rankRows_.size(); ++i)
            cells.push_back(rankRows_[i]);
        rankList->setArray(cells);
    }
    if (myRankTxt) myRankTxt->setText(ownRank == 0 ? "未上榜" : std::to_string(ownRank));
    if (myNameTxt) myNameTxt->setText(user ? user->name : std::string());
    // The points follow the tab selected now, weekly for tab 1 and daily otherwise, not the tab
    // the request was sent for.
    if (myPointTxt)
        myPointTxt->setText(
            std::to_string(user ? (selectedTab() == 1 ? user->breedRankWeekly : user->breedRankDaily) : 0));
}

// Takes the price of one lucky box off the local value and redraws the bar; no request is sent
// from here.
void UIPetBreedMap::changeFortunateValue() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (user) user->fortunateValue -= luckBoxValue();
    refreshLuck();
}

void UIPetBreedMap::openMall() {
    runCallbackWith(EventBreedPanel::open_mall, Value::array());
}

void UIPetBreedMap::openActivitie() {
    runCallbackWith(EventBreedPanel::open_activities, Value::array());
}

// Without a tab bar, or with an index other than 1, the daily tab counts as selected.
std::int32_t UIPetBreedMap::selectedTab() const {
    return tabBtn && tabBtn->selectedIndex() == 1 ? 1 : 0;
}

// Due in the last quarter of an hour of the day: 23:45 is, 23:44 and 22:50 are not. Tab 1 also
// needs weekday 0, so it is refreshed on one day of the week.
bool UIPetBreedMap::rankRefreshDue(std::int32_t tab, const platform::runtime::DeviceClock::LocalTime& at) {
    const bool lastQuarter = at.hours == 23 && at.minutes >= 45;
    return tab == 1 ? lastQuarter && at.weekday == 0 : lastQuarter;
}

bool UIPetBreedMap::rankLoopRunning() const {
    // The loop is looked up under the same object and method it was started with in
    // registSideListeners.
    return App::timer().has(osvan::core::handlers::CallbackKey::of(this, &UIPetBreedMap::rankTick));
}

// Runs at the loop's interval and asks again for the selected ranking while it is due, by the
// device's local time.
void UIPetBreedMap::rankTick() {
    const auto now = platform::runtime::DeviceClock::toLocal(platform::runtime::DeviceClock::nowSeconds());
    const std::int32_t tab = selectedTab();
    if (rankRefreshDue(tab, now)) runCallbackWith(EventBreedPanel::freshen_btn, Value::array({tab}));
}

// Attaching and detaching share one list of buttons, so a button added to it is handled in both
// directions. pressSide has its own copy of the list, which must be kept in step.
void UIPetBreedMap::registSideListeners(bool on) {
    for (const auto& b :
         {helpBtn, xiangdaoBtn, shopBtn, addStoneBtn, levelBtn, baoxiangBtn, refreshBtn, chakanBtn}) {
        if (!b) continue;
        if (on)
            b->addEventListener(MouseEvent::CLICK, this, &UIPetBreedMap::onSideClick);
        else
            b->removeEventListener(MouseEvent::CLICK, this, &UIPetBreedMap::onSideClick);
    }
    // Each show starts the ranking loop afresh; hiding stops it.
    App::timer().clearTimer(this, &UIPetBreedMap::rankTick);
    if (on) App::timer().doLoop(kRankLoopMs, this, &UIPetBreedMap::rankTick);
}

void UIPetBreedMap::pressSide(const std::string& control) {
    for (const auto& b :
         {helpBtn, xiangdaoBtn, shopBtn, addStoneBtn, levelBtn, baoxiangBtn, refreshBtn, chakanBtn})
        if (b && b->name() == control && !b->disabled()) b->dispatchEvent(MouseEvent(MouseEvent::CLICK));
}

void UIPetBreedMap::onSideClick(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.currentTarget());
    if (!target) return;
    // Tests a member control against the clicked one. A control absent from the layout is null and
    // does not match.
    const auto is = [target](const auto& b) { return b && target == b.get(); };
    if (is(helpBtn)) {
        UIPeiyuHelpAlert::show();
    } else if (is(xiangdaoBtn)) {
        const std::weak_ptr<UIPetBreedMap> weak = std::static_pointer_cast<UIPetBreedMap>(shared_from_this());
        UIPeiyuXiangdaoAlert::show([weak](const Pet& first, const Pet& second) {
            auto self = weak.lock();
            if (!self || !first || !second) return;
            // A running series keeps its pair; the guide's pair waits for the next one.
            if (self->multState_ == MultState::Running) return;
            // Both levels are checked before either slot is touched, so a refused pair leaves the
            // current one whole.
            if (first->petLvl() < me::model::vo::PetVo::LVL_SECOND_CLS ||
                second->petLvl() < me::model::vo::PetVo::LVL_SECOND_CLS) {
                alert::useAlert::UIWarnMsgPopup::show(kLevelTooLow);
                return;
            }
            // If a target had been chosen, the first of these calls returns the panel to the
            // normal state, since that target belonged to the old pair.
            self->putIntoSlot(0, first);
            self->putIntoSlot(1, second);
        });
    } else if (is(shopBtn)) {
        runCallbackWith(EventBreedPanel::BuyCash, Value::array());
    } else if (is(addStoneBtn)) {
        runCallbackWith(EventBreedPanel::addStone, Value::array());
    } else if (is(levelBtn)) {
        UIPeiyuLevelAlert::show();
    } else if (is(baoxiangBtn)) {
        const auto& user = me::model::proxy::UserProxy::getInstance().user();
        // Below the threshold an alert opens in place of the box. Luck equal to the threshold is
        // enough: 100 of 100 sends the request.
        if ((user ? user->fortunateValue : 0) < luckBoxValue())
            UIPeiyuSuijiAlert::show();
        else
            runCallbackWith(EventBreedPanel::openLuckyBox_btn, Value::array());
    } else if (is(refreshBtn)) {
        runCallbackWith(EventBreedPanel::freshen_btn, Value::array({selectedTab()}));
    } else if (is(chakanBtn)) {
        UIPetRankRewardAlert::show();
    }
}

}  // namespace me::view::panel::map

// ---- Continuous breeding on a pool, silver and gold breeding on a tree ----

namespace me::view::panel::map {

namespace {
constexpr const char* kStopAsked = "此次培育结束后，停止连续培育";
constexpr const char* kFailedBreed = "此次培育失败，您未培育出任何神兽，请再接再厉~~";
constexpr const char* kIntoStore = "，已放入仓库。";

// Returns a plain pointer without ownership, null when there is no user, so it is fetched anew
// where it is needed and not stored.
me::model::vo::Player* player() {
    return me::model::proxy::UserProxy::getInstance().user().get();
}
}  // namespace

// The single place where the state changes and the controls follow it. Normal and TargetChosen
// swap the time box and OK button for the target box and start button. Running and Stopped leave
// those as they are, so a stopped series still shows its target and can be started again.
void UIPetBreedMap::applyMultState(MultState state) {
    multState_ = state;
    const bool normal = state == MultState::Normal;
    const bool running = state == MultState::Running;
    // The pair is locked from the choice of a target until the series stops or the state returns
    // to normal. A stopped series unlocks it.
    const bool picking = state == MultState::TargetChosen || running;
    if (normal) {
        if (breedTimeBox) breedTimeBox->setVisible(true);
        if (targetPetBox) targetPetBox->setVisible(false);
        if (multBreedOkBtn) multBreedOkBtn->setVisible(false);
        if (okBtn) okBtn->setVisible(true);
        if (tipLabel) tipLabel->setVisible(false);
    } else if (state == MultState::TargetChosen) {
        if (breedTimeBox) breedTimeBox->setVisible(false);
        if (targetPetBox) targetPetBox->setVisible(true);
        if (multBreedOkBtn) multBreedOkBtn->setVisible(true);
        if (okBtn) okBtn->setVisible(false);
        if (tipLabel) tipLabel->setVisible(false);
    }
    // The stop button is enabled again at each change of state, which undoes the disabling after
    // an earlier stop request.
    if (stopBtn) {
        stopBtn->setVisible(running);
        stopBtn->setDisabled(false);
    }
    if (multBreedDb && !running) multBreedDb->setVisible(false);
    if (!running) showBreedingMark(false);
    // The pair effect: the slot check's in the normal state, on for a chosen target, off while a
    // series runs, as it was once stopped.
    if (normal) playIf(effectClip, canMake());
    if (state == MultState::TargetChosen) playIf(effectClip, true);
    if (running) playIf(effectClip, false);
    // The pair and the target stay as they are while a series is prepared or runs.
    if (changeBtnBox) changeBtnBox->setMouseChildren(!picking);
    for (const auto& b : {hitMC1, hitMC2})
        if (b) {
            b->setMouseEnabled(!picking);
            platform::render::ControlMarks::markInert(
                *b, picking ? "the pair stays while a series is prepared" : "");
        }
    if (tabBtn) {
        tabBtn->setMouseEnabled(!picking);
        tabBtn->setMouseChildren(!picking);
        platform::render::ControlMarks::markInert(*tabBtn,
                                                  picking ? "the pair stays while a series is prepared" : "");
    }
    // The panel cannot be closed by its button during a series; the player has to stop the series
    // first.
    if (closeBtn) closeBtn->setDisabled(running);
    // Nothing but the stop button may change the pair or the panel while a series runs.
    for (const auto& b :
         {QuickBreedBtn, LastBreedBtn, MultBreedBtn, lishiBtn, chakanBtn, refreshBtn, xiangdaoBtn})
        if (b) b->setDisabled(running);
    if (multBreedOkBtn) {
        multBreedOkBtn->setMouseEnabled(!running);
        platform::render::ControlMarks::markInert(*multBreedOkBtn, running ? "a series runs" : "");
    }
}

// The mark stands where the plus between the parents is: one of the two at a time.
void UIPetBreedMap::showBreedingMark(bool on) {
    if (multBreedMark) multBreedMark->setVisible(on);
    if (plusMark) plusMark->setVisible(!on);
}

// Takes the target from the list of candidates. The choice is ignored if the pair has gone
// incomplete while the list was open.
void UIPetBreedMap::chooseTarget(const Pet& pet) {
    if (!pet || !canMake()) return;
    multTarget_ = pet;
    // The cost units depend on the pair and are kept for each round. This holds because a changed
    // pair goes through putIntoSlot, which drops the target.
    need_ = BreedCost::unitsOf(*slots_[0].pet, *slots_[1].pet);
    if (targetPetLabel) targetPetLabel->setText(pet->name);
    applyMultState(MultState::TargetChosen);
}

// Sends one round and returns whether it went out. The cost is split afresh into free uses, stones
// and diamonds each time, because earlier rounds have used some of them up.
bool UIPetBreedMap::sendMultBreed() {
    auto* u = player();
    split_ = BreedCost::continuous(need_, BreedCost::playerUses(), BreedCost::heldStones());
    if (!u || u->cash() < split_.diamonds) {
        // The state is left alone here: a first attempt stays at the chosen target, and in a
        // running series multBreedNext turns the false into a stop.
        askToPay("n");
        return false;
    }
    // Worked out before the request, whose handling may change the uses. With 5 uses left and 2
    // taken for this round, the tip speaks of 3.
    const std::int32_t leftAfter = BreedCost::playerUses().left() - split_.free;
    // Must precede the request: multBreedOneBack ignores answers outside the running state, so one
    // that came at once would be lost.
    applyMultState(MultState::Running);
    runCallbackWith(EventBreedPanel::multBreed_btn,
                    Value::array({split_.free, split_.stones, split_.diamonds, petListString()}));
    flashTip(BreedCost::continuousTip(split_, leftAfter));
    return true;
}

// Takes the result of one round, with a null pet for a failed breeding. The result is stored and
// the animation played; multBreedShown reports it when the time is up. Answers after a stop are
// ignored.
void UIPetBreedMap::multBreedOneBack(const Pet& pet, int place, int exp) {
    if (multState_ != MultState::Running) return;
    bred_ = pet;
    bredPlace_ = place;
    bredExp_ = exp;
    showBreedingMark(true);
    if (multBreedDb) {
        multBreedDb->setVisible(true);
        multBreedDb->setIsAttemptGotoAndPlay("");
    }
    // Clearing first leaves one pending timer, so two quick answers lead to one report, of the
    // later result.
    App::timer().clearTimer(this, &UIPetBreedMap::multBreedShown);
    App::timer().doOnce(kMultBreedShowMs, this, &UIPetBreedMap::multBreedShown);
}

void UIPetBreedMap::multBreedShown() {
    if (multBreedDb) {
        multBreedDb->setIsAttemptContinuePlay(false);
        multBreedDb->setVisible(false);
    }
    showBreedingMark(false);
    // With the panel hidden no result window is opened, and the series ends here.
    if (!isShown()) {
        applyMultState(MultState::Stopped);
        return;
    }
    const std::int32_t level = player() ? player()->nurturingDivisionLevel : 0;
    const auto red = [](const std::string& name) {
        return fw::utils::Sutil::colorText(fw::utils::Sutil::escapeHtml(name), 0xFF0000);
    };
    const std::string stored = bredPlace_ == 1 ? kIntoStore : "";
    std::string text;
    bool autoClose = true;
    // Three outcomes: nothing bred, the wanted pet, or another pet. With no target set, a bred pet
    // falls into the last case.
    if (!bred_) {
        text = kFailedBreed;
    } else if (multTarget_ && bred_->id == multTarget_->id) {
        text = "连续培育已停止，已培育出您想要的" + red(multTarget_->name) + stored;
        // Reaching the target uses the same flag as the stop button, so multBreedNext ends the
        // series. This window does not close by itself, so the player sees the success.
        stopRequest_ = true;
        autoClose = false;
    } else {
        text = "获得" + red(bred_->name) + stored;
    }
    const std::weak_ptr<UIPetBreedMap> weak = std::static_pointer_cast<UIPetBreedMap>(shared_from_this());
    // The next round hangs on this window's callback, so the series goes on after the result has
    // been shown and not before.
    UIBreedGet::getInstance()->GetShow(level, text, bred_, bredExp_, 1, autoClose, [weak] {
        if (auto self = weak.lock()) self->multBreedNext();
    });
    if (tipLabel) tipLabel->setText("");
}

// Decides between another round and the end. A stop request, a hidden panel or an incomplete pair
// ends the series, and the request is used up so that it does not end the next one too.
void UIPetBreedMap::multBreedNext() {
    if (multState_ != MultState::Running) return;
    if (stopRequest_ || !isShown() || !canMake()) {
        stopRequest_ = false;
        applyMultState(MultState::Stopped);
        return;
    }
    if (!sendMultBreed()) applyMultState(MultState::Stopped);
}

// Ends the series after a refused round. The pending report is cancelled first, or it would show
// an old result and ask for another round.
void UIPetBreedMap::multBreedFailed(const std::string& message) {
    App::timer().clearTimer(this, &UIPetBreedMap::multBreedShown);
    stopRequest_ = false;
    if (multState_ == MultState::Running) applyMultState(MultState::Stopped);
    if (!message.empty()) flashTip(message);
}

// Silver breeding for kind 0, gold for other kinds. The price is worked out and checked against
// the player's means, then confirmed in a popup, and the request is sent on OK.
void UIPetBreedMap::paidBreed(int kind) {
    if (!canMake()) {
        alert::useAlert::UIInfoMsgAlert::show(kChooseTwo);
        return;
    }
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    if (!params) return;
    const std::string type = kind == 0 ? params->SilverBreedCostType() : params->GoldBreedCostType();
    const std::int32_t cost = kind == 0 ? params->SilverBreedCost() : params->GoldBreedCost();
    const std::int32_t count = kind == 0 ? params->SilverBreedCount() : params->GoldBreedCount();
    const auto* u = player();
    paid_ = BreedCost::paid(type, cost, count, BreedCost::unitsOf(*slots_[0].pet, *slots_[1].pet),
                            BreedCost::heldStones(), u ? u->cash() : 0, u ? u->yuanbao : 0);
    if (!paid_.payable) {
        // When the result names no currency, the configured one decides which purchase is offered.
        askToPay(paid_.type.empty() ? type : paid_.type);
        return;
    }
    const std::string tip = BreedCost::paidTip(type, paid_);
    flashTip(tip);
    const std::weak_ptr<UIPetBreedMap> weak = std::static_pointer_cast<UIPetBreedMap>(shared_from_this());
    // The price travels with the request: the reply takes what was asked, whatever the panel shows then.
    const Value request = Value::array({kind, petListString(), paid_.type, paid_.amount, paid_.stones});
    alert::useAlert::UIQuerryMsgPopup::show("确定" + tip + (kind == 0 ? "进行白银培育？" : "进行黄金培育？"),
                                            [weak, request](const std::string& b) {
                                                if (b != alert::useAlert::UIQuerryMsgPopup::okBtn) return;
                                                // The popup may be answered after the panel is gone
                                                // or its slots are emptied, so both are checked
                                                // again before sending.
                                                if (auto self = weak.lock(); self && self->canMake())
                                                    self->runCallbackWith(EventBreedPanel::newBreed, request);
                                            });
}

void UIPetBreedMap::flashTip(const std::string& text) {
    if (!tipLabel) return;
    // The former blink is ended first, or two animations would work on the same label.
    stopTipBlink();
    tipLabel->setText(text);
    tipLabel->setVisible(true);
    tipBlink_ = fw::utils::kvb::KvbUtil::tweenScale(tipLabel);
}

// Can be called with no blink running. The label is set back to full opacity, so it does not stay
// half faded where the animation broke off.
void UIPetBreedMap::stopTipBlink() {
    if (tipBlink_) tipBlink_->kill();
    tipBlink_.reset();
    if (tipLabel) tipLabel->setAlpha(1);
}

// Offers to buy what is lacking. For "y" the payment command is sent through the facade and works
// without the panel; other types, such as the "n" of a series, go to the panel's owner as a
// diamond purchase.
void UIPetBreedMap::askToPay(const std::string& costType) {
    const std::weak_ptr<UIPetBreedMap> weak = std::static_pointer_cast<UIPetBreedMap>(shared_from_this());
    alert::useAlert::UIQuerryMsgPopup::show(
        BreedCost::shortPrompt(costType), [weak, costType](const std::string& b) {
            if (b != alert::useAlert::UIQuerryMsgPopup::okBtn) return;
            if (costType == "y") {
                if (auto* f = platform::mvc::Facade::current())
                    f->sendNotification("PayMoneyCommand", Value(), "PayMoneyCommand_show");
            } else if (auto self = weak.lock()) {
                self->runCallbackWith(EventBreedPanel::BuyCash, Value::array());
            }
        });
}

// Gives just the paid controls present in this layout, so callers can use the pointers without a
// null check. Attaching, detaching and press share it.
std::vector<std::shared_ptr<osvan::core::components::ButtonBox>> UIPetBreedMap::paidButtons() const {
    std::vector<std::shared_ptr<osvan::core::components::ButtonBox>> out;
    for (const auto& b : {MultBreedBtn, multBreedOkBtn, stopBtn, QuickBreedBtn, peiyu10Btn, peiyu30Btn})
        if (b) out.push_back(b);
    return out;
}

// Returns to single breeding and forgets the target and a pending stop or report. fillPanel, a new
// pair and the last-pair button come through here. A building that is not a breeding tree, or
// none, gets the pool's controls.
void UIPetBreedMap::fillPaidBreeding() {
    const bool tree = breedBuild_ && breedBuild_->itemBuild() && BreedCost::isBreedingTree(*breedBuild_);
    if (breedTree) breedTree->setVisible(tree);
    if (breedPool) breedPool->setVisible(!tree);
    App::timer().clearTimer(this, &UIPetBreedMap::multBreedShown);
    multTarget_.reset();
    stopRequest_ = false;
    if (targetPetLabel) targetPetLabel->setText("");
    applyMultState(MultState::Normal);
}

// Halts timers and animations when the panel hides. Marking a running series as stopped makes a
// late callback from the result window end at the first check in multBreedNext.
void UIPetBreedMap::stopPaidBreeding() {
    App::timer().clearTimer(this, &UIPetBreedMap::multBreedShown);
    stopTipBlink();
    if (multBreedDb) multBreedDb->setIsAttemptContinuePlay(false);
    if (multState_ == MultState::Running) applyMultState(MultState::Stopped);
}

// Returns true when the click is dealt with, including when it is refused for want of a pair;
// false lets onClick go on with its own buttons.
bool UIPetBreedMap::onPaidClick(const platform::display::DisplayObject* target, MouseEvent& e) {
    const auto is = [target](const auto& control) { return control && target == control.get(); };
    if (is(LastBreedBtn)) {
        if (multState_ != MultState::Normal) fillPaidBreeding();
        return false;  // the last pair's own handling follows
    }
    if (is(MultBreedBtn)) {
        if (!canMake()) {
            alert::useAlert::UIInfoMsgAlert::show(kChooseTwo);
            return true;
        }
        e.stopPropagation();
        const std::weak_ptr<UIPetBreedMap> weak = std::static_pointer_cast<UIPetBreedMap>(shared_from_this());
        UIMultPetBreedListAlert::show(
            [weak](const Pet& pet) {
                if (auto self = weak.lock()) self->chooseTarget(pet);
            },
            shown_);
    } else if (is(multBreedOkBtn)) {
        if (!canMake()) {
            alert::useAlert::UIInfoMsgAlert::show(kChooseTwo);
            return true;
        }
        // A stop asked for in an earlier series must not end this one after its first round.
        stopRequest_ = false;
        sendMultBreed();
    } else if (is(stopBtn)) {
        // The round under way is not broken off: the flag is read in multBreedNext, after that
        // round's result. The button is disabled meanwhile, so the request is made once.
        stopRequest_ = true;
        stopBtn->setDisabled(true);
        flashTip(kStopAsked);
    } else if (is(QuickBreedBtn)) {
        if (!canMake()) {
            alert::useAlert::UIInfoMsgAlert::show(kChooseTwo);
            return true;
        }
        runCallbackWith(EventBreedPanel::quickBreed_btn, Value::array({petListString()}));
    } else if (is(peiyu10Btn) || is(peiyu30Btn)) {
        paidBreed(is(peiyu10Btn) ? 0 : 1);
    } else {
        return false;
    }
    return true;
}

}  // namespace me::view::panel::map
