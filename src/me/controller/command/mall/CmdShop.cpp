#include "me/controller/command/mall/CmdShop.h"

#include <algorithm>

#include "App.h"
#include "me/constant/ConfigTeamType.h"
#include "me/controller/command/constant/ConstCmdShop.h"
#include "me/controller/command/fight/ConstCmdFightConfigTeam1.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "me/module/fight/config/ConfigManager.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"

namespace me::controller::command::mall {

using C = constant::ConstCmdShop;
using me::model::proxy::BuildProxy;
using me::model::vo::map::DragMap;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using platform::data::Value;

void CmdShop::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::ShopPanelCommand_buy_shandow) {
        buyShandow();
        sendNotification(C::ShopPanelCommand, Value::array(), C::ShopPanelCommand_hide);
    } else if (type == C::ShopPanelCommand_hide) {
        App::log().debug(this, "shop panel hidden");
    } else {
        App::log().info(this, "shop panel not built yet:", type);
    }
}

bool CmdShop::islandComplete() {
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    if (!map) return false;
    const auto& owned = map->expansionsArr();
    const auto count = static_cast<std::int32_t>(owned.size());
    if (count == 0) return false;
    const std::int32_t island = (count + DragMap::ShadowNumPerIsland - 1) / DragMap::ShadowNumPerIsland;
    const auto here =
        std::count_if(owned.begin(), owned.end(), [&](const auto& p) { return p && p->islandId == island; });
    return here > 0 && here % DragMap::ShadowNumPerIsland == 0 && map->islandNumber <= island;
}

void CmdShop::buyShandow() {
    const auto parcel = BuildProxy::getInstance().curExpansionShadow;
    if (!parcel) {
        App::log().error(this, "expansion fight without a parcel");
        return;
    }
    if (islandComplete()) {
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
