/*
 * Shows the pets that can gain stars, with the chosen pet's values, odds, experience and helper,
 * and raises the events for a star attempt. fillPanel or fillWith fills the list, a selected row
 * leads to selectPet, and initPetStrengthenInfo works out the cost type and the star counts to
 * compare with later. tapStrengthen runs the experience bar first and raises ok_btn at its end.
 * OnStrengthPetCallBack takes the result and plays the win or loss effect; afterReply then shows a
 * gained star and refills the panel. Both bar animations share tweenNum_, oldExp_ and addExp_, so
 * only one may run at a time.
 */
#include "me/view/panel/map/chongxing/UIPanelPetStrengthen.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "App.h"
#include "fw/utils/PositionUtil.h"
#include "me/constant/GetClipIndex.h"
#include "me/controller/command/map/CmdPetStrengthen.h"
#include "me/events/map/EventPetStrong.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/CentredPicture.h"
#include "me/view/panel/map/ElementClips.h"
#include "me/view/panel/map/chongxing/UIPanelPetStrengthenChooseAlert.h"
#include "me/view/panel/map/chongxing/UIPanelPetStrengthenRuleAlert.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/SkelvanePlugin.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/data/Value.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"

namespace me::view::panel::map::chongxing {

using me::controller::command::map::CmdPetStrengthen;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::model::vo::PetVo;
using me::module::map::pet::DragonMove;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;
using Guide = me::view::panel::novice::UITriggerGuide;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;

namespace {
constexpr double kTweenSeconds = 0.7;
// The win and loss effects and the star effect last this long (their animations' length).
constexpr double kEffectMs = 1000, kStarEffectMs = 600;
constexpr double kEggScale = 0.32;
constexpr double kSlotPicture = 60;
constexpr double kCellPicture = 64;
constexpr std::int32_t kGuideStep3 = 11;

void setText(const std::shared_ptr<osvan::core::components::Label>& l, const std::string& t) {
    if (l) l->setText(t);
}

// A skeletal effect shown and played from its start, or hidden and stopped.
void playEffect(const std::shared_ptr<osvan::core::components::SkelvanePlugin>& fx, bool on) {
    if (!fx) return;
    fx->setVisible(on);
    if (on)
        fx->setIsAttemptGotoAndPlay("");
    else
        fx->setIsAttemptContinuePlay(false);
}

void showIf(const std::shared_ptr<Component>& c, bool v) {
    if (c) c->setVisible(v);
}

// Default formatting with 15 digits drops trailing zeros: 2.0 becomes "2" and 2.5 stays "2.5".
std::string shortest(double v) {
    std::ostringstream out;
    out.precision(15);
    out << v;
    return out.str();
}

// The result may be null, so callers check it before reading.
const me::model::vo::GlobalParams* params() {
    return me::model::proxy::GameProxy::getInstance().GlobalParam().get();
}
}  // namespace

std::shared_ptr<UIPanelPetStrengthen> UIPanelPetStrengthen::getInstance() {
    static const auto instance = Component::create<UIPanelPetStrengthen>();
    return instance;
}

// Orders by level, then by stars, both from high to low; equal pets keep their order. Pets given
// as (level 15, 3 stars), (20, 0), (15, 7) come out as (20, 0), (15, 7), (15, 3).
std::vector<UIPanelPetStrengthen::Pet> UIPanelPetStrengthen::sortedForStarUp(std::vector<Pet> pets) {
    // Null entries have to go first because the comparison below dereferences both pets.
    pets.erase(std::remove(pets.begin(), pets.end(), nullptr), pets.end());
    std::stable_sort(pets.begin(), pets.end(), [](const Pet& a, const Pet& b) {
        if (a->petLvl() != b->petLvl()) return a->petLvl() > b->petLvl();
        return a->currStar > b->currStar;
    });
    return pets;
}

std::vector<UIPanelPetStrengthen::Pet> UIPanelPetStrengthen::islandStarUpPets() {
    std::vector<Pet> pets;
    // Without a map the result is an empty list, which fillPanel answers with its warning.
    if (const auto& map = UserProxy::getInstance().map)
        for (const auto& p : map->petArr())
            if (p && p->petLvl() >= PetVo::LVL_THIRD_CLS) pets.push_back(p);
    return sortedForStarUp(std::move(pets));
}

// Expresses experience in attempts, as one failed attempt is worth step: exp 30, threshold 100 and
// step 20 give "（1.5/5）". The casts to double keep the fraction, and a step of 0 returns early
// instead of dividing by zero.
std::string UIPanelPetStrengthen::countText(std::int32_t exp, std::int32_t threshold, std::int32_t step) {
    if (step == 0) return "（0/0）";
    return "（" + shortest(static_cast<double>(exp) / step) + "/" +
           shortest(static_cast<double>(threshold) / step) + "）";
}

void UIPanelPetStrengthen::initialize() {
    chongxing2UI::initialize();
    if (!petList) return;
    petList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int i = Handler::arg<int>(a, 1);
        if (!cell) return;
        const bool in = i >= 0 && static_cast<std::size_t>(i) < dragonArr_.size();
        const auto holder = std::dynamic_pointer_cast<Box>(cell->getChildByName("holder"));
        auto frame = std::dynamic_pointer_cast<Image>(cell->getChildByName("bgImage"));
        if (!in) {
            if (holder) holder->removeAllChild();
            return;
        }
        const auto& pet = dragonArr_[static_cast<std::size_t>(i)];
        if (frame) frame->setSkin("png.common2.pet_touxiang_30" + pet->category);
        putCentredPicture(holder, pet->nowPicUrl(), kCellPicture);
        // Compared by pointer, so the row is opaque only if pet_ is the same object as the list
        // entry.
        cell->setAlpha(pet == pet_ ? 1.0 : 0.75);
    });
    petList->selectHandler =
        Handler::make([this](const HandlerArgs& a) { selectPet(Handler::arg<int>(a, 0)); });
}

