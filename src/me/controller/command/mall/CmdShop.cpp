/*
 * Branches on the note's type: window types are relayed to the mediator with the type as the
 * notification's name, and the others are turned into purchases or further commands. Branches that
 * close the window send ShopPanelCommand again with the hide type, so the mediator is removed in a
 * single branch. The expansion fight takes its parcel from BuildProxy, which has to hold it before
 * ShopPanelCommand_buy_shandow arrives.
 */
#include "me/controller/command/mall/CmdShop.h"

#include <algorithm>

#include "App.h"
#include "me/constant/ConfigTeamType.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/constant/ItemIdConst.h"
#include "me/controller/command/constant/ConstCmdShop.h"
#include "me/controller/command/constant/PayCommandConst.h"
#include "me/controller/command/fight/ConstCmdFightConfigTeam1.h"
#include "me/controller/command/mall/ShopPurchase.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/view/mediator/mall/ShopPanelMediator.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/mall/ShopItemBody.h"
#include "me/view/panel/mall/UIShopMall.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::mall {

using C = constant::ConstCmdShop;
using constant::PayCommandConst;
using me::model::proxy::BuildProxy;
using me::model::vo::map::DragMap;
using me::view::mediator::mall::ShopPanelMediator;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using me::view::panel::mall::UIShopMall;
using platform::data::Value;

void CmdShop::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    // The mediator is registered before the relay, because a notification reaches only the
    // observers present when it is sent.
    if (type == C::ShopPanelCommand_show || type == C::ShopPanelCommand_back) {
        // A second registration would leave two mediators over one window.
        if (f && !f->hasMediator(ShopPanelMediator::NAME))
            f->registerMediator(std::make_shared<ShopPanelMediator>(UIShopMall::getInstance()));
        sendNotification(note.withName(type));
    } else if (type == C::ShopPanelCommand_hide) {
        // The window hears of the hide through its mediator, so the removal has to come second.
        sendNotification(note.withName(C::ShopPanelCommand_hide));
        if (f) f->removeMediator(ShopPanelMediator::NAME);
    } else if (type == C::ShopPanelCommand_buy_callBack) {
        sendNotification(note.withName(C::ShopPanelCommand_buy_callBack));
    } else if (type == C::ShopPanelCommand_close_btn) {
        sendNotification(C::ShopPanelCommand, Value::array(), C::ShopPanelCommand_hide);
    } else if (type == C::ShopPanelCommand_card_click) {
        ShopPurchase::cardClick(itemOf(note), ShopPurchase::Mall::Shop);
    } else if (type == C::ShopPanelCommand_buy) {
        currencyButton(note.getBody());
    } else if (type == C::ShopPanelCommand_pay) {
        sendNotification(C::ShopPanelCommand, Value::array(), C::ShopPanelCommand_hide);
        sendNotification(PayCommandConst::PayCommand, Value(), PayCommandConst::PayCommand_callPay);
    } else if (type == C::ShopPanelCommand_buy_shandow) {
        // The hide follows a refusal just as it follows the start of the fight; buyShandow reports
        // no result.
        buyShandow();
        sendNotification(C::ShopPanelCommand, Value::array(), C::ShopPanelCommand_hide);
    }
}

std::shared_ptr<me::model::vo::map::Model_Gameitem> CmdShop::itemOf(const platform::mvc::Notification& note) {
    // A typed body decides alone: if its item is null, the catalog is not tried, and cardClick
    // then merely ends the purchase.
    if (const auto body = note.bodyAs<me::view::panel::mall::ShopItemBody>()) return body->item;
    // A plain body [catalog id] (a script, a test) names the catalog's entry.
    const Value& v = note.getBody();
    // A body that is no array, or an empty one, leaves an empty id, which gives nullptr without a
    // catalog search.
    const Value id = v.isArray() && v.size() > 0 ? v[0] : Value();
    return id.isNull() || id.isUndefined() ? nullptr
                                           : BuildProxy::getInstance().getGameitemById(id.toString());
}

void CmdShop::currencyButton(const Value& body) {
    const std::string id = body.isArray() && body.size() > 0 ? body[0].toString() : std::string();
    // The hide goes out before the treasure shelf is opened; sent afterwards, it would close the
    // window just shown.
    sendNotification(C::ShopPanelCommand, Value::array(), C::ShopPanelCommand_hide);
    // Gold reopens the mall with [Treasure, "g"] and cash with [Treasure, "c"]. Every other id,
    // also the empty one of a missing body, leads to the recharge command.
    if (id == me::constant::ItemIdConst::Gold || id == me::constant::ItemIdConst::Cash)
        sendNotification(C::ShopPanelCommand,
                         Value::array({Value(me::constant::ConstMainTypeShop::Treasure),
                                       Value(id == me::constant::ItemIdConst::Gold ? "g" : "c")}),
                         C::ShopPanelCommand_back);
    else
        sendNotification(PayCommandConst::PayCommand, Value(), PayCommandConst::PayCommand_callPay);
}

bool CmdShop::islandComplete() {
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    if (!map) return false;
    const auto& owned = map->expansionsArr();
    const auto count = static_cast<std::int32_t>(owned.size());
    if (count == 0) return false;
    // Rounds up to the island of the latest parcel. With ten parcels per island, 10 owned give (10
    // + 9) / 10 = 1 and 11 owned give 20 / 10 = 2.
    const std::int32_t island = (count + DragMap::ShadowNumPerIsland - 1) / DragMap::ShadowNumPerIsland;
    const auto here =
        std::count_if(owned.begin(), owned.end(), [&](const auto& p) { return p && p->islandId == island; });
    // Ten parcels on island 1 with islandNumber 1 give true; with islandNumber 2 the next island
    // is open and the result is false. Thirteen owned parcels look at island 2, where three are
    // too few.
    return here > 0 && here % DragMap::ShadowNumPerIsland == 0 && map->islandNumber <= island;
}

void CmdShop::buyShandow() {
    const auto parcel = BuildProxy::getInstance().curExpansionShadow;
    if (!parcel) {
        App::log().error(this, "expansion fight without a parcel");
        return;
    }
    if (islandComplete()) {
        // The text comes from the message table; the built-in sentence stands in when the table
        // has no such entry.
        const auto msg = me::model::proxy::MessageProxy::getInstance().getMessageById(kIslandComplete);
        UIWarnMsgPopup::show(msg ? msg->content : std::string("请购买新的岛屿"));
        return;
    }
    const auto config =
        me::module::fight::config::ConfigManager::general.getMapExpansionConfig(parcel->islandId, parcel->id);
    if (!config) {
        App::log().error(this, "没有守护神兽配置:", parcel->islandId, parcel->id);
        return;
    }
    // A level equal to unlockLevel is enough. This is the last test, so nothing is sent to the
    // fight before the parcel, the island and the guardian's configuration have passed.
    if (me::model::proxy::UserProxy::getInstance().user()->level < config->unlockLevel) {
        UIWarnMsgPopup::show(kLevelShort);
        return;
    }
    using Team = fight::ConstCmdFightConfigTeam1;
    sendNotification(Team::FightSelectDragonCommand,
                     Value::array({Value(me::constant::ConfigTeamType::ExpansionFight)}),
                     Team::FightSelectDragonCommand_show);
}

}  // namespace me::controller::command::mall
