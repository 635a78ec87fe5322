/*
 * Edits one team, for attack or defence as kind_ says, in a fixed number of slots. fillPanel() and
 * changedMyteam() replace team_ and rebind the slots, and renderCell() draws each slot from it. A
 * tap on a slot only asks for the pet list through a callback; the new choice takes effect when
 * changedMyteam() is called. Closing checks the team against the size limit and for pets of the
 * same kind, and only then sends it out together with its kind.
 */
#include "me/view/panel/sneakFight/UIPanelInteractConfigFightTeam.h"

#include "me/constant/ConfigTeamType.h"
#include "me/events/slipFight/EventInteractConfigFightTeam.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/fight/teamConfiguration/TeamSlotView.h"
#include "me/view/panel/sneakFight/SneakTaps.h"
#include "osvan/core/components/Label.h"

namespace me::view::panel::sneakFight {

using E = me::events::slipFight::EventInteractConfigFightTeam;
using me::model::proxy::FightProxy;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::fight::teamConfiguration::TeamSlotView;
using osvan::core::components::Box;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
// Entries whose pet is still on the island; a gone pet's entry is drawn empty and not counted.
std::int32_t ownCount(const UIPanelInteractConfigFightTeam::Army& team) {
    std::int32_t n = 0;
    for (auto i : team)
        n += TeamSlotView::pet(i) ? 1 : 0;
    return n;
}
}  // namespace

std::shared_ptr<UIPanelInteractConfigFightTeam> UIPanelInteractConfigFightTeam::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelInteractConfigFightTeam>();
    return instance;
}

void UIPanelInteractConfigFightTeam::fillPanel(const std::string& kind, const Value& army) {
    kind_ = kind;
    if (defentImg) defentImg->setVisible(kind == kDefent);
    if (attackImg) attackImg->setVisible(kind == kAttack);
    changeTeamMaxNum();
    Army stored;
    // A value that is not an array counts as a team with nobody in it.
    if (army.isArray())
        for (const auto& v : army.asArray())
            stored.push_back(static_cast<std::int32_t>(v.toInt()));
    team_ = TeamSlotView::readTeam(stored);
    initShowMyTeam();
}

// Keeps a copy of the limit, which tapSlot() and closeTap() compare against, so this has to run
// again whenever armyMaxCount changes.
void UIPanelInteractConfigFightTeam::changeTeamMaxNum() {
    MaxTeamNum = me::model::proxy::InteractProxy::getInstance()._sneakInfoModel.armyMaxCount;
    if (teamNumTXT) teamNumTXT->setText(std::to_string(MaxTeamNum));
}

void UIPanelInteractConfigFightTeam::changedMyteam(const Army& team) {
    team_ = team;
    // Pads a short team with 0 and cuts a long one, so each slot has exactly one entry.
    team_.resize(TeamSlotView::kPositions, 0);
    initShowMyTeam();
}

void UIPanelInteractConfigFightTeam::initShowMyTeam() {
    if (!posList) return;
    // shared_from_this() needs the panel to be owned by a shared_ptr, as the one from
    // getInstance() is.
    TeamSlotView::bindPanelSlots(
        *posList, std::static_pointer_cast<UIPanelInteractConfigFightTeam>(shared_from_this()), team_);
}

void UIPanelInteractConfigFightTeam::renderCell(const std::shared_ptr<Box>& cell, int index) {
    if (!cell || index < 0 || index >= static_cast<int>(team_.size())) return;
    const auto pet = TeamSlotView::pet(team_[static_cast<std::size_t>(index)]);
    if (pet)
        TeamSlotView::drawPet(*cell, *pet, true);
    else
        TeamSlotView::clearCell(*cell);
}

void UIPanelInteractConfigFightTeam::tapSlot(int index) {
    if (index < 0 || index >= static_cast<int>(team_.size())) return;
    // The limit blocks only slots without a pet, since changing an occupied one adds nobody. With
    // a limit of 3 and 3 pets placed, an occupied slot still opens the list while an empty one
    // shows the message. A slot whose pet is gone counts as empty.
    if (!TeamSlotView::pet(team_[static_cast<std::size_t>(index)]) && ownCount(team_) >= MaxTeamNum) {
        UIInfoMsgAlert::show(kFull);
        return;
    }
    runCallbackWith(E::selectPetList, Value::array({index, FightProxy::armyValue(team_),
                                                    me::constant::ConfigTeamType::InteractFight, "*"}));
}

void UIPanelInteractConfigFightTeam::pressSlot(int index) {
    if (!posList || index < 0 || index >= static_cast<int>(team_.size())) return;
    const auto pet = TeamSlotView::pet(team_[static_cast<std::size_t>(index)]);
    const auto cell = posList->getCell(index);
    if (!pet || !cell) return;
    TeamSlotView::holdTip(pet, *cell, [](double w, double h, double x, double y, double cellW) {
        // Centres a width of w on the cell: for a cell 100 wide at x = 50 and w = 160, the left
        // edge is 50 - 30 = 20. The top lies h / 4.8 above y, which is 50 for h = 240.
        return TeamSlotView::Placement{x + (cellW - w) / 2, y - h / 4.8};
    });
}

void UIPanelInteractConfigFightTeam::press(const std::string& control) {
    if (control == "btnClose")
        closeTap();
    else if (control == "lockBtn")
        runCallbackWith(E::unlock_btn, Value::array());
}

// When a check fails, the callback is not sent and team_ stays as it was, so the player can go on
// editing.
void UIPanelInteractConfigFightTeam::closeTap() {
    Army team = team_;
    team.resize(TeamSlotView::kPositions, 0);
    // Exactly the limit is allowed here, while tapSlot() already stops at it because it would add
    // one more. A stored team can exceed a limit that is now lower.
    if (ownCount(team) > MaxTeamNum) {
        UIInfoMsgAlert::show(kOverLimit);
        return;
    }
    // Receives a pointer to the local copy, so team_ itself is out of its reach.
    if (FightProxy::getInstance().checkHasTheSamePet(&team)) {
        UIInfoMsgAlert::show(kSameKind);
        return;
    }
    runCallbackWith(E::close_btn, Value::array({Value(kind_), FightProxy::armyValue(team)}));
}

void UIPanelInteractConfigFightTeam::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelInteractConfigFightTeam::onTap);
}

void UIPanelInteractConfigFightTeam::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelInteractConfigFightTeam::onTap);
}

void UIPanelInteractConfigFightTeam::beforeHide() {
    TeamSlotView::releaseCells(posList.get());
}

void UIPanelInteractConfigFightTeam::onTap(MouseEvent& e) {
    // Only these two controls are handled here; any other tap gives an empty name and is ignored.
    const std::string name = SneakTaps::tappedName(e, this, {"btnClose", "lockBtn"});
    if (!name.empty()) press(name);
}

}  // namespace me::view::panel::sneakFight