void UIPanelPetStrengthen::initComponent(const std::optional<std::string>& name) {
    chongxing2UI::initComponent(name);
    // Without the global parameters, the cost and the experience per failure keep the values they
    // had.
    if (const auto* p = params()) {
        onceCostGem_ = p->Dragon_ChargeStar_CostCash;
        failExp_ = p->Dragon_ChargeStar_FailExp;
    }
    showIf(openMC, true);
}

// Called before a new bar animation starts: two of them at once would both write tweenNum_ and
// pull the bar to and fro.
void UIPanelPetStrengthen::stopTween() {
    if (tween_) tween_->kill();
    tween_.reset();
}

// Empties the display and stops whatever could still write to it. pet_ and totalExp_ stay as they
// are, and so does the disabled state of strengthenBtn, which refreshStrengthenBtn lifts.
void UIPanelPetStrengthen::clearPanel() {
    stopTween();
    for (const auto& e : {effectClip1, winEffect, loseEffect, recoverEffect})
        playEffect(e, false);
    // A pending afterReply would find pet_ still set and fill the cleared panel again.
    App::timer().clearTimer(this, &UIPanelPetStrengthen::afterReply);
    App::timer().clearTimer(this, &UIPanelPetStrengthen::afterStarEffect);
    if (figure_) figure_->dispose();
    figure_.reset();
    if (holder) holder->removeAllChild();
    showIf(infoBox, false);
    for (const auto& l : {gailvTXT, txtName, atkTXT, defTXT, hpTXT, speedTXT, tujianjiachengTXT,
                          xingtaojiachengTXT, extraAtkTXT, extraDefTXT, extraHpTXT, extraSpeedTXT})
        setText(l, "");
    if (lvTXT) lvTXT->setLabels("0");
    showIf(element1, false);
    showIf(element2, false);
    showIf(star1, false);
    if (eggHolder) eggHolder->removeAllChild();
    // Back to the state without a pet until initPetStrengthenInfo finds the real cost type.
    costType_ = CmdPetStrengthen::NoPet;
    lastStarNUM_ = sucStarNUM_ = lastMaxStarNum_ = 0;
}

void UIPanelPetStrengthen::fillPanel() {
    pet_.reset();
    OnStrengthPetCallBack();
    showList(islandStarUpPets());
    // While the novice guide is open, an empty list brings up no warning, so the player is not
    // sent out of the screen.
    if (!dragonArr_.empty() || Guide::isOpenNovice) return;
    std::weak_ptr<UIPanelPetStrengthen> weak =
        std::static_pointer_cast<UIPanelPetStrengthen>(sharedFromThis());
    // The callback ignores which button was pressed and asks for the close in each case, provided
    // the panel still exists.
    UIWarnMsgPopup::show("您当前没有15级及以上的神兽，抓紧时间去培养吧～", [weak](const std::string&) {
        if (auto self = weak.lock())
            self->runCallbackWith(me::events::map::EventPetStrong::close_btn, Value::array());
    });
}

