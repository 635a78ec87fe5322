/*
 * Shows one pet in either a feed tab or a grade tab and turns taps into named callbacks for
 * outside code to act on. fillPanel stores the pet, feed row, building and player that the later
 * steps read, so it comes first. A tap on feed or one-key feed is checked against PetFeedRules and
 * raised as an event; the result comes back through feedDragon or oneKeyFeedDragon, which redraw
 * the panel. Both add to a pending feed count and food total, which the close and evolve paths
 * zero and hand over. Timers drive the level bar, the figure and the level-up effect, and
 * beforeHide stops them.
 */
#include "me/view/panel/map/UIPetFeedMap.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "URI.h"
#include "fw/utils/PositionUtil.h"
#include "fw/utils/Sutil.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/constant/GetClipIndex.h"
#include "me/constant/SubCategoryIdConst.h"
#include "me/constant/ZumbraAttributeConst.h"
#include "me/events/map/EventPetFeedPanel.h"
#include "me/model/proxy/AttackProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetFeed.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/fight/SkillVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/PetFeedRules.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/scene/SceneBase.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/data/Saturating.h"
#include "platform/mvc/Facade.h"

namespace me::view::panel::map {

using me::events::map::EventPetFeedPanel;
using me::model::vo::PetVo;
using me::module::map::pet::DragonMove;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using me::view::panel::novice::UINovice;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Saturating;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
// Shown by onPromote when the blood held is less than a promotion costs.
constexpr const char* kBloodShort = "神兽血液不足，请到祭血塔萃取神血";

// Rounds to a whole number, halves away from zero, so 12.5 gives "13". A NaN or infinity gives an
// empty string, because llround has no defined result for them.
std::string text(double v) {
    if (!std::isfinite(v)) return "";
    return std::to_string(static_cast<long long>(std::llround(v)));
}

// A control the layout lacks is a null pointer here, so callers can pass a label without testing
// it.
void setText(const std::shared_ptr<Label>& label, const std::string& value) {
    if (label) label->setText(value);
}

// "+" and the bonus, shown only when there is one.
void setExtra(const std::shared_ptr<Label>& label, std::int64_t value) {
    if (!label) return;
    label->setText("+" + std::to_string(value));
    label->setVisible(value != 0);
}

// A non-finite value counts as 0, so it adds nothing to the sum it goes into.
std::int64_t roundStat(double v) {
    return std::isfinite(v) ? std::llround(v) : 0;
}
}  // namespace

// The panel is built on the first call and the static pointer then holds it until the program
// ends. That is why the handlers and timers can capture a bare this.
std::shared_ptr<UIPetFeedMap> UIPetFeedMap::getInstance() {
    static const auto instance = Component::create<UIPetFeedMap>();
    return instance;
}

void UIPetFeedMap::initialize() {
    // The base class runs first, before skillList is tested and given its handlers.
    weiyangUI::initialize();
    if (!skillList) return;
    skillList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        // The list can ask for a position that _skillArr does not have; such a cell is left as it
        // was.
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= _skillArr.size()) return;
        const auto skill = me::model::proxy::AttackProxy::getInstance().getSkillById(_skillArr[index]);
        // Skills unlock by position: with four skills and _sklOpenCount at 2, positions 0 and 1
        // are open, while 2 and 3 show the limits 10 and 15 from kLimitArr.
        const bool open = index < _sklOpenCount;
        if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName("describeTXT")))
            l->setText(skill ? skill->name : std::string());
        if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName("limitTXT"))) {
            // kLimitArr has four entries, so the test on index keeps a fifth skill from reading
            // past its end; that skill gets an empty label.
            l->setText(index < 4 ? std::to_string(kLimitArr[index]) + "级解锁" : std::string());
            l->setVisible(!open);
        }
        for (const char* cover : {"grayImg", "lockImg"})
            if (auto c = cell->getChildByName(cover)) c->setVisible(!open);
        if (auto box = std::dynamic_pointer_cast<Box>(cell->getChildByName("skillIcon"))) {
            // The same cell can be drawn again, so the old icon goes first; otherwise icons would
            // pile up in the box.
            box->removeAllChild();
            if (skill) {
                auto icon = Component::create<Image>(skill->imgUrl());
                icon->setWidth(44);
                icon->setHeight(44);
                box->addChild(icon);
            }
        }
    });
    skillList->selectHandler = Handler::make([this](const HandlerArgs& a) {
        const int index = Handler::arg<int>(a, 0);
        if (index < 0 || static_cast<std::size_t>(index) >= _skillArr.size()) return;
        // A skill without a row writes nothing.
        if (const auto skill = me::model::proxy::AttackProxy::getInstance().getSkillById(_skillArr[index]))
            setText(skillDescriptTXT, skill->describe);
    });
}

