/*
 * Draws the eight town boxes from a town list and today's weekday, and turns clicks into page
 * turns and events. initPanel resets to the first page and runs the refresh callback; refreshPanel
 * then takes the towns, keeps them with the day, and writes the boxes in two passes, a general one
 * and one for today's battles. The kept list is also what a later tap on a fight button is
 * resolved against, so taps depend on the last refresh.
 */
#include "me/view/panel/guildBattle/UIPanelNewGuildBattleScene.h"

#include "me/events/guildBattle/EventGuildBattleScene.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/view/panel/guildBattle/TownCard.h"
#include "me/view/panel/guildBattle/UIPanelNewGuildBattle.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::guildBattle {

using E = me::events::guildBattle::EventGuildBattleScene;
using me::model::proxy::GuildProxy;
using me::model::vo::guild::GuildBattleTownVo;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

// Indexed by town id minus 1. Towns 7 and 8 both fight on Sunday, so the last entry repeats the
// one before.
constexpr const char* kDays[] = {"周一开启", "周二开启", "周三开启", "周四开启",
                                 "周五开启", "周六开启", "周日开启", "周日开启"};

}  // namespace

std::shared_ptr<UIPanelNewGuildBattleScene> UIPanelNewGuildBattleScene::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelNewGuildBattleScene>();
    return instance;
}

// Ids run from 1, so id 1 gives village_1; an id outside 1 to 8 gives null, which callers must
// check.
std::shared_ptr<osvan::core::components::Box> UIPanelNewGuildBattleScene::village(std::int32_t id) const {
    const std::shared_ptr<osvan::core::components::Box>* boxes[] = {
        &village_1, &village_2, &village_3, &village_4, &village_5, &village_6, &village_7, &village_8};
    return id >= 1 && id <= 8 ? *boxes[id - 1] : nullptr;
}

void UIPanelNewGuildBattleScene::registListeners() {
    // Decided when the listeners are registered; refreshPanel doesn't touch this box's visibility.
    if (auto holy = village(GuildBattleTownVo::kHolyCity))
        holy->setVisible(UIPanelNewGuildBattle::holyOpen());
    addEventListener(MouseEvent::CLICK, this, &UIPanelNewGuildBattleScene::onTap);
}

void UIPanelNewGuildBattleScene::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelNewGuildBattleScene::onTap);
}

void UIPanelNewGuildBattleScene::initPanel() {
    turnTo(0);
    runCallbackWith(E::refreshPanel, Value::array());
}

void UIPanelNewGuildBattleScene::turnTo(std::int32_t page) {
    // Any value other than 1 falls back to the first page, so turnTo(5) shows page 0.
    page_ = page == 1 ? 1 : 0;
    if (Box1) Box1->setVisible(page_ == 0);
    if (nextpage) nextpage->setVisible(page_ == 0);
    if (Box2) Box2->setVisible(page_ == 1);
    if (returnBtn) returnBtn->setVisible(page_ == 1);
}

void UIPanelNewGuildBattleScene::refreshPanel(const Towns& towns) {
    // Kept as a copy because onTap looks the town up long after this call.
    towns_ = towns;
    day_ = GuildProxy::getInstance().getCurrentBattleWeekday();
    for (std::int32_t id = 1; id <= 8; ++id) {
        const auto box = village(id);
        if (!box) continue;
        TownCard::setText(*box, "nameTXT", GuildProxy::villageName(id));
        TownCard::setText(*box, "dayTXT", kDays[id - 1]);
        // Emptied first, since a town absent from the new list would otherwise keep its earlier
        // holder text.
        TownCard::clear(*box, "stateTXT");
        TownCard::setText(*box, "stageTXT", "尚未开始");
        const auto* town = GuildBattleTownVo::find(towns_, id);
        if (!town) continue;
        // On day 3 only town 3 counts as today's; on day 7 both 7 and 8 do. Those are left for
        // fillOfTheDay.
        const bool today = day_ == 7 ? (id == 7 || id == 8) : id == day_;
        if (today) continue;
        TownCard::fillHolder(*box, *town, id == GuildBattleTownVo::kHolyCity, "stateTXT");
        TownCard::setShown(*box, "fightBtn", true);
    }
    // Must follow the loop, which resets the stage text of every box. Day 7 can have two battles,
    // each on its own schedule.
    if (day_ == 7 && UIPanelNewGuildBattle::holyOpen())
        fillOfTheDay(GuildBattleTownVo::kHolyCity, GuildProxy::kHolyCitySchedule);
    fillOfTheDay(day_, GuildProxy::kTownSchedule);
}

void UIPanelNewGuildBattleScene::fillOfTheDay(std::int32_t id, std::int32_t schedule) {
    const auto box = village(id);
    if (!box) return;
    const auto stage = GuildProxy::getInstance().getGuildBattleCurrentStage(schedule);
    TownCard::clear(*box, "stateTXT");
    TownCard::setText(*box, "stageTXT", TownCard::stageText(stage.state));
    // Comes before the town lookup, so the button appears in states 4 and 5 even when the list
    // lacks the town.
    if (stage.state == 4 || stage.state == 5) TownCard::setShown(*box, "fightBtn", true);
    const auto* town = GuildBattleTownVo::find(towns_, id);
    if (!town) return;
    TownCard::fillByStage(*box, stage.state, *town, true, "stateTXT");
}

void UIPanelNewGuildBattleScene::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    if (PopupTap::on(*this, e, "closeBtn")) return runCallbackWith(E::close_btn, Value::array());
    if (PopupTap::on(*this, e, "nextpage")) return turnTo(1);
    if (PopupTap::on(*this, e, "returnBtn")) return turnTo(0);
    if (!PopupTap::on(*this, e, "fightBtn")) return;
    for (std::int32_t id = 1; id <= 8; ++id) {
        const auto box = village(id);
        if (!box) continue;
        // The boxes' fight buttons share one name, so the town is found by climbing from the
        // touched object until a parent is one of the boxes.
        for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
             d = d->parent()) {
            if (d != box.get()) continue;
            // A town missing from the last refresh sends nothing, but the search still ends here.
            if (const auto* town = GuildBattleTownVo::find(towns_, id))
                runCallbackWith(E::Fight_Btn, Value::array({town->id(), 0}));
            return;
        }
    }
}

}  // namespace me::view::panel::guildBattle