void UIPanelPetStrengthen::fillWith(std::vector<Pet> pets) {
    pet_.reset();
    OnStrengthPetCallBack();
    showList(sortedForStarUp(std::move(pets)));
}

void UIPanelPetStrengthen::showList(std::vector<Pet> pets) {
    dragonArr_ = std::move(pets);
    if (!petList) return;
    petList->stopTween();
    // Clearing the selection makes the later choice of row 0 a change even if row 0 was selected
    // already.
    petList->setSelectedIndex(-1);
    platform::data::ValueArray indices;
    for (std::size_t i = 0; i < dragonArr_.size(); ++i)
        indices.emplace_back(static_cast<double>(i));
    petList->setArray(indices);
    petList->scrollTo(0);
    if (!dragonArr_.empty()) petList->setSelectedIndex(0);
}

void UIPanelPetStrengthen::selectPet(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= dragonArr_.size()) return;
    pet_ = dragonArr_[static_cast<std::size_t>(index)];
    // Comes before the filling steps, because it would wipe the figure and the texts they set.
    clearPanel();
    const PetVo& pet = *pet_;
    // Needed before initPetStrengthenInfo, whose experience bar and attempt count both use
    // totalExp_ as the threshold.
    totalExp_ = CmdPetStrengthen::getTotalExp(pet);
    showIf(infoBox, true);
    if (holder) {
        figure_ =
            std::make_shared<DragonMove>(pet.nowSwfUrl(), pet.nowSwfClassStr(), DragonMove::STATE_STAND);
        figure_->start();
        holder->addChild(figure_);
        figure_->fitToFrame(holder.get());
    }
    initPetStrengthenInfo();
    setText(moneyTXT,
            pet.currStar >= CmdPetStrengthen::kTopStar ? "已满级" : std::to_string(onceCostGem_) + "钻石");
    setText(txtName, pet.name);
    if (lvTXT) lvTXT->setLabels(std::to_string(pet.petLvl()));
    showElementClips(pet, element1, element2);
    if (petList) petList->refresh();
}

// The text shows the raw value while the bar is capped at full: 150 of 200 sets it to 0.75, 250 of
// 200 to 1. A threshold of 0 or less gives an empty bar and no division.
void UIPanelPetStrengthen::showExp(std::int32_t value) {
    setText(expText, std::to_string(value) + "/" + std::to_string(maxExp_));
    if (expBar) expBar->setValue(maxExp_ > 0 ? std::min(1.0, static_cast<double>(value) / maxExp_) : 0.0);
}

void UIPanelPetStrengthen::refreshExp() {
    // A running animation would overwrite the value set here with its next step.
    stopTween();
    if (!pet_) return;
    // At the top star there is no next threshold to fill, so the bar is full and the text shows
    // the total against itself.
    if (pet_->currStar >= CmdPetStrengthen::kTopStar) {
        maxExp_ = totalExp_;
        setText(expText, std::to_string(totalExp_) + "/" + std::to_string(totalExp_));
        if (expBar) expBar->setValue(1);
        return;
    }
    maxExp_ = totalExp_;
    // The missing threshold is only logged; showExp copes with it by leaving the bar empty.
    if (maxExp_ <= 0) App::log().error("UIPanelPetStrengthen", "no star threshold for pet", pet_->index);
    showExp(pet_->currStarExp);
}

void UIPanelPetStrengthen::refreshMsgShow() {
    if (!pet_) return;
    // The highest star ever reached decides here, not the present one: a pet at star 5 with
    // maxStar 9 is shown 10 as its goal.
    const bool below = pet_->maxStar < CmdPetStrengthen::kTopStar;
    showIf(maxShow, below);
    if (!below) return;
    setText(starNum, std::to_string(pet_->maxStar + 1));
    if (failExp_ == 0) App::log().error("UIPanelPetStrengthen", "Dragon_ChargeStar_FailExp is 0");
    setText(countShow, countText(pet_->currStarExp, totalExp_, failExp_));
}

void UIPanelPetStrengthen::refreshStrengthenBtn() {
    // Undoes the lock set in tapStrengthen. It runs with each refill of the pet's info and after a
    // hide.
    if (strengthenBtn) strengthenBtn->setDisabled(false);
}

