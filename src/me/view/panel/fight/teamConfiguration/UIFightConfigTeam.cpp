/*
 * Keeps an edited copy of the team between a fill and the close tap. fillPanel loads the stored
 * team and its power, the slot methods draw the copy and send it out with the request for the pet
 * picker, and changedMyteam takes an edited team back. The close tap builds the nine positions
 * with teamToSave and runs the checks, and a team that passes them leaves through the OK callback.
 * fillPanel has to come first, since the mode, the slot limit and the power to compare with are
 * set there.
 */
#include "me/view/panel/fight/teamConfiguration/UIFightConfigTeam.h"

#include <algorithm>

#include "me/constant/ConfigTeamType.h"
#include "me/events/fight/EventFightConfigTeam.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/DragRank.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/fight/teamConfiguration/TeamSlotView.h"
#include "me/view/panel/novice/UINovice.h"
#include "osvan/core/components/Label.h"

namespace me::view::panel::fight::teamConfiguration {

using E = me::events::fight::EventFightConfigTeam;
using me::constant::ConfigTeamType;
using me::model::proxy::FightProxy;
using me::model::proxy::GameProxy;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::novice::UINovice;
using osvan::core::components::Box;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIFightConfigTeam> UIFightConfigTeam::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIFightConfigTeam>();
    return instance;
}

void UIFightConfigTeam::fillPanel(const std::string& mode) {
    _configTeamType = mode.empty() ? ConfigTeamType::NormalConfig : mode;
    const auto& user = *me::model::proxy::UserProxy::getInstance().user();
    // The upper bound keeps the copy from _myRealTeamArr below within the nine positions; the
    // lower one keeps the range from running backwards.
    MaxTeamNum = std::clamp(GameProxy::getInstance().getFightTeamMaxNUM(user.level), 0,
                            static_cast<std::int32_t>(TeamSlotView::kPositions));
    Army stored;
    if (_configTeamType == ConfigTeamType::RankFight) {
        // Without a rank record stored stays empty, so the panel opens with no pets.
        if (const auto& rank = me::model::proxy::UserProxy::getInstance().dragRank)
            stored = rank->rankArmyList;
    } else {
        stored = FightProxy::getInstance()._fightDragonArr;
    }
    _myRealTeamArr = TeamSlotView::readTeam(stored);
    posShowArr.assign(_myRealTeamArr.begin(), _myRealTeamArr.begin() + MaxTeamNum);
    // This only ever lengthens the list: a limit of 4 gives four stored entries and two zeros,
    // while a limit of 9 keeps all nine.
    if (posShowArr.size() < kShownSlots) posShowArr.resize(kShownSlots, 0);
    // The power to keep up is that of all nine stored positions.
    _oldTeamPwr = FightProxy::getInstance().caluArmyTotalPwr(_myRealTeamArr);
    initShowMyTeam();
}

void UIFightConfigTeam::changedMyteam(const Army& team) {
    // Only the shown slots change. _oldTeamPwr keeps the value of the fill, so the rank check
    // compares with the stored team and not with the previous pick.
    posShowArr = team;
    initShowMyTeam();
}

void UIFightConfigTeam::initShowMyTeam() {
    if (!posList) return;
    TeamSlotView::bindPanelSlots(*posList, std::static_pointer_cast<UIFightConfigTeam>(shared_from_this()),
                                 posShowArr);
}

void UIFightConfigTeam::renderCell(const std::shared_ptr<Box>& cell, int index) {
    if (!cell || index < 0 || index >= static_cast<int>(posShowArr.size())) return;
    // Indexes start at 0, so with a limit of 4 the slots 0 to 3 are open and index 4 is the first
    // locked one.
    const bool locked = index >= MaxTeamNum;
    auto limit = std::dynamic_pointer_cast<Box>(cell->getChildByName("limitBox"));
    auto box = cell->getChildByName("petBox");
    if (limit) {
        limit->setVisible(locked);
        if (auto l = std::dynamic_pointer_cast<osvan::core::components::Label>(
                limit->getChildByName("levelLimitTXT")))
            l->setText(locked ? std::to_string(GameProxy::getInstance().getFightLvInfo(index + 1)) + "级解锁"
                              : "");
    }
    if (box) box->setVisible(!locked);
    // Clearing comes before the return for locked slots, so a cell drawn again does not keep an
    // earlier pet.
    TeamSlotView::clearCell(*cell);
    if (locked) return;
    if (const auto pet = TeamSlotView::pet(posShowArr[static_cast<std::size_t>(index)]))
        TeamSlotView::drawPet(*cell, *pet, false);
}

