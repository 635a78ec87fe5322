/*
 * Opens the planting contest panel, requests the ranking for it, and hides or lays it out again on
 * notifications. Data arrives in two steps: showFilled prepares and shows the panel first, then
 * the proxy's reply is handed to initData. The close button only sends a request; hiding follows
 * from the hide notification.
 */
#include "me/view/mediator/plantRank/PlantRankMediator.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/PlantRankCommandConst.h"
#include "me/events/farm/EventPlantRank.h"
#include "me/model/proxy/PlantRankRewardProxy.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/plantRank/UIPlantRank.h"

namespace me::view::mediator::plantRank {

using C = me::controller::command::constant::PlantRankCommandConst;
using me::view::panel::plantRank::UIPlantRank;

PlantRankMediator::PlantRankMediator(std::shared_ptr<UIPlantRank> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> PlantRankMediator::listNotificationInterests() const {
    return {C::PlantRankCommand_show, C::PlantRankCommand_hide,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void PlantRankMediator::viewComponentCallback(const std::string& typeName,
                                              const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // The close button is the one callback passed on; other names are only logged.
    if (typeName == me::events::farm::EventPlantRank::close_btn)
        sendNotification(C::PlantRankCommand, paras, C::PlantRankCommand_close_btn);
}

void PlantRankMediator::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPlantRank& panel = *panel_;
    if (name == C::PlantRankCommand_show) {
        // The reply may come after the panel has been destroyed. The weak pointer lets the request
        // outlive the panel without keeping it alive, and a late reply is then ignored.
        std::weak_ptr<UIPlantRank> weak = panel_;
        showFilled(panel_);
        // Asked again at each show, so reopening the panel does not rely on an earlier ranking.
        me::model::proxy::PlantRankRewardProxy::getInstance().rankArr(
            [weak](const platform::data::Value& reply) {
                if (auto self = weak.lock()) self->initData(reply);
            });
    } else if (name == C::PlantRankCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::plantRank
