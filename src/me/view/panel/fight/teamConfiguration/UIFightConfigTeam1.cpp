/*
 * Edits all nine positions of one team and hands the result out with a flag that tells a plain
 * save from a save that starts the fight. fillPanel picks the stored team by mode, and
 * changedMyteam replaces the shown one after a pick; both recount the pets and redraw. That count
 * decides whether an empty slot may open the picker and whether the fight button asks first.
 * posShowArr is what gets sent, while _myRealTeamArr holds the team as it was at the fill.
 */
#include "me/view/panel/fight/teamConfiguration/UIFightConfigTeam1.h"

#include "App.h"
#include "me/constant/ConfigTeamType.h"
#include "me/events/fight/EventFightConfigTeam1.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/danyao/UIDanyaoguize.h"
#include "me/view/panel/fight/teamConfiguration/TeamSlotView.h"
#include "me/view/panel/novice/UINovice.h"
#include "osvan/core/components/Label.h"

namespace me::view::panel::fight::teamConfiguration {

using E = me::events::fight::EventFightConfigTeam1;
using me::constant::ConfigTeamType;
using me::model::proxy::FightProxy;
using me::model::proxy::GameProxy;
using me::view::panel::novice::UINovice;
using osvan::core::components::Box;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
Value armyValue(const std::vector<std::int32_t>& team) {
    return FightProxy::armyValue(team);
}
}  // namespace

std::shared_ptr<UIFightConfigTeam1> UIFightConfigTeam1::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIFightConfigTeam1>();
    return instance;
}

void UIFightConfigTeam1::fillPanel(const std::string& mode) {
    const auto& user = *me::model::proxy::UserProxy::getInstance().user();
    MaxTeamNum = GameProxy::getInstance().getFightTeamMaxNUM(user.level);
    _configTeamType = mode;
    auto& fight = FightProxy::getInstance();
    // Any mode other than the expansion one, an empty string included, hides the fight button and
    // loads the normal team.
    const bool expansion = mode == ConfigTeamType::ExpansionFight;
    if (btnFight) btnFight->setVisible(expansion);
    _myRealTeamArr = TeamSlotView::readTeam(expansion ? fight._expansionFight : fight._fightDragonArr);
    _currentPet = TeamSlotView::count(_myRealTeamArr);
    posShowArr = _myRealTeamArr;
    initShowMyTeam();
}

void UIFightConfigTeam1::changedMyteam(const Army& team) {
    posShowArr = TeamSlotView::readTeam(team);
    // The count has to follow each change of posShowArr, because slotRefusal and fightTap read
    // _currentPet and do not count again.
    _currentPet = TeamSlotView::count(posShowArr);
    initShowMyTeam();
}

void UIFightConfigTeam1::initShowMyTeam() {
    // The counter is written before the list is checked, so it is right even when there is no list
    // to bind.
    if (limitTxt)
        limitTxt->setText("上阵神兽: " + std::to_string(TeamSlotView::count(posShowArr)) + "/" +
                          std::to_string(MaxTeamNum));
    if (!posList) return;
    TeamSlotView::bindPanelSlots(*posList, std::static_pointer_cast<UIFightConfigTeam1>(shared_from_this()),
                                 posShowArr);
}

void UIFightConfigTeam1::renderCell(const std::shared_ptr<Box>& cell, int index) {
    if (!cell || index < 0 || index >= static_cast<int>(posShowArr.size())) return;
    const auto pet = TeamSlotView::pet(posShowArr[static_cast<std::size_t>(index)]);
    // An empty position must be cleared explicitly, or the cell would go on showing the pet it had
    // before.
    if (pet)
        TeamSlotView::drawPet(*cell, *pet, true);
    else
        TeamSlotView::clearCell(*cell);
}

// The largest size in the game is tested first, then the size for the player's level. With a
// largest of 9 and a limit of 4, three pets give an empty string, four give the level message and
// nine give kFull.
std::string UIFightConfigTeam1::slotRefusal() const {
    const auto& game = GameProxy::getInstance();
    // Without a size table the largest team reads 0: the one pet the panel allows still goes in.
    const std::int32_t largest = game.getFightTeamMaxNUM(0, false);
    if (largest > 0 && _currentPet == largest) return kFull;
    if (_currentPet < MaxTeamNum) return {};
    const Value msg = game.getPetFightMsg(me::model::proxy::UserProxy::getInstance().user()->level);
    // No bound above the player's level: no smaller team to name, so the team is simply full.
    if (!msg.has("lv") || !msg.has("petCount")) return kFull;
    // A lv of 9 and a petCount of 4 read "10级之前可出战4只神兽~~": the bound is the last level of that
    // size, so the text names the next one.
    return std::to_string(msg["lv"].toInt() + 1) + "级之前可出战" + std::to_string(msg["petCount"].toInt()) +
           "只神兽~~";
}

