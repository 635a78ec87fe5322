#include "me/view/panel/map/UIPetBreedMap.h"

#include <algorithm>

#include "App.h"
#include "URI.h"
#include "fw/utils/PositionUtil.h"
#include "fw/utils/Sutil.h"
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
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/BreedRules.h"
#include "me/view/panel/map/UIBreedshiLeveup.h"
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
#include "osvan/core/handlers/Handler.h"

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
    if (!rewardList) return;
    rewardList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= shown_.size()) return;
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
        if (auto mark = cell->getChildByName("levelUpEff")) {
            const auto& a1 = slots_[0].pet;
            const auto& a2 = slots_[1].pet;
            mark->setVisible(a1 && a2 && BreedRules::marksLevelUp(*a1, *a2, *pet));
        }
    });
}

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
    slotCheck();
    canMakeArr_.clear();
    shown_.clear();
    if (rewardList) {
        rewardList->setArray({});
        rewardList->setVisible(false);
    }
    fillSideBoxes();
}

void UIPetBreedMap::initFillDragon(const Pet& first, const Pet& second) {
    if (first) putIntoSlot(0, first);
    if (second) putIntoSlot(1, second);
}

void UIPetBreedMap::choose(int slot, const Pet& pet) {
    if (!pet) return;
    if (pet->petLvl() < me::model::vo::PetVo::LVL_SECOND_CLS) {
        alert::useAlert::UIWarnMsgPopup::show(kLevelTooLow);
        return;
    }
    putIntoSlot(slot == 2 ? 1 : 0, pet);
    if (UINovice::num == UINovice::breedPet4 || UINovice::num == UINovice::breedPet6)
        UINovice::continuePlay();
}

void UIPetBreedMap::initHistoryBreed(const Value& records) {
    UIPeiyuLishiAlert::show(records);
}

void UIPetBreedMap::breedFailed() {
    if (okBtn) okBtn->setDisabled(!canMake());
}

bool UIPetBreedMap::canMake() const {
    return slots_[0].pet && slots_[1].pet && slots_[0].pet != slots_[1].pet;
}

std::string UIPetBreedMap::petListString() const {
    return BreedRules::petListString(canMakeArr_);
}