// Sets every baseline for a newly shown pet. The pending count and food are zeroed without being
// sent, so feeds made on an earlier pet must have been handed over before this runs. Any showType
// other than "category" opens the feed tab. Without a pet the player's figures are still drawn,
// and the rest is skipped.
void UIPetFeedMap::fillPanel(const Pet& pet, const Feed& feed, const Building& building, const User& user,
                             const std::string& showType) {
    hideEffect();
    if (sellBox) sellBox->setVisible(true);
    _feedCount = 0;
    pendingFood_ = 0;
    _pet = pet;
    _dragonFeed = feed;
    _habitatBuild = building;
    _dragonUser = user;
    showType_ = showType == "category" ? "category" : "feed";
    fillUserInfo();
    if (!pet) return;
    // The sell event sends this count as it stood when the panel was filled; later feeds do not
    // change it.
    _oldPetFeedCnt_sell = pet->feedCount;
    // feedDragon and oneKeyFeedDragon compare the pet's level with oldLv to notice a level gain.
    oldLv = pet->petLvl();
    const bool grade = showType_ == "category";
    if (WeiYangBox) WeiYangBox->setVisible(!grade);
    if (JinJieBox) JinJieBox->setVisible(grade);
    if (grade)
        initPinJiePanel();
    else
        fillFeedTab();
}

// Draws what both tabs have in common. It dereferences _pet without a test, so its callers must
// have checked it, as fillPanel and initPinJiePanel do.
void UIPetFeedMap::fillShared() {
    const auto& pet = *_pet;
    if (starLevel) {
        starLevel->setVisible(pet.currStar > 0);
        starLevel->setValue(pet.currStar);
    }
    const std::shared_ptr<osvan::core::components::Clip> icons[] = {elementMC1, elementMC2};
    for (const auto& icon : icons)
        if (icon) icon->setVisible(false);
    // Counts the icons used, not the elements read, so an element without a frame leaves no gap:
    // frames -1 and 5 put the 5 on elementMC1. Elements beyond the second usable one are ignored.
    std::size_t next = 0;
    for (const auto& element : pet.elementArr()) {
        if (next >= std::size(icons)) break;
        const int frame = me::constant::GetClipIndex::getPetAttributeAtClipIndex(element);
        if (frame < 0) continue;
        if (const auto& icon = icons[next]) {
            icon->setFrame(frame);
            icon->setVisible(true);
        }
        ++next;
    }
    setText(tfNeedFood, _dragonFeed ? _dragonFeed->everytime : std::string());
    if (awakeFlag) awakeFlag->setVisible(pet.awakeState == 1);
    setText(tfDragonName, pet.name);
    setText(tfRate, std::to_string(pet.getCurCoin()));
    setText(tfDescript, pet.dragoninfo);
    setText(tfDragonLevel, std::to_string(pet.petLvl()));
    setText(categoryTxt, me::model::proxy::ZumbraProxy::getPetCategoryName(pet.category).value_or(""));
    // Each counted feed is a quarter of the bar, so a modFeedCnt() of 3 gives 0.75. The bar jumps
    // there at once, and the stored target matches it, so nothing is left to animate.
    if (feedProg) feedProg->setValue(pet.modFeedCnt() * 0.25);
    _progValueAfterFeed = pet.modFeedCnt() * 0.25;
    updateButtons();
    // Standing state and a zero count go with the standing figure loaded below; onAnimationCount
    // switches on from here.
    _state = 0;
    _addRandomNum = 0;
    loadFigure(DragonMove::STATE_STAND);
}