void UIPanelPetStrengthen::initPetStrengthenInfo() {
    if (!pet_) return;
    PetVo& pet = *pet_;
    refreshExp();
    refreshMsgShow();
    refreshStrengthenBtn();
    // The stars before the next attempt; afterReply measures a gain against these two values.
    lastStarNUM_ = pet.currStar;
    lastMaxStarNum_ = pet.maxStar;
    const Value rates =
        ConfigText::object(params() ? params()->Dragon_ChargeStar_SuccessRate : "", "UIPanelPetStrengthen");
    // Rates are keyed by the star aimed at: a pet at star 4 looks up "5". If there is no such
    // entry, the text and its picture are hidden.
    const std::string next = std::to_string(pet.currStar + 1);
    const bool hasRate = rates.has(next);
    setText(gailvTXT, hasRate ? rates[next].toString() + "%" : std::string());
    showIf(gailvTXT, hasRate);
    showIf(gailvImg, hasRate);
    setText(atkTXT, std::to_string(pet.getAtk()));
    setText(speedTXT, std::to_string(pet.getSpeed()));
    setText(defTXT, std::to_string(pet.getDef()));
    setText(hpTXT, std::to_string(pet.getHP()));
    auto& pets = me::model::proxy::ZumbraProxy::getInstance();
    setText(tujianjiachengTXT, pets.getZumberaBookAttributeExtra(pet).name);
    setText(xingtaojiachengTXT, pets.getZumberaStarExtraInfo(pet).name);
    if (star1) {
        star1->setVisible(true);
        star1->setValue(pet.currStar);
    }
    if (pet.currStar < CmdPetStrengthen::kTopStar) {
        const auto gain = [&](std::int32_t stat) {
            // The gain is the difference between two star bonuses: if the bonus is 30 now and 45
            // at the next star, the text is "+15".
            return "+" + std::to_string(PetVo::getStarExtra(stat, pet.currStar + 1) -
                                        PetVo::getStarExtra(stat, pet.currStar));
        };
        setText(extraAtkTXT, gain(pet.curLevelAttack()));
        setText(extraDefTXT, gain(pet.curLevelDefense()));
        setText(extraHpTXT, gain(pet.curLevelHp()));
        setText(extraSpeedTXT, gain(pet.curLevelSpeed()));
    }
    const auto assistant = CmdPetStrengthen::findAssistant(pet);
    // Kept for the two buttons: both refusal checks and both events use the cost type found here.
    costType_ = assistant.costType;
    if (costType_ == CmdPetStrengthen::NotNeeded) return;
    if (eggHolder) eggHolder->removeAllChild();
    if (eggBox && eggBox->numChildren() > 0) eggBox->getChildAt(0)->setVisible(false);
    // With no helper to be had, the whole slot is hidden.
    if (costType_ == CmdPetStrengthen::Missing) {
        showIf(eggBox, false);
        return;
    }
    showIf(eggBox, true);
    if (!eggHolder) return;
    auto frame = Component::create<Image>(std::string("png.common2.pet_touxiang_30") + pet.category);
    frame->setWidth(eggHolder->width());
    frame->setHeight(eggHolder->height());
    // An egg from the store is shown by its egg picture, any other helper by the pet's present
    // look.
    const std::string picture = costType_ == CmdPetStrengthen::StoreEgg ? pet.eggPicUrl() : pet.nowPicUrl();
    auto box = Component::create<Box>();
    box->setWidth(eggHolder->width());
    box->setHeight(eggHolder->height());
    // An egg is sized by the slot, 0.32 × 2.5 = 0.8 of its width, so 80 in a slot 100 wide. A pet
    // picture gets the fixed size 60.
    putCentredPicture(
        box, picture,
        costType_ == CmdPetStrengthen::StoreEgg ? eggHolder->width() * kEggScale * 2.5 : kSlotPicture);
    // Added before the picture so that the frame lies beneath it.
    eggHolder->addChild(frame);
    eggHolder->addChild(box);
}

void UIPanelPetStrengthen::setTweenNum(double v) {
    tweenNum_ = v;
    showExp(static_cast<std::int32_t>(platform::data::Value(std::floor(oldExp_ + addExp_ * v)).toInt()));
}

void UIPanelPetStrengthen::userInfoChangCallBack() {
    const auto& user = UserProxy::getInstance().user();
    setText(cashTXT, std::to_string(user ? user->cash() : 0));
}

