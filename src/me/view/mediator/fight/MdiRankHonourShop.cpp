/*
 * Keeps the honour shop's display in step with purchases. A buy tap goes to the command with the
 * shop's data, and the buy callback note that follows makes the shop fill itself again. The fill
 * takes no arguments, so the notes serve only as signals and their bodies are ignored.
 */
#include "me/view/mediator/fight/MdiRankHonourShop.h"

#include <utility>

#include "App.h"
#include "me/controller/command/fight/ConstCmdRankHonourShop.h"
#include "me/events/fight/EventRankHonourShop.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/fight/rank/UIRankHonourShop.h"

namespace me::view::mediator::fight {

using C = me::controller::command::fight::ConstCmdRankHonourShop;
using E = me::events::fight::EventRankHonourShop;
using me::view::panel::fight::rank::UIRankHonourShop;

MdiRankHonourShop::MdiRankHonourShop(std::shared_ptr<UIRankHonourShop> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiRankHonourShop::listNotificationInterests() const {
    return {C::RankHonourShopCommand_show, C::RankHonourShopCommand_hide,
            C::RankHonourShopCommand_buy_callBack};
}

void MdiRankHonourShop::viewComponentCallback(const std::string& typeName,
                                              const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Closing is a request too: it is sent with the hide type, and the shop stays up until a note
    // named hide arrives.
    if (typeName == E::buy_btn)
        sendNotification(C::RankHonourShopCommand, paras, C::RankHonourShopCommand_buy);
    else if (typeName == E::close_btn)
        sendNotification(C::RankHonourShopCommand, paras, C::RankHonourShopCommand_hide);
}

void MdiRankHonourShop::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    if (name == C::RankHonourShopCommand_show) {
        showFilled(panel_);
    } else if (name == C::RankHonourShopCommand_hide) {
        if (panel_->isShown()) panel_->hide();
    } else if (name == C::RankHonourShopCommand_buy_callBack) {
        // A purchase answer can arrive after the shop was closed; it is then dropped, and the next
        // show goes through showFilled.
        if (panel_->isShown()) panel_->fillPanel();
    }
}

}  // namespace me::view::mediator::fight