void UIPetFeedMap::fillFeedTab() {
    setText(skillDescriptTXT, "");
    fillSkills();
    fillShared();
    fillStats();
    auto& pet = *_pet;
    // The reference leads to the pet object shared with the caller, so this changes that pet and
    // not a copy.
    if (_dragonUser) pet.currHomePoint = _dragonUser->CurrentHomeGrade;
    // The extra is the full stat minus the part that comes from the level: 520 in all with 500
    // from the level shows "+20". The first operand is widened to 64 bits so the subtraction
    // cannot overflow a 32-bit value.
    setExtra(extraHpTXT, std::int64_t{pet.getHP()} - pet.curLevelHp());
    setExtra(extraAtkTXT, std::int64_t{pet.getAtk()} - pet.curLevelAttack());
    setExtra(extraDefTXT, std::int64_t{pet.getDef()} - pet.curLevelDefense());
    setExtra(extraSpeedTXT, std::int64_t{pet.getSpeed()} - pet.curLevelSpeed());
    // No extra is worked out for this stat; passing 0 hides the label.
    setExtra(extraCritTXT, 0);
}

// Writes the stats that come from the level alone; fillFeedTab puts the difference to the full
// stats in the extra labels.
void UIPetFeedMap::fillStats() {
    const auto& pet = *_pet;
    // fillShared sets this label too, but afterLevelUp calls fillStats without it, and the rate
    // has to follow the new level.
    setText(tfRate, std::to_string(pet.getCurCoin()));
    setText(txtHP, std::to_string(pet.curLevelHp()));
    setText(txtATK, std::to_string(pet.curLevelAttack()));
    setText(txtDef, std::to_string(pet.curLevelDefense()));
    setText(txtSpeed, std::to_string(pet.curLevelSpeed()));
    // A non-finite value reads "0%" here, where text() alone would leave a bare percent sign.
    setText(txtCrit, (std::isfinite(pet.baoji) ? text(pet.baoji) : std::string("0")) + "%");
}

void UIPetFeedMap::fillSkills() {
    _skillArr = _pet->getSkillArr();
    _sklOpenCount = static_cast<std::int32_t>(_pet->getCurSkillArr().size());
    // The zeros are placeholders: only the array's length counts, as the render handler looks up
    // _skillArr by position. Both _skillArr and _sklOpenCount must therefore be set before this
    // call.
    if (skillList) skillList->setArray(platform::data::ValueArray(_skillArr.size(), Value(0)));
}

// Feeding and evolving exclude each other: a pet that must advance gets the evolve button in place
// of both feed controls.
void UIPetFeedMap::updateButtons() {
    const bool advance = checkPetIsNeedAdvance();
    if (btnAdvance) btnAdvance->setVisible(advance);
    if (btnFeed) btnFeed->setVisible(!advance);
    if (oneKeyBox) oneKeyBox->setVisible(!advance);
}

bool UIPetFeedMap::checkPetIsNeedAdvance() const {
    return _pet && _pet->isNeedAdvance();
}

void UIPetFeedMap::fillUserInfo() {
    // The player given to the panel comes first, and the proxy's current user fills in when there
    // is none.
    const auto& user = _dragonUser ? _dragonUser : me::model::proxy::UserProxy::getInstance().user();
    if (!user) return;
    auto& users = me::model::proxy::UserProxy::getInstance();
    setText(userLvlTf, std::to_string(user->level));
    if (expMc) {
        const auto row = users.getUserLvById(std::to_string(user->level));
        const auto next = users.getUserLvById(std::to_string(user->level + 1));
        // Stays 0, an empty bar, when either level row is missing, as at the last level, which has
        // no next one.
        double value = 0;
        if (row && next) {
            const double need = me::model::vo::ConfigText::toInt(next->xp_need);
            // Progress is the xp gained since this level began over what the next level needs:
            // with 150 xp, 100 required for the level and 200 needed, the bar stands at 0.25. need
            // is a double, which keeps the division from being cut to a whole number.
            if (need > 0) value = (user->xp - me::model::vo::ConfigText::toInt(row->xp_required)) / need;
        }
        // Keeps the bar between empty and full when the xp lies outside the level's range.
        expMc->setValue(std::clamp(value, 0.0, 1.0));
    }
    setText(goldTf, fw::utils::Sutil::getChineseNum(user->gold()));
    setText(foodTf, fw::utils::Sutil::getChineseNum(user->food()));
    setText(cashTf, fw::utils::Sutil::getChineseNum(user->cash()));
    setText(yuanbaoTf, fw::utils::Sutil::getChineseNum(user->yuanbao));
}