void UIPetBreedMap::clearSlot(int index) {
    auto& s = slots_[static_cast<std::size_t>(index)];
    if (s.figure) {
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

void UIPetBreedMap::putIntoSlot(int index, const Pet& pet) {
    clearSlot(index);
    auto& s = slots_[static_cast<std::size_t>(index)];
    s.pet = pet;
    const auto& thumb = index == 0 ? thumb1 : thumb2;
    if (thumb) {
        s.figure =
            std::make_shared<DragonMove>(pet->nowSwfUrl(), pet->nowSwfClassStr(), DragonMove::STATE_STAND);
        s.figure->start();
        if (index == 0) s.figure->setScaleX(-1);
        thumb->addChild(s.figure);
        fw::utils::PositionUtil::putDragonMoveCenter(*s.figure, thumb.get());
    }
    if (const auto& name = index == 0 ? petOneName : petTwoName) name->setText(pet->name);
    if (const auto& placeholder = index == 0 ? leftImg1 : rightImg2) placeholder->setVisible(false);
    slotCheck();
}

void UIPetBreedMap::slotCheck() {
    if (!canMake()) {
        if (okBtn) okBtn->setDisabled(true);
        return;
    }
    if (okBtn) okBtn->setDisabled(false);
    const auto& a = *slots_[0].pet;
    const auto& b = *slots_[1].pet;
    if (tsTXT) tsTXT->setText(BreedRules::breedingTime(&a, &b));
    canMakeArr_ = BreedRules::getPairPetInfo(a, b);
    shown_ = BreedRules::shownCandidates(a, b, canMakeArr_);
    if (rewardList) {
        rewardList->setArray(std::vector<Value>(shown_.size(), Value(0)));
        rewardList->setVisible(true);
    }
}

void UIPetBreedMap::openPicker(int slot) {
    tutorialStep(slot == 1 ? UINovice::breedPet3 : UINovice::breedPet5);
    const std::weak_ptr<UIPetBreedMap> weak = std::static_pointer_cast<UIPetBreedMap>(shared_from_this());
    UIPetBreedListAlert::show(
        [weak, slot](const Pet& pet) {
            if (auto self = weak.lock()) self->choose(slot, pet);
        },
        slot, dragons_, slots_[0].pet, slots_[1].pet, true);
}

void UIPetBreedMap::beforeHide() {
    App::timer().clearTimer(this, &UIPetBreedMap::rankTick);
    clearSlot(0);
    clearSlot(1);
    peiyujiemian1UI::beforeHide();
}

void UIPetBreedMap::registListeners() {
    registSideListeners(true);
    for (const auto& b : {closeBtn, okBtn, hitMC1, hitMC2, LastBreedBtn, lishiBtn})
        if (b) b->addEventListener(MouseEvent::CLICK, this, &UIPetBreedMap::onClick);
}

void UIPetBreedMap::distroyListeners() {
    registSideListeners(false);
    for (const auto& b : {closeBtn, okBtn, hitMC1, hitMC2, LastBreedBtn, lishiBtn})
        if (b) b->removeEventListener(MouseEvent::CLICK, this, &UIPetBreedMap::onClick);
}

void UIPetBreedMap::press(const std::string& control) {
    pressSide(control);
    for (const auto& b : {closeBtn, okBtn, hitMC1, hitMC2, LastBreedBtn, lishiBtn})
        if (b && b->name() == control && !b->disabled()) b->dispatchEvent(MouseEvent(MouseEvent::CLICK));
}

void UIPetBreedMap::onClick(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.currentTarget());
    if (!target) return;
    if (closeBtn && target == closeBtn.get()) {
        runCallbackWith(EventBreedPanel::close_btn, Value::array());
    } else if (okBtn && target == okBtn.get()) {
        if (!canMake()) {
            alert::useAlert::UIInfoMsgAlert::show(kChooseTwo);
            return;
        }
        okBtn->setDisabled(true);
        runCallbackWith(EventBreedPanel::ensure_btn, Value::array({petListString()}));
    } else if (LastBreedBtn && target == LastBreedBtn.get()) {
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
    rankRows_ = Value::array();
    if (rankList) {
        rankList->setArray({});
        rankList->setVisible(false);
    }
    fillLastMoney();
}

void UIPetBreedMap::fillLastMoney() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (cashTf) cashTf->setText(fw::utils::Sutil::getChineseNum(user ? user->cash() : 0));
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    const auto stones =
        map ? map->getStoreStoneMapItemById(me::constant::ItemIdConst::AccelerateBreedStone) : nullptr;
    if (stoneTf) stoneTf->setText(std::to_string(stones ? std::max(stones->count, 0) : 0));
    refreshBreederInfo();
}

void UIPetBreedMap::refreshBreederInfo() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const std::int32_t level = user ? user->nurturingDivisionLevel : 0;
    const auto info = me::model::proxy::DanMedicineProxy::getInstance().getPeiyuInfoByLeve(level);
    if (peiyushiAdd) peiyushiAdd->setText("培育成功率+" + UIBreedshiLeveup::bonusText(level));
    if (peiyushiexp) {
        const auto exp =
            user ? fw::utils::Sutil::getChineseNum(user->nurturingDivisionExp) : std::string("0");
        peiyushiexp->setText(level >= 8 ? "--/--" : exp + "/" + (info ? info->exp : std::string("--")));
    }
    if (peiyushiBg) {
        if (auto old = peiyushiBg->getChildByName("peiyuIcon")) peiyushiBg->removeChild(old.get());
        if (info && !info->ImgPath.empty()) {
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

void UIPetBreedMap::freshenRankBack(std::int32_t ownRank, const Value& rows) {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    const double now = user ? user->getNowServerTime() : 0;
    if (noticeTxt) noticeTxt->setVisible(!me::model::proxy::PetRankRewardProxy::getInstance().inContest(now));
    rankRows_ = rows.isArray() ? rows : Value::array();
    if (rankList) {
        rankList->setArray({});
        rankList->setVisible(true);
        std::vector<Value> cells;
        for (std::size_t i = 0; i < rankRows_.size(); ++i)
            cells.push_back(rankRows_[i]);
        rankList->setArray(cells);
    }
    if (myRankTxt) myRankTxt->setText(ownRank == 0 ? "未上榜" : std::to_string(ownRank));
    if (myNameTxt) myNameTxt->setText(user ? user->name : std::string());
    if (myPointTxt)
        myPointTxt->setText(
            std::to_string(user ? (selectedTab() == 1 ? user->breedRankWeekly : user->breedRankDaily) : 0));
}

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

std::int32_t UIPetBreedMap::selectedTab() const {
    return tabBtn && tabBtn->selectedIndex() == 1 ? 1 : 0;
}

bool UIPetBreedMap::rankRefreshDue(std::int32_t tab, const platform::runtime::DeviceClock::LocalTime& at) {
    const bool lastQuarter = at.hours == 23 && at.minutes >= 45;
    return tab == 1 ? lastQuarter && at.weekday == 0 : lastQuarter;
}

bool UIPetBreedMap::rankLoopRunning() const {
    return App::timer().has(osvan::core::handlers::CallbackKey::of(this, &UIPetBreedMap::rankTick));
}

void UIPetBreedMap::rankTick() {
    const auto now = platform::runtime::DeviceClock::toLocal(platform::runtime::DeviceClock::nowSeconds());
    const std::int32_t tab = selectedTab();
    if (rankRefreshDue(tab, now)) runCallbackWith(EventBreedPanel::freshen_btn, Value::array({tab}));
}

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
    const auto is = [target](const auto& b) { return b && target == b.get(); };
    if (is(helpBtn)) {
        UIPeiyuHelpAlert::show();
    } else if (is(xiangdaoBtn)) {
        const std::weak_ptr<UIPetBreedMap> weak = std::static_pointer_cast<UIPetBreedMap>(shared_from_this());
        UIPeiyuXiangdaoAlert::show([weak](const Pet& first, const Pet& second) {
            auto self = weak.lock();
            if (!self || !first || !second) return;
            if (first->petLvl() < me::model::vo::PetVo::LVL_SECOND_CLS ||
                second->petLvl() < me::model::vo::PetVo::LVL_SECOND_CLS) {
                alert::useAlert::UIWarnMsgPopup::show(kLevelTooLow);
                return;
            }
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