void UIPanelPetStrengthen::tapStrengthen() {
    // Has to refuse a null pet as well, since pet_ is dereferenced further down without another
    // check.
    if (auto r = CmdPetStrengthen::refusal(pet_.get(), costType_)) {
        UIWarnMsgPopup::show(*r);
        return;
    }
    if (!me::model::proxy::PayProxy::getInstance().checkUser(0, onceCostGem_)) return;
    // Locks the button until the info is filled again, so that a second tap during the animation
    // or the wait cannot raise a second attempt.
    if (strengthenBtn) strengthenBtn->setDisabled(true);
    stopTween();
    oldExp_ = pet_->currStarExp;
    // The result is not known yet, so the bar runs by the amount a failed attempt adds.
    addExp_ = failExp_;
    tweenNum_ = 0;
    platform::tween::TweenVars vars;
    vars.ease = &platform::tween::Ease::linear;
    vars.properties.push_back(
        {"tweenNum", [this] { return tweenNum_; }, [this](double v) { setTweenNum(v); }, 1.0});
    vars.onComplete = [this] {
        // The finished animation is let go here, so a later stopTween has nothing to kill.
        tween_.reset();
        if (!pet_) return;
        // Counts the attempt in advance without touching the pet: 40 experience, 20 per failure
        // and a threshold of 100 show "（3/5）".
        setText(countShow, countText(pet_->currStarExp + failExp_, totalExp_, failExp_));
        // Raised only when the bar has finished, so the request goes out 0.7 seconds after the
        // tap.
        runCallbackWith(me::events::map::EventPetStrong::ok_btn,
                        Value::array({Value(costType_), Value(CmdPetStrengthen::strengthenBuildingIndex())}));
    };
    tween_ = App::tween().tweens().to(this, kTweenSeconds, std::move(vars));
}

void UIPanelPetStrengthen::tapOpen() {
    if (auto r = CmdPetStrengthen::openRefusal(pet_.get(), costType_)) {
        UIWarnMsgPopup::show(*r);
        return;
    }
    std::weak_ptr<UIPanelPetStrengthen> weak =
        std::static_pointer_cast<UIPanelPetStrengthen>(sharedFromThis());
    // The cost type is copied when the question is asked, because costType_ changes if another pet
    // is selected before the answer.
    const std::int32_t cost = costType_;
    UIQuerryMsgPopup::show("确定要开启冲星吗？", [weak, cost](const std::string& button) {
        auto self = weak.lock();
        if (!self || button != UIQuerryMsgPopup::okBtn) return;
        self->runCallbackWith(me::events::map::EventPetStrong::open_strengthen, Value::array({Value(cost)}));
    });
}

void UIPanelPetStrengthen::OnStrengthPetCallBack(bool won, const Pet& pet, std::int32_t expAfter,
                                                 std::int32_t expToAnimate, const Pet& assistant,
                                                 std::int32_t jump) {
    userInfoChangCallBack();
    // No pet means there is no result to show: the cash is refreshed and the panel emptied.
    if (!pet) {
        clearPanel();
        return;
    }
    pet_ = pet;
    expStar_ = jump;
    setText(moneyTXT,
            pet->currStar >= CmdPetStrengthen::kTopStar ? "已满级" : std::to_string(onceCostGem_) + "钻石");
    // afterReply compares this with lastStarNUM_, which still holds the stars from before the
    // attempt.
    sucStarNUM_ = pet->currStar;
    oldExp_ = expAfter;
    addExp_ = expToAnimate;
    // An assisting pet leaves the list only when it left the island.
    if (assistant) {
        const auto& map = UserProxy::getInstance().map;
        bool still = false;
        if (map)
            for (const auto& p : map->petArr())
                still = still || p == assistant;
        auto it = std::find(dragonArr_.begin(), dragonArr_.end(), assistant);
        if (!still && it != dragonArr_.end()) {
            dragonArr_.erase(it);
            std::vector<Pet> copy = dragonArr_;
            // showList selects row 0, which can replace pet_ through selectPet. The pet of the
            // reply is remembered so that its row can be selected again.
            const auto shown = pet_;
            showList(copy);
            if (auto pos = std::find(dragonArr_.begin(), dragonArr_.end(), shown); pos != dragonArr_.end())
                petList->setSelectedIndex(static_cast<int>(pos - dragonArr_.begin()));
        }
    }
    playEffect(won ? winEffect : loseEffect, true);
    // The rest waits for the win or loss effect to end.
    App::timer().doOnce(kEffectMs, this, &UIPanelPetStrengthen::afterReply);
}

