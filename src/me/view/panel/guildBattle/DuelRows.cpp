/*
 * Fills the shared live-battle layout: guild header, score card and the list of duels. The callers
 * pass the panel in, and nothing is kept here between calls. reset sets the starting cards and
 * fillHeader then picks the guild card or the no-header card. bindList connects the list, so that
 * each cell is drawn through renderRow and its two fighter boxes.
 */
#include "me/view/panel/guildBattle/DuelRows.h"

#include <cmath>

#include "me/model/vo/guild/GuildBattleTownVo.h"
#include "me/view/panel/fight/OtherHead.h"
#include "me/view/panel/guild/GuildCell.h"
#include "me/view/panel/guildBattle/TownCard.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/components/ProgressBar.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guildBattle {

using me::model::vo::guild::GuildBattleFighterVo;
using me::model::vo::guild::GuildBattleTownVo;
using me::view::ui::gonghuizhan::gonghuizhanzhiboUI;
using osvan::core::components::Box;
using platform::data::Value;

namespace {

void plain(const std::shared_ptr<osvan::core::components::Label>& l, const std::string& text) {
    if (!l) return;
    // Markup is switched off before the text is set, so guild names show their characters
    // literally.
    l->setIsHtml(false);
    l->setText(text);
}

// Rounds down to a whole number, so 12.9 gives "12"; NaN and infinity give "0".
std::string whole(double v) {
    return std::to_string(platform::data::Value(std::isfinite(v) ? std::floor(v) : 0).toInt());
}

void fillGuild(const Value& guild, bool withZone, const std::shared_ptr<osvan::core::components::Label>& name,
               const std::shared_ptr<osvan::core::components::Label>& level,
               const std::shared_ptr<osvan::core::components::Label>& num) {
    // A value that is no object empties the level and the number of fighters, which clears what an
    // earlier header left there.
    const bool there = guild.isObject();
    plain(name, GuildBattleTownVo::guildLine(guild, withZone));
    plain(level, there ? whole(guild["level"].toNumber()) + "级" : std::string());
    plain(num, there ? "参战人数：" + whole(guild["num"].toNumber()) : std::string());
}

void fighter(Box& box, const std::optional<GuildBattleFighterVo>& f) {
    // A missing fighter hides the whole box and leaves its old parts untouched; the next present
    // fighter overwrites them.
    box.setVisible(f.has_value());
    if (!f) return;
    TownCard::setText(
        box, "winNumTXT",
        f->continuousWinNum <= 0 ? std::string("失败") : std::to_string(f->continuousWinNum) + "连胜");
    TownCard::setText(box, "nameTXT", f->name);
    TownCard::setText(box, "lvTXT", whole(f->level) + "级");
    if (auto bar = std::dynamic_pointer_cast<osvan::core::components::ProgressBar>(
            TownCard::find(box, "progressbar")))
        bar->setValue(f->hpShare());
    if (auto head = std::dynamic_pointer_cast<Box>(TownCard::find(box, "headBox")))
        me::view::panel::fight::OtherHead::put(*head, f->img, 60);
}

}  // namespace

void DuelRows::reset(gonghuizhanzhiboUI& ui) {
    // Both guild cards stay hidden until fillHeader learns whether there is a header.
    if (ui.card1) ui.card1->setVisible(false);
    if (ui.card2) ui.card2->setVisible(false);
    if (ui.card3) ui.card3->setVisible(true);
}

void DuelRows::fillHeader(gonghuizhanzhiboUI& ui, const Value& header, bool withZone, std::int32_t win) {
    if (ui.card3_resultTypeName) ui.card3_resultTypeName->setText(win < 0 ? "比分" : "赛果");
    for (const auto& l : {ui.defentResultTf, ui.attackResultTf})
        if (l) l->setVisible(false);
    if (ui.card3_defResultMc) {
        // Frame 0 marks the winner and frame 1 the loser. With win 0 the defender gets 0 and the
        // attacker 1, with win 1 it is the other way round, and with -1 both marks are hidden.
        ui.card3_defResultMc->setVisible(win >= 0);
        if (win >= 0) ui.card3_defResultMc->setFrame(win == 0 ? 0 : 1);
    }
    if (ui.card3_atkResultMc) {
        ui.card3_atkResultMc->setVisible(win >= 0);
        if (win >= 0) ui.card3_atkResultMc->setFrame(win == 1 ? 0 : 1);
    }
    const bool there = header.isObject();
    // Exactly one of the two cards is visible afterwards, whichever of them reset had hidden.
    if (ui.card1) ui.card1->setVisible(there);
    if (ui.card2) ui.card2->setVisible(!there);
    // Stands in for both guilds when there is no header, so fillGuild still runs and clears the
    // labels.
    const Value none;
    fillGuild(there ? header["defGuild"] : none, withZone, ui.defentNameTf, ui.defentLevelTf, ui.defentNumTf);
    fillGuild(there ? header["atkGuild"] : none, withZone, ui.attackNameTf, ui.attackLevelTf, ui.attackNumTf);
}

void DuelRows::showScore(gonghuizhanzhiboUI& ui, const me::model::vo::guild::GuildBattleTally& tally) {
    if (ui.card3_defWinNum) ui.card3_defWinNum->setLabels(std::to_string(tally.defWins));
    if (ui.card3_atkWinNum) ui.card3_atkWinNum->setLabels(std::to_string(tally.atkWins));
}

void DuelRows::renderRow(Box& cell, const me::model::vo::guild::GuildBattleVo* duel) {
    // A null duel hides the cell, which is how bindList blanks an index beyond the list.
    cell.setVisible(duel != nullptr);
    if (!duel) return;
    if (auto def = std::dynamic_pointer_cast<Box>(cell.getChildByName("headMc1")))
        fighter(*def, duel->vsDefUser);
    if (auto atk = std::dynamic_pointer_cast<Box>(cell.getChildByName("headMc2")))
        fighter(*atk, duel->vsAtkUser);
}

void DuelRows::bindList(gonghuizhanzhiboUI& ui,
                        std::function<const std::vector<me::model::vo::guild::GuildBattleVo>&()> duels,
                        std::function<void(std::int32_t)> look) {
    if (!ui.fighterList) return;
    // The tap handler keeps this plain pointer, so the panel must live as long as its list can
    // call back.
    gonghuizhanzhiboUI* panel = &ui;
    me::view::panel::guild::GuildCell::bind(
        *ui.fighterList,
        [duels](Box& cell, int i) {
            // The rows are fetched anew for each draw and each tap, so a replaced list is picked
            // up without binding again. The returned reference must outlive the call.
            const auto& rows = duels();
            renderRow(cell, i >= 0 && static_cast<std::size_t>(i) < rows.size()
                                ? &rows[static_cast<std::size_t>(i)]
                                : nullptr);
        },
        [panel, duels, look](platform::events::MouseEvent* e, int i) {
            if (!e || e->type() != platform::events::MouseEvent::CLICK || i < 0 ||
                static_cast<std::size_t>(i) >= duels().size())
                return;
            // Duel numbers start at 1: a tap in the row with index 0 calls look(1).
            if (me::view::panel::plantRank::PopupTap::on(*panel, *e, "lookBtn")) look(i + 1);
        });
}

}  // namespace me::view::panel::guildBattle