std::int32_t UIPetFeedMap::playerLevel() const {
    const auto& user = _dragonUser ? _dragonUser : me::model::proxy::UserProxy::getInstance().user();
    return user ? user->level : 0;
}

// The highest pet level the scene allows, which the feed and evolve rules take as a limit; 11
// applies while there is no scene.
std::int32_t UIPetFeedMap::altarCap() const {
    const auto& scene = me::view::scene::SceneBase::getInstance();
    return scene ? scene->getPetMaxLvl() : 11;
}

// Takes in the result of one feed. The feed counts as pending before the pet is tested, so it is
// still sent on close when pet is null. The level is compared with oldLv, which onFeed sets just
// before raising the event.
void UIPetFeedMap::feedDragon(const User& user, const Pet& pet, const Feed& feed, double price) {
    if (user) _dragonUser = user;
    _pet = pet;
    _dragonFeed = feed;
    ++_feedCount;
    // One NaN or infinite price would spoil the running total for good, so it is left out while
    // the feed itself still counts.
    if (std::isfinite(price)) pendingFood_ += price;
    fillUserInfo();
    updateButtons();
    if (!pet) return;
    // The tutorial step moves on once feeding has brought the pet to the point where it must
    // evolve.
    if (UINovice::num == UINovice::feedPet3 && pet->isNeedAdvance()) UINovice::continuePlay();
    setText(tfNeedFood, feed ? feed->everytime : std::string());
    setText(tfDragonLevel, std::to_string(pet->petLvl()));
    if (pet->petLvl() > oldLv) {
        fw::utils::morv::AudioPlayer::getInstance().PlayBGS(URI::soundUrl() +
                                                            fw::utils::morv::AudioPlayer::bgs_dragonlvlup);
        if (effectClip) {
            effectClip->setVisible(true);
            // The effect shows for 800 ms; hideEffect also drops this timer when the panel is
            // refilled or hidden sooner.
            App::timer().doOnce(800, this, &UIPetFeedMap::hideEffect);
        }
        afterLevelUp();
        // After a level gain the bar runs to full instead of to the new level's quarter.
        startBar(1);
    } else {
        startBar(pet->modFeedCnt() * 0.25);
    }
}

void UIPetFeedMap::afterLevelUp() {
    fillStats();
    // Moving the baseline up keeps the same gain from being handled again on the next feed.
    oldLv = _pet->petLvl();
    fillSkills();
    // The team's strength changes only for a pet of the normal army.
    const auto& army = me::model::proxy::FightProxy::getInstance()._fightDragonArr;
    const std::int32_t index = me::model::vo::ConfigText::toInt(_pet->index);
    // A pet outside the army leaves the fight power as it was, so no notification goes out.
    if (std::find(army.begin(), army.end(), index) == army.end()) return;
    if (auto* f = platform::mvc::Facade::current())
        f->sendNotification("UserHeadInfoCommand", Value(), "UserHeadInfoCommand_fightPower_changed");
}

// Takes in the result of a whole batch. Unlike feedDragon it sets the bar directly without
// animating it, and it looks up the feed row itself, since the batch may have crossed several
// levels.
void UIPetFeedMap::oneKeyFeedDragon(const User& user, const Pet& pet, double cost) {
    if (user) _dragonUser = user;
    _pet = pet;
    if (!pet) return;
    // The batch size is the pet's feed count now minus the one onOneKey stored: 12 before and 20
    // after adds 8. The saturating calls stop at the limits of the type instead of wrapping round.
    _feedCount = Saturating::add(_feedCount, Saturating::sub(pet->feedCount, _oldPetFedCnt));
    if (std::isfinite(cost)) pendingFood_ += cost;
    fillUserInfo();
    updateButtons();
    _dragonFeed =
        me::model::proxy::BuildProxy::getInstance().getDragonFeedByLevel(std::to_string(pet->petLvl()));
    setText(tfNeedFood, _dragonFeed ? _dragonFeed->everytime : std::string());
    setText(tfDragonLevel, std::to_string(pet->petLvl()));
    // A bar still moving from a single feed is stopped here. Its last tick would have turned
    // touches back on, so that has to be done by hand.
    App::timer().clearTimer(this, &UIPetFeedMap::onBarTick);
    barRunning_ = false;
    setMouseChildren(true);
    _progValueAfterFeed = pet->modFeedCnt() * 0.25;
    if (feedProg)
        feedProg->setValue(_progValueAfterFeed >= 1 && !pet->isNeedAdvance() ? 0 : _progValueAfterFeed);
    if (pet->petLvl() > oldLv) afterLevelUp();
}