void UIPanelPetStrengthen::afterReply() {
    playEffect(winEffect, false);
    playEffect(loseEffect, false);
    if (!pet_) return;
    // No star gained, as after a failure at star 5 (5 >= 5): the info is refilled and no star
    // effect plays.
    if (lastStarNUM_ >= sucStarNUM_) {
        initPetStrengthenInfo();
        return;
    }
    placeStarEffect();
    playEffect(effectClip1, true);
    App::timer().doOnce(kStarEffectMs, this, &UIPanelPetStrengthen::afterStarEffect);
    // The bar runs again when expStar_ is 1 or the star is a new highest one. With a former
    // highest of 9, reaching 10 animates, while regaining 8 goes to the plain refill unless
    // expStar_ is 1.
    if (expStar_ == 1 || sucStarNUM_ > lastMaxStarNum_) {
        tweenNum_ = 0;
        platform::tween::TweenVars vars;
        vars.ease = &platform::tween::Ease::linear;
        vars.properties.push_back(
            {"tweenNum", [this] { return tweenNum_; }, [this](double v) { setTweenNum(v); }, 1.0});
        vars.onComplete = [this] {
            tween_.reset();
            if (!pet_) return;
            // The threshold is taken for the new star only now; until here the bar ran against the
            // old one.
            totalExp_ = CmdPetStrengthen::getTotalExp(*pet_);
            // Written to the pet object itself, so whoever else holds this pet sees the experience
            // start from 0 too.
            pet_->currStarExp = 0;
            initPetStrengthenInfo();
        };
        stopTween();
        tween_ = App::tween().tweens().to(this, kTweenSeconds, std::move(vars));
    } else {
        initPetStrengthenInfo();
    }
}

void UIPanelPetStrengthen::afterStarEffect() {
    playEffect(effectClip1, false);
}

// Puts the effect over star n in two rows of eight, 20 apart. Relative to star1, star 1 is at x
// -11, y -8, star 8 at x 129, y -8, and star 9 starts the second row at x -11, y 12.
void UIPanelPetStrengthen::placeStarEffect() {
    if (!effectClip1 || !star1 || sucStarNUM_ < 1) return;
    const int n = sucStarNUM_;
    effectClip1->setX(star1->x() - 11 + 20 * ((n - 1) % 8));
    effectClip1->setY(star1->y() + (n <= 8 ? -8 : 12));
}

void UIPanelPetStrengthen::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelPetStrengthen::onTap);
}

void UIPanelPetStrengthen::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPetStrengthen::onTap);
}

void UIPanelPetStrengthen::afterHide() {
    chongxing2UI::afterHide();
    clearPanel();
    // clearPanel stops a running attempt animation but leaves the button locked, so it is unlocked
    // here for the next show.
    refreshStrengthenBtn();
}

void UIPanelPetStrengthen::onTap(MouseEvent& e) {
    using E = me::events::map::EventPetStrong;
    // Goes up through the parents until a known name is found, so clicks on parts inside a button
    // count for that button. The panel itself is not tested.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& name = d->name();
        if (name == "selectBtn") {
            std::weak_ptr<UIPanelPetStrengthen> weak =
                std::static_pointer_cast<UIPanelPetStrengthen>(sharedFromThis());
            UIPanelPetStrengthenChooseAlert::show([weak](const std::vector<Pet>& pets) {
                if (auto self = weak.lock()) self->fillWith(pets);
            });
            return;
        }
        if (name == "ruleBtn") {
            // The guide moves on only if it stands at step 11; at other steps the button just
            // opens the rules.
            if (Guide::isOpenNovice && Guide::num == kGuideStep3) Guide::continuePlay();
            UIPanelPetStrengthenRuleAlert::show();
            return;
        }
        if (name == "shopBtn") return runCallbackWith(E::shop_btn, Value::array());
        if (name == "btnClose") return runCallbackWith(E::close_btn, Value::array());
        if (name == "strengthenBtn") {
            // The click listener sits on the panel and not on the button, so the disabled state
            // has to be tested here.
            if (strengthenBtn && !strengthenBtn->disabled()) tapStrengthen();
            return;
        }
        if (name == "openBtn") return tapOpen();
    }
}

}  // namespace me::view::panel::map::chongxing
