/*
 * Routes the battle screen's taps to its command and the answers back to the screen. Most taps
 * differ only in the request type and go through a lookup table; bidding is separate because it
 * needs a body built from the panel's town record. Showing reads the membership and guild from
 * GuildProxy, while later updates come in the notifications' bodies.
 */
#include "me/view/mediator/guildBattle/MdiGuildBattle.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdGuildBattle.h"
#include "me/events/guildBattle/EventGuildBattle.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/vo/guild/GuildBattleBiddingVo.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/guildBattle/UIPanelNewGuildBattle.h"

namespace me::view::mediator::guildBattle {

using C = me::controller::command::constant::ConstCmdGuildBattle;
using E = me::events::guildBattle::EventGuildBattle;
using me::model::proxy::GuildProxy;
using me::view::panel::guildBattle::UIPanelNewGuildBattle;
using platform::data::Value;

MdiGuildBattle::MdiGuildBattle(std::shared_ptr<UIPanelNewGuildBattle> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGuildBattle::listNotificationInterests() const {
    return {C::GuildBattleCommand_show, C::GuildBattleCommand_hide, C::GuildBattleCommand_close,
            C::GuildBattleCommand_callBack, C::GuildBattleCommand_openRewardBox};
}

void MdiGuildBattle::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    // Static, so it is built once and shared by all calls. A new plain tap needs only a row here;
    // for example Fight_Btn goes out as GuildBattleCommand with type GuildBattleCommand_Fight and
    // the tap's own arguments.
    static const std::pair<const char*, const char*> routes[] = {
        {E::close_btn, C::GuildBattleCommand_hide},
        {E::enterGuildBattleScene_Btn, C::GuildBattleCommand_enterGuildBattleScene},
        {E::getRewards_Btn, C::GuildBattleCommand_getRewards},
        {E::refreshPanel, C::GuildBattleCommand_callBack},
        {E::open_btn, C::GuildBattleCommand_openRewardBox},
        {E::confight_Btn, C::GuildBattleCommand_configTeam},
        {E::guildLastFightRecord, C::GuildBattleCommand_queyGuildLastFightRecord},
        {E::Fight_Btn, C::GuildBattleCommand_Fight},
        {E::rule_Btn, C::GuildBattleCommand_Rule},
    };
    if (typeName == E::Bidding_Btn) {
        // The town's record goes with the request, as the screen last had it.
        const std::int32_t id =
            paras.isArray() && paras.size() > 0 ? static_cast<std::int32_t>(paras[0].toInt()) : 0;
        const auto* town = panel_->townRecord(id);
        // An id the panel has no record for ends here, so a bidding request always carries a town.
        if (!town) return;
        auto body = std::make_shared<me::model::vo::guild::GuildBattleBiddingVo>();
        body->town = *town;
        body->townId = id;
        return sendNotification(C::GuildBattleCommand, body, C::GuildBattleCommand_Bidding);
    }
    // The callback names are compared by content and the first match ends the search; an unknown
    // name sends nothing.
    for (const auto& [callback, type] : routes)
        if (typeName == callback) return sendNotification(C::GuildBattleCommand, paras, type);
}

void MdiGuildBattle::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::GuildBattleCommand_show) {
        const auto& guilds = GuildProxy::getInstance();
        // Both are fetched when the show notification arrives and captured by value, so the filler
        // uses what the proxy held at that moment.
        auto member = guilds.userGuildInfo();
        auto guild = guilds.guildinfo();
        showOpened(panel_, [member, guild](UIPanelNewGuildBattle& p) { p.initPanel(member, guild); });
    } else if (name == C::GuildBattleCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::GuildBattleCommand_callBack) {
        const Value body = note.getBody();
        // Only the first element of the body is used; a missing or empty array becomes an empty
        // Value, which the panel still receives.
        if (panel_->isShown())
            panel_->initMyGuildVillageInfo(body.isArray() && body.size() > 0 ? body[0] : Value());
    } else if (name == C::GuildBattleCommand_openRewardBox) {
        const Value body = note.getBody();
        // Anything but an array whose first element converts to true is passed on as false.
        panel_->boxOpened(body.isArray() && body.size() > 0 && body[0].toBoolean());
    }
}

}  // namespace me::view::mediator::guildBattle