// Starts the animation that onBarTick ends. Code that clears the timer early must also reset
// barRunning_ and turn touches back on, or the panel stays deaf to taps.
void UIPetFeedMap::startBar(double target) {
    _progValueAfterFeed = target;
    barRunning_ = true;
    // No touches while the bar moves: the next feed waits for it.
    setMouseChildren(false);
    App::timer().doLoop(kBarStepMs, this, &UIPetFeedMap::onBarTick);
}

void UIPetFeedMap::onBarTick() {
    // PetFeedRules works out the next bar value and whether the run is over; whether the pet must
    // evolve is an input, so it is asked afresh on each tick.
    const auto step = PetFeedRules::barTick(barValue(), _progValueAfterFeed, checkPetIsNeedAdvance());
    if (feedProg) feedProg->setValue(step.value);
    if (!step.done) return;
    App::timer().clearTimer(this, &UIPetFeedMap::onBarTick);
    barRunning_ = false;
    setMouseChildren(true);
}

void UIPetFeedMap::finishBar() {
    // barRunning_ goes false on the last tick and ends the loop; the limit of 1000 keeps a bar
    // that never reports its end from hanging the caller.
    for (int i = 0; i < 1000 && barRunning_; ++i)
        onBarTick();
}

double UIPetFeedMap::barValue() const {
    return feedProg ? feedProg->value() : 0;
}

void UIPetFeedMap::hideEffect() {
    // Dropping the timer matters when this is called early: a leftover one would cut short the
    // next effect.
    App::timer().clearTimer(this, &UIPetFeedMap::hideEffect);
    if (effectClip) effectClip->setVisible(false);
}

// Swaps the figure for one in the given state and restarts the one-second count. The old timer and
// figure go first, even when there is no container for a new one.
void UIPetFeedMap::loadFigure(const std::string& state) {
    if (!_pet) return;
    App::timer().clearTimer(this, &UIPetFeedMap::onAnimationCount);
    clearFigure();
    if (!mcDragonContainer) return;
    figure_ = std::make_shared<DragonMove>(_pet->nowSwfUrl(), _pet->nowSwfClassStr(), state);
    figure_->start();
    mcDragonContainer->addChild(figure_);
    figure_->fitToFrame(mcDragonContainer.get());
    _addRandomNum = 0;
    App::timer().doLoop(1000, this, &UIPetFeedMap::onAnimationCount);
}

void UIPetFeedMap::onAnimationCount() {
    // Five ticks of 1000 ms pass before a switch, so each state lasts about five seconds.
    // loadFigure then resets the count, and the figure alternates between standing and special.
    if (++_addRandomNum < 5) return;
    _state = _state == 0 ? 1 : 0;
    loadFigure(_state == 0 ? DragonMove::STATE_STAND : DragonMove::STATE_special);
}

void UIPetFeedMap::clearFigure() {
    // The figure is disposed while the pointer still reaches it; the container holds its own
    // reference, so its children are removed as well.
    if (figure_) figure_->dispose();
    figure_.reset();
    if (mcDragonContainer) mcDragonContainer->removeChildren();
}

