/*
 * Fills the recommendation panel from one page of guilds and turns taps into callbacks for whoever
 * opened it. fillPanel copies the page into guilds_ and haveGuild_, then refills the list, whose
 * cells call renderRow. A tap on a row goes through onRow, which remembers the row in lastRow_ so
 * that showApplied can mark it later. Taps on the panel's own buttons go through onTap.
 */
#include "me/view/panel/guild/UIRmdGuild.h"

#include <string>

#include "me/constant/ItemIdConst.h"
#include "me/events/guild/EventRmdGuild.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/MapItem.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/guild/GuildCell.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::guild {

using E = me::events::guild::EventRmdGuild;
using me::view::panel::plantRank::PopupTap;
using osvan::core::components::Box;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIRmdGuild> UIRmdGuild::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIRmdGuild>();
    return instance;
}

void UIRmdGuild::initialize() {
    tuijiangonghuiUI::initialize();
    if (rmdGuildList)
        GuildCell::bind(
            *rmdGuildList, [this](Box& cell, int i) { renderRow(cell, i); },
            [this](MouseEvent* e, int i) { onRow(e, i); });
}

void UIRmdGuild::fillPanel(const me::model::vo::guild::GuildPageVo& page) {
    guilds_ = page.guilds;
    haveGuild_ = page.haveGuild;
    // The remembered row belongs to the old list. At -1, showApplied does nothing until a row of
    // the new list is tapped.
    lastRow_ = -1;
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    // Without global parameters the gift is looked up under id "0", and a lookup that finds
    // nothing empties the description.
    const auto gift = me::model::proxy::BuildProxy::getInstance().getJoinRmdGuildGift(
        std::to_string(params ? params->Guild_Recommendation_JoinGift_Id : 0));
    if (rewardTf) {
        rewardTf->setIsHtml(false);
        rewardTf->setText(gift ? gift->itemdescribe : std::string());
    }
    if (haveGuild_) {
        if (useHeroBox) useHeroBox->setVisible(true);
        const auto& map = me::model::proxy::UserProxy::getInstance().map;
        const auto stone =
            map ? map->getStoreStoneMapItemById(me::constant::ItemIdConst::RecommendGuildStone) : nullptr;
        // A missing map or a missing stone item both count as zero, so the label reads "X0".
        if (numTXT) numTXT->setText("X" + std::to_string(stone ? stone->count : 0));
        if (foundBtn) foundBtn->setVisible(false);
    } else {
        if (useHeroBox) useHeroBox->setVisible(false);
        if (foundBtn) foundBtn->setVisible(true);
    }
    if (rmdGuildList) GuildCell::refill(*rmdGuildList, guilds_.size());
}

UIRmdGuild::Guild UIRmdGuild::guildAt(std::int32_t index) const {
    // The sign is tested first, since -1 cast to size_t would become a huge number. With 3 guilds,
    // 0 to 2 are valid and 3 gives null.
    if (index < 0 || static_cast<std::size_t>(index) >= guilds_.size()) return nullptr;
    return guilds_[static_cast<std::size_t>(index)];
}

void UIRmdGuild::renderRow(Box& cell, int index) {
    // The button and the texts are reset before the guild is looked up, so a cell without a guild
    // keeps nothing from an earlier draw.
    GuildCell::setShown(cell, "quickJoinBtn", false);
    for (const char* n : {"guildNameTf", "chairmanNameTf", "levelTf"})
        GuildCell::setText(cell, n, "");
    const Guild guild = guildAt(index);
    if (guild) {
        GuildCell::setText(cell, "guildNameTf", guild->name);
        GuildCell::setText(cell, "chairmanNameTf", guild->chairman_name);
        GuildCell::setText(cell, "levelTf", std::to_string(guild->level));
    }
    GuildCell::applyControls(cell, guild.get(), haveGuild_);
}

void UIRmdGuild::showApplied() {
    // guildAt covers both the untouched -1 and a row that is no longer in the list.
    if (!rmdGuildList || !guildAt(lastRow_)) return;
    if (auto cell = rmdGuildList->getCell(lastRow_)) GuildCell::showApplied(*cell);
}

void UIRmdGuild::onRow(MouseEvent* e, int index) {
    if (!e || e->type() != MouseEvent::CLICK || !guildAt(index)) return;
    // Set before the callback runs, so a handler that calls showApplied at once finds the tapped
    // row. It also moves when the click hits neither of the row's buttons and no callback follows.
    lastRow_ = index;
    if (const char* name = GuildCell::rowCallback(*this, *e, E::apply_click, E::quickJoin_click))
        runCallbackWith(name, Value::array({index}));
}

void UIRmdGuild::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIRmdGuild::onTap);
}

void UIRmdGuild::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIRmdGuild::onTap);
}

void UIRmdGuild::onTap(MouseEvent& e) {
    if (PopupTap::on(*this, e, "closeBtn"))
        runCallbackWith(E::close_click, Value::array());
    else if (PopupTap::on(*this, e, "guildListBtn"))
        runCallbackWith(E::guildList_click, Value::array());
    else if (PopupTap::on(*this, e, "guildRmdBtn"))
        runCallbackWith(E::guildRmd_click, Value::array());
    else if (PopupTap::on(*this, e, "foundBtn"))
        runCallbackWith(E::guildFound_click, Value::array());
}

}  // namespace me::view::panel::guild
