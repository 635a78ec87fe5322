/*
 * Holds the line-up being edited in posShowArr, which redraw binds to the cells and which
 * renderCell, tapSlot and pressSlot read by index. initPanel or changeTeam sets it, and a slot tap
 * hands it with the element to the pet picker callback. closeTap checks the line-up for pets of
 * one kind before it is passed on through the ok callback.
 */
#include "me/view/panel/kingFight/UIPanelKingFightConfig.h"

#include <algorithm>

#include "me/constant/ConfigTeamType.h"
#include "me/constant/KingFightConst.h"
#include "me/events/kingFight/EventKingFightConfig.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/fight/teamConfiguration/TeamSlotView.h"
#include "me/view/panel/kingFight/KingViewParts.h"

namespace me::view::panel::kingFight {

using E = me::events::kingFight::EventKingFightConfig;
using me::model::proxy::FightProxy;
using me::view::panel::fight::teamConfiguration::TeamSlotView;
using osvan::core::components::Box;
using P = KingViewParts;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelKingFightConfig> UIPanelKingFightConfig::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelKingFightConfig>();
    return instance;
}

// size is clamped to 0 to 6, so the open slots stay inside the shown cells. An entry that resolves
// to no pet becomes 0 while the others keep their places: with size 3 and team 5, 0, 7, 8, slots 0
// and 2 are filled if both pets exist, and 8 is dropped.
void UIPanelKingFightConfig::initPanel(const Army& team, std::int32_t size, std::int32_t id) {
    MaxTeamNum = std::clamp(size, 0, static_cast<std::int32_t>(kShownSlots));
    if (const auto* row = me::constant::KingFightConst::getInstance().getKingInfoById(id))
        element_ = row->element;
    _myRealTeamArr.assign(TeamSlotView::kPositions, 0);
    for (std::size_t i = 0; i < static_cast<std::size_t>(MaxTeamNum) && i < team.size(); ++i)
        if (TeamSlotView::pet(team[i])) _myRealTeamArr[i] = team[i];
    posShowArr.assign(_myRealTeamArr.begin(), _myRealTeamArr.begin() + kShownSlots);
    redraw();
}

// A shorter team is padded with 0 and a longer one cut, so that there is exactly one entry per
// shown slot.
void UIPanelKingFightConfig::changeTeam(const Army& slots) {
    posShowArr = slots;
    posShowArr.resize(kShownSlots, 0);
    redraw();
}

void UIPanelKingFightConfig::redraw() {
    if (!posList) return;
    TeamSlotView::bindPanelSlots(
        *posList, std::static_pointer_cast<UIPanelKingFightConfig>(shared_from_this()), posShowArr);
}

void UIPanelKingFightConfig::renderCell(const std::shared_ptr<Box>& cell, int index) {
    if (!cell || index < 0 || index >= static_cast<int>(posShowArr.size())) return;
    // MaxTeamNum is the first locked index: with 3, cells 0 to 2 are open and 3 to 5 locked.
    const bool locked = index >= MaxTeamNum;
    auto limit = P::child<Box>(cell, "limitBox");
    if (limit) limit->setVisible(locked);
    P::setText(limit, "levelLimitTXT", "");
    if (auto box = P::child(cell, "petBox")) box->setVisible(!locked);
    // Clearing comes before the locked check, so a cell that showed a pet earlier does not keep it
    // when it is locked or empty now.
    TeamSlotView::clearCell(*cell);
    if (locked) return;
    if (const auto pet = TeamSlotView::pet(posShowArr[static_cast<std::size_t>(index)]))
        TeamSlotView::drawPet(*cell, *pet, false);
}

void UIPanelKingFightConfig::tapSlot(int index) {
    if (index < 0 || index >= MaxTeamNum || index >= static_cast<int>(posShowArr.size())) return;
    runCallbackWith(E::showPetList_btn, Value::array({index, FightProxy::armyValue(posShowArr),
                                                      me::constant::ConfigTeamType::KingFight, element_}));
}

void UIPanelKingFightConfig::pressSlot(int index) {
    if (!posList || index < 0 || index >= MaxTeamNum || index >= static_cast<int>(posShowArr.size())) return;
    const auto pet = TeamSlotView::pet(posShowArr[static_cast<std::size_t>(index)]);
    const auto cell = posList->getCell(index);
    if (!pet || !cell) return;
    TeamSlotView::holdTip(pet, *cell, [](double w, double h, double x, double y, double cellW) {
        // Centres the tip over the cell's width and around its y: a 200 wide, 120 high tip for an
        // 80 wide cell at 100, 300 goes to 40, 240.
        return TeamSlotView::Placement{x + (cellW - w) / 2, y - h / 2};
    });
}

void UIPanelKingFightConfig::closeTap() {
    Army team = posShowArr;
    team.resize(TeamSlotView::kPositions, 0);
    _myRealTeamArr = team;
    // Returning here leaves out the ok callback, so the player stays on the panel and can change
    // the team.
    if (FightProxy::getInstance().checkHasTheSamePet(&team)) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kSameKind);
        return;
    }
    runCallbackWith(E::ok_btn, Value::array({FightProxy::armyValue(team)}));
}

void UIPanelKingFightConfig::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelKingFightConfig::onTap);
}

void UIPanelKingFightConfig::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelKingFightConfig::onTap);
}

void UIPanelKingFightConfig::beforeHide() {
    TeamSlotView::releaseCells(posList.get());
}

void UIPanelKingFightConfig::onTap(MouseEvent& e) {
    if (P::tapped(e, this, {"btnClose"}) == "btnClose") closeTap();
}

}  // namespace me::view::panel::kingFight