// Draws the grade tab: the pet as it is, the pet one grade up, and the blood a promotion takes. It
// is public, so it tests _pet itself before fillShared relies on it.
void UIPetFeedMap::initPinJiePanel() {
    if (!_pet) return;
    fillShared();
    auto& pet = *_pet;
    auto& zumbra = me::model::proxy::ZumbraProxy::getInstance();
    const std::int32_t category = me::model::vo::ConfigText::toInt(pet.category);
    // At the top grade there is nothing to promote to: the next-grade parts are hidden, and the
    // current portrait moves to 200 to stand alone.
    const bool top = category >= me::constant::ZumbraAttributeConst::Zumbra_Category;
    const auto portrait = [&](const std::shared_ptr<Box>& box, std::int32_t grade) {
        if (!box) return;
        if (auto holder = std::dynamic_pointer_cast<Image>(box->getChildByName("holder")))
            holder->setSkin(pet.nowPicUrl());
        if (auto frame = std::dynamic_pointer_cast<Image>(box->getChildByName("dikuang")))
            frame->setSkin(PetVo::getZumbraCategoryFrame(std::to_string(grade)));
    };
    portrait(CurPetBox, category);
    if (NextPetInfo) NextPetInfo->setVisible(!top);
    if (CurPetBox) CurPetBox->setX(top ? 200 : 70);
    if (!top) portrait(NextPetBox, category + 1);
    setText(CurAtk, std::to_string(pet.getAtk()));
    setText(CurDef, std::to_string(pet.getDef()));
    setText(CurHP, std::to_string(pet.getHP()));
    setText(CurSpeed, std::to_string(pet.getSpeed()));
    if (NextInfoBox) NextInfoBox->setVisible(!top);
    if (!top) {
        const auto row = zumbra.GetPetCategory(pet.category);
        // The gain is a percentage of the level part of a stat, added to the full stat: with 200
        // from the level, 230 in all and 15 percent, the gain is 30 and the next value 260.
        const auto gain = [&](std::int32_t levelStat, std::int32_t percent) {
            return roundStat(levelStat * static_cast<double>(percent) / 100);
        };
        // Without a row for the grade all percentages are 0, and the next values equal the current
        // ones.
        const std::int32_t a = row ? row->GetAttack() : 0, d = row ? row->GetDef() : 0,
                           h = row ? row->GetHp() : 0, s = row ? row->GetSpeed() : 0;
        setText(NextAtk, std::to_string(pet.getAtk() + gain(pet.curLevelAttack(), a)));
        setText(NextDef, std::to_string(pet.getDef() + gain(pet.curLevelDefense(), d)));
        setText(NextHP, std::to_string(pet.getHP() + gain(pet.curLevelHp(), h)));
        setText(NextSpeed, std::to_string(pet.getSpeed() + gain(pet.curLevelSpeed(), s)));
    }
    if (skillRaiseList) skillRaiseList->setArray({});
    if (BottomBox) BottomBox->setVisible(!top);
    if (testLabel) testLabel->setVisible(top);
    // Cleared before the early return, so a pet at the top grade keeps no blood item from an
    // earlier fill for a tap to use.
    stoneItem_.reset();
    if (top) return;
    const auto bloodId = pet.getZumbraBloodId();
    if (bloodId) stoneItem_ = me::model::proxy::StoneProxy::getInstance().getStoneById(*bloodId);
    // A blood item the item table lacks is still the one the warehouse counts.
    if (bloodId && !stoneItem_) {
        stoneItem_ = std::make_shared<me::model::vo::StoneVo>();
        stoneItem_->id = *bloodId;
    }
    std::int32_t owned = 0;
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    if (bloodId && map)
        if (const auto held = map->getStoreStoneMapItemById(*bloodId)) owned = held->count;
    // onPromote compares this stored count with the price and does not ask the warehouse again, so
    // the panel must be refilled after the stock changes.
    if (stoneItem_) stoneItem_->count = owned;
    const std::int32_t need = me::model::proxy::GameProxy::getInstance().params().getZumbraBlood;
    setText(PetBloodCount, std::to_string(owned) + "/" + std::to_string(need));
    if (MaterialBox) {
        MaterialBox->removeAllChild();
        auto picture = Component::create<Image>(stoneItem_ && !stoneItem_->img_name.empty()
                                                    ? stoneItem_->picUrl()
                                                    : std::string("png.feed.blood"));
        picture->setWidth(48);
        picture->setHeight(48);
        MaterialBox->addChild(picture);
    }
}

void UIPetFeedMap::raise(const char* name, Value values) {
    runCallbackWith(name, values);
}