void UIFightConfigTeam::tapSlot(int index) {
    if (index < 0 || index >= static_cast<int>(posShowArr.size()) || index >= MaxTeamNum) return;
    // The receiver reads these by position: slot, whole shown team, mode, and the picker's
    // starting tab.
    runCallbackWith(E::showPetList_btn,
                    Value::array({index, FightProxy::armyValue(posShowArr), _configTeamType, "*"}));
}

void UIFightConfigTeam::pressSlot(int index) {
    if (!posList || index < 0 || index >= static_cast<int>(posShowArr.size()) || index >= MaxTeamNum) return;
    const auto pet = TeamSlotView::pet(posShowArr[static_cast<std::size_t>(index)]);
    const auto cell = posList->getCell(index);
    if (!pet || !cell) return;
    // Centres the tip on the cell and lifts it by half its height: a cell at x 200 and 100 wide
    // with a tip 160 wide gives x 170.
    TeamSlotView::holdTip(pet, *cell, [](double w, double h, double x, double y, double cellW) {
        return TeamSlotView::Placement{x + (cellW - w) / 2, y - h / 2};
    });
}

UIFightConfigTeam::Army UIFightConfigTeam::teamToSave() const {
    // What the slots show, and nothing the player cannot see: positions past them go empty.
    Army team(TeamSlotView::kPositions, 0);
    // With a limit of 4 and six shown slots, positions 0 to 3 are copied and 4 to 8 stay 0.
    const std::size_t open = std::min(static_cast<std::size_t>(MaxTeamNum), posShowArr.size());
    for (std::size_t i = 0; i < open && i < team.size(); ++i)
        team[i] = posShowArr[i];
    return team;
}

void UIFightConfigTeam::press(const std::string& control) {
    if (control == "btnClose") closeTap();
}

void UIFightConfigTeam::closeTap() {
    save();
    // The tutorial's close step is passed by the tap, whether the save went out or was refused.
    if (UINovice::num == UINovice::warfb7) UINovice::continuePlay();
}

void UIFightConfigTeam::save() {
    const Army team = teamToSave();
    _myRealTeamArr = team;
    auto& fight = FightProxy::getInstance();
    // The same-kind check holds for both modes; the power checks below are for the rank team
    // alone.
    if (fight.checkHasTheSamePet(&team)) {
        UIInfoMsgAlert::show(kSameKind);
        return;
    }
    if (_configTeamType == ConfigTeamType::RankFight) {
        const std::int32_t power = fight.caluArmyTotalPwr(team);
        // Tested before the comparison, so an emptied team gets the message about missing pets and
        // not the one about lower power.
        if (power == 0) {
            UIInfoMsgAlert::show(kNoPet);
            // A rank team empty at the fill and still empty has nothing to save: a player with no
            // pet the ladder takes could otherwise never leave the panel.
            if (_oldTeamPwr == 0) hide();
            return;
        }
        // Equal power passes: against a stored 5000, a team of 5000 is saved and one of 4999 is
        // refused.
        if (power < _oldTeamPwr) {
            UIInfoMsgAlert::show(kWeaker);
            return;
        }
    }
    runCallbackWith(E::OK_btn, Value::array({FightProxy::armyValue(team), _configTeamType}));
}

void UIFightConfigTeam::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIFightConfigTeam::onTap);
}

void UIFightConfigTeam::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIFightConfigTeam::onTap);
}

void UIFightConfigTeam::beforeHide() {
    TeamSlotView::releaseCells(posList.get());
}

void UIFightConfigTeam::onTap(MouseEvent& e) {
    // The tap may land on a child of the button, so the search climbs from the target until it
    // meets the name or this panel.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "btnClose") {
            press(d->name());
            return;
        }
}

}  // namespace me::view::panel::fight::teamConfiguration