void UIFightConfigTeam1::tapSlot(int index) {
    if (index < 0 || index >= static_cast<int>(posShowArr.size())) return;
    // Only an empty slot can make the team larger. A filled one opens the picker even in a full
    // team, so its pet can be swapped or removed.
    if (posShowArr[static_cast<std::size_t>(index)] == 0) {
        const std::string refusal = slotRefusal();
        if (!refusal.empty()) {
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(refusal);
            return;
        }
    }
    runCallbackWith(E::showPetList_btn, Value::array({index, armyValue(posShowArr), _configTeamType, "*"}));
}

void UIFightConfigTeam1::pressSlot(int index) {
    if (!posList || index < 0 || index >= static_cast<int>(posShowArr.size())) return;
    const auto pet = TeamSlotView::pet(posShowArr[static_cast<std::size_t>(index)]);
    const auto cell = posList->getCell(index);
    if (!pet || !cell) return;
    TeamSlotView::holdTip(pet, *cell, [](double w, double h, double x, double y, double cellW) {
        // Lifts the tip by a little over a fifth of its height: one 96 high stands 20 above the
        // cell's top.
        return TeamSlotView::Placement{x + (cellW - w) / 2, y - h / 4.8};
    });
}

void UIFightConfigTeam1::press(const std::string& control) {
    if (control == "btnClose")
        closeTap();
    else if (control == "btnFight")
        fightTap();
    else if (control == "zhandouguize")
        // The team rules: the team sizes by level.
        me::view::panel::danyao::UIDanyaoguize::getInstance()->showTextInfo(3);
}

// No power check is made here, so a team without power is not held back as it is in fightTap. The
// false at the end of the callback's values marks a plain save.
void UIFightConfigTeam1::closeTap() {
    const Army team = posShowArr;
    if (FightProxy::getInstance().checkHasTheSamePet(&team))
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kSameKind);
    else
        runCallbackWith(E::OK_btn, Value::array({armyValue(team), _configTeamType, false}));
    // The tutorial's close step is passed by the tap, whether the save went out or was refused.
    if (UINovice::num == UINovice::warfb7) UINovice::continuePlay();
}

void UIFightConfigTeam1::fightTap() {
    const Army team = posShowArr;
    auto& fight = FightProxy::getInstance();
    if (fight.checkHasTheSamePet(&team)) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kSameKind);
        return;
    }
    // An empty team stops here, before the question about too few pets could offer to go on with
    // it.
    if (fight.caluArmyTotalPwr(team) == 0) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kNoPet);
        return;
    }
    // Built before the question is asked, so the answer sends the team as it stood at the tap. The
    // true asks for the fight as well as the save.
    const Value body = Value::array({armyValue(team), _configTeamType, true});
    // Three pets with a limit of 4 bring up the question; a team at its limit goes straight out.
    if (_currentPet < MaxTeamNum) {
        // The popup's callback holds the panel weakly, so an open question does not keep it alive.
        const std::weak_ptr<UIFightConfigTeam1> weak =
            std::static_pointer_cast<UIFightConfigTeam1>(shared_from_this());
        me::view::panel::alert::useAlert::UIQuerryMsgPopup::show(
            kTooFew, [weak, body](const std::string& button) {
                auto self = weak.lock();
                // The answer can come after the panel was closed; then, or with any button other
                // than OK, nothing is sent.
                if (self && button == me::view::panel::alert::useAlert::UIQuerryMsgPopup::okBtn &&
                    self->isShown())
                    self->runCallbackWith(E::OK_btn, body);
            });
        return;
    }
    runCallbackWith(E::OK_btn, body);
}

void UIFightConfigTeam1::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIFightConfigTeam1::onTap);
}

void UIFightConfigTeam1::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIFightConfigTeam1::onTap);
}

void UIFightConfigTeam1::beforeHide() {
    TeamSlotView::releaseCells(posList.get());
}

void UIFightConfigTeam1::onTap(MouseEvent& e) {
    // Climbs from the tapped object to the first named control, so a tap on a button's inner
    // picture still counts. Taps that reach this panel without a match do nothing here.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "btnClose" || d->name() == "btnFight" || d->name() == "zhandouguize") {
            press(d->name());
            return;
        }
}

}  // namespace me::view::panel::fight::teamConfiguration