void UIPetFeedMap::callBackWhenClose() {
    // Copied before the reset below, because the event carries the values as they were.
    const std::int32_t count = _feedCount;
    const double food = pendingFood_;
    // Handed over once: the hide that follows finds nothing left to send.
    _feedCount = 0;
    pendingFood_ = 0;
    raise(EventPetFeedPanel::close_btn, Value::array({count, food}));
}

void UIPetFeedMap::closeIfShown() {
    // A hidden panel has nothing pending: it sends nothing.
    const auto& panel = getInstance();
    if (panel->isShown()) panel->callBackWhenClose();
}

void UIPetFeedMap::onFeed() {
    if (!_pet) return;
    if (auto refusal = PetFeedRules::feedRefusal(_pet->petLvl(), playerLevel(), altarCap())) {
        UIWarnMsgPopup::show(*refusal);
        return;
    }
    // Must come before the event, whose handling leads to feedDragon and its comparison with
    // oldLv.
    oldLv = _pet->petLvl();
    raise(EventPetFeedPanel::feed_btn, Value::array());
}

void UIPetFeedMap::onOneKey() {
    if (!_pet) return;
    // oneKeyFeedDragon subtracts this from the new feed count to find how many feeds were made.
    _oldPetFedCnt = _pet->feedCount;
    oldLv = _pet->petLvl();
    const auto user = _dragonUser ? _dragonUser : me::model::proxy::UserProxy::getInstance().user();
    const double food = user ? user->food() : 0;
    // The plan asks for the feed price level by level, since each level has its own feed row.
    // Without a user the food is 0.
    const auto plan = PetFeedRules::oneKey(*_pet, playerLevel(), altarCap(), food, [](std::int32_t level) {
        return PetFeedRules::feedPrice(
            me::model::proxy::BuildProxy::getInstance().getDragonFeedByLevel(std::to_string(level)).get());
    });
    using Kind = PetFeedRules::OneKeyPlan::Kind;
    if (plan.kind == Kind::Refused) {
        // A refusal may come without a message; the tap then has no visible effect.
        if (!plan.message.empty()) UIWarnMsgPopup::show(plan.message);
        return;
    }
    if (plan.kind == Kind::NoFood) {
        // With too little food for even one feed, the price of that feed goes to the pay check in
        // place of a question.
        me::model::proxy::PayProxy::getInstance().checkUser(0, 0, 0, plan.oneFeedPrice);
        return;
    }
    // The popup holds the panel weakly, so a question left open does not keep it alive.
    const std::weak_ptr<UIPetFeedMap> weak = getInstance();
    const auto pet = _pet;
    const std::int32_t count = plan.newFeedCount;
    const double cost = plan.cost;
    alert::useAlert::UIQuerryMsgPopup::show(
        plan.message, [weak, pet, count, cost](const std::string& button) {
            auto self = weak.lock();
            // The player may answer after the panel has moved to another pet; the plan's count and
            // cost belong to the old one, so the answer is dropped.
            if (!self || button != alert::useAlert::UIQuerryMsgPopup::okBtn || self->_pet != pet) return;
            self->raise(EventPetFeedPanel::oneKey_btn, Value::array({count, cost}));
        });
}

void UIPetFeedMap::onEvolve() {
    if (!_pet) return;
    // False when there is no building or it has no build row, so the rule then treats the pet as
    // not in a park.
    const bool park = _habitatBuild && _habitatBuild->itemBuild() &&
                      _habitatBuild->itemBuild()->subcategoryId == me::constant::SubCategoryIdConst::Park;
    if (auto refusal = PetFeedRules::evolveRefusal(_pet->petLvl(), playerLevel(), altarCap(), park)) {
        UIWarnMsgPopup::show(*refusal);
        return;
    }
    if (UINovice::num == UINovice::PetJinhua3) UINovice::continuePlay();
    // The command closes the panel (the feeds go first), then opens the evolution.
    const std::int32_t count = _feedCount;
    const double food = pendingFood_;
    _feedCount = 0;
    pendingFood_ = 0;
    raise(EventPetFeedPanel::evolve_btn, Value::array({count, food}));
}

