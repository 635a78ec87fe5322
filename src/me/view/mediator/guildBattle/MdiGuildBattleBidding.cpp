/*
 * Opens the bidding panel for one town and forwards its price and close taps. The show
 * notification must carry the town's id, its record and the guild together, since the panel is
 * filled from that body alone and nothing is looked up here.
 */
#include "me/view/mediator/guildBattle/MdiGuildBattleBidding.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdGuildBattleBidding.h"
#include "me/events/guildBattle/EventGuildBattleBidding.h"
#include "me/model/vo/guild/GuildBattleBiddingVo.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/guildBattle/UIPanelGuildBattleBidding.h"

namespace me::view::mediator::guildBattle {

using C = me::controller::command::constant::ConstCmdGuildBattleBidding;
using E = me::events::guildBattle::EventGuildBattleBidding;
using Init = me::controller::command::AppInitCommandConstant;
using me::view::panel::guildBattle::UIPanelGuildBattleBidding;

MdiGuildBattleBidding::MdiGuildBattleBidding(std::shared_ptr<UIPanelGuildBattleBidding> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiGuildBattleBidding::listNotificationInterests() const {
    return {C::GuildBattleBiddingCommand_show, C::GuildBattleBiddingCommand_hide,
            Init::AppInitCommand_resize};
}

void MdiGuildBattleBidding::viewComponentCallback(const std::string& typeName,
                                                  const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Either tap passes the panel's arguments on as they are, so a price is not checked or
    // converted at this point.
    if (typeName == E::close_btn)
        sendNotification(C::GuildBattleBiddingCommand, paras, C::GuildBattleBiddingCommand_hide);
    else if (typeName == E::price_Btn)
        sendNotification(C::GuildBattleBiddingCommand, paras, C::GuildBattleBiddingCommand_price);
}

void MdiGuildBattleBidding::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::GuildBattleBiddingCommand_show) {
        const auto body = note.bodyAs<me::model::vo::guild::GuildBattleBiddingVo>();
        // Without a body there is no town to bid for, so the panel is not opened.
        if (!body) return;
        // Capturing the shared pointer keeps the body alive for as long as the filler exists, even
        // after the notification has gone.
        showOpened(panel_, [body](UIPanelGuildBattleBidding& p) {
            p.initPanel(body->townId, body->town, body->guild);
            // Runs after initPanel so that the layout step sees the town's data already in place;
            // the resize branch calls it again on its own.
            p.afterShow();
        });
    } else if (name == C::GuildBattleBiddingCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == Init::AppInitCommand_resize) {
        // A hidden panel skips this, as it gets its layout the next time it is shown.
        if (panel_->isShown()) panel_->afterShow();
    }
}

}  // namespace me::view::mediator::guildBattle