void UIPetFeedMap::onPromote() {
    if (!_pet) return;
    const std::int32_t need = me::model::proxy::GameProxy::getInstance().params().getZumbraBlood;
    const std::int32_t owned = stoneItem_ ? stoneItem_->count : 0;
    // The null test is needed beside the count: with a price of 0, an owned count of 0 is not too
    // small, and the id is read from stoneItem_ below.
    if (owned < need || !stoneItem_) {
        alert::useAlert::UIInfoMsgAlert::show(kBloodShort);
        return;
    }
    raise(EventPetFeedPanel::PromoteBtn, Value::array({stoneItem_->id, need}));
}

void UIPetFeedMap::onClick(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.currentTarget());
    // Taps are dropped while the bar moves, the close button's included. This also covers press(),
    // which sends its event straight to the control.
    if (!target || barRunning_) return;
    const auto is = [target](const auto& control) { return control && target == control.get(); };
    if (is(btnClose)) {
        callBackWhenClose();
        // This close leaves the pet screen too, so the step that asks to close it is done.
        if (UINovice::num == UINovice::feedPet4) UINovice::continuePlay();
    } else if (is(btnFeed)) {
        onFeed();
    } else if (is(oneKeyBtn)) {
        onOneKey();
    } else if (is(btnAdvance)) {
        onEvolve();
    } else if (is(btnMove)) {
        // The count and food are passed along without being zeroed, as for the shop and pay events
        // below, so a later close still has them to hand over.
        raise(EventPetFeedPanel::move_btn, Value::array({_feedCount, pendingFood_}));
    } else if (is(btnSell)) {
        raise(EventPetFeedPanel::sell_btn, Value::array({_oldPetFeedCnt_sell}));
    } else if (is(goldBtn) || is(foodBtn) || is(cashBtn)) {
        const char* letter = is(goldBtn) ? "g" : is(foodBtn) ? "f" : "c";
        raise(EventPetFeedPanel::shopBtn, Value::array({_feedCount, pendingFood_, letter}));
    } else if (is(yuanbaoBtn)) {
        raise(EventPetFeedPanel::payBtn, Value::array({_feedCount, pendingFood_}));
    } else if (is(PromoteBtn)) {
        onPromote();
    } else if (is(cailiaoBox)) {
        if (stoneItem_) raise(EventPetFeedPanel::cailiaoBtn, Value::array({stoneItem_->id}));
    }
}

// The one list of controls for adding listeners, removing them and press(). A new button needs an
// entry here and a branch in onClick. Entries are null where the layout lacks the control.
std::vector<std::shared_ptr<platform::display::DisplayObject>> UIPetFeedMap::tappable() const {
    return {btnClose, btnFeed, oneKeyBtn, btnAdvance, btnMove,    btnSell,
            goldBtn,  foodBtn, cashBtn,   yuanbaoBtn, PromoteBtn, cailiaoBox};
}

void UIPetFeedMap::registListeners() {
    for (const auto& b : tappable())
        if (b) b->addEventListener(MouseEvent::CLICK, this, &UIPetFeedMap::onClick);
}

void UIPetFeedMap::distroyListeners() {
    for (const auto& b : tappable())
        if (b) b->removeEventListener(MouseEvent::CLICK, this, &UIPetFeedMap::onClick);
}

// Sends a real click to the control of that name, so it takes the same path through onClick as a
// finger. An unknown name does nothing.
void UIPetFeedMap::press(const std::string& control) {
    for (const auto& b : tappable())
        if (b && b->name() == control) {
            MouseEvent e(MouseEvent::CLICK);
            b->dispatchEvent(e);
        }
}

void UIPetFeedMap::beforeHide() {
    // Both loops would otherwise go on ticking for a hidden panel, and the figure's loop would
    // load new figures into it.
    App::timer().clearTimer(this, &UIPetFeedMap::onBarTick);
    App::timer().clearTimer(this, &UIPetFeedMap::onAnimationCount);
    hideEffect();
    barRunning_ = false;
    // The bar may have been stopped midway with touches off; without this the panel would come
    // back unable to take a tap.
    setMouseChildren(true);
    clearFigure();
    weiyangUI::beforeHide();
}

void UIPetFeedMap::afterHide() {
    weiyangUI::afterHide();
    // Hidden by something else than the close path (logout closing every panel): the feeds made
    // still go to the server.
    if (_feedCount != 0) callBackWhenClose();
}

}  // namespace me::view::panel::map
