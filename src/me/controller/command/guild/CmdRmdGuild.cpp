/*
 * Shows the recommended guilds, lets the player apply or join, and lets a member have their own
 * guild recommended at the price of one stone. The recommendation runs in two steps: recommend()
 * checks the conditions and asks, and doRecommend() sends the request once the player agrees. The
 * stone is taken only in the reply's callback. Moving on to the guild list or to founding a guild
 * closes this panel first.
 */
#include "me/controller/command/guild/CmdRmdGuild.h"

#include <memory>

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/constant/ItemIdConst.h"
#include "me/controller/command/constant/ConstCmdListGuild.h"
#include "me/controller/command/constant/ConstCmdRmdGuild.h"
#include "me/controller/command/constant/ConstCmdShop.h"
#include "me/controller/command/guild/GuildApply.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/guild/GuildPageVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/MapItem.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/mediator/guild/MdiRmdGuild.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/guild/UIRmdGuild.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::guild {

using C = constant::ConstCmdRmdGuild;
using me::model::proxy::GuildProxy;
using me::model::proxy::RemainderIdConst;
using me::model::vo::guild::GuildModel;
using me::model::vo::guild::GuildPageVo;
using me::view::mediator::guild::MdiRmdGuild;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using platform::data::Value;

namespace {

// Used for the show and for the reply to a recommendation, so both fill the panel alike. It is
// always page 1, the total is left at its default, and the membership flag is false while no
// membership is loaded.
std::shared_ptr<GuildPageVo> pageOf(const GuildProxy::Guilds& guilds) {
    auto page = std::make_shared<GuildPageVo>();
    page->guilds = guilds;
    page->page = 1;
    const auto& info = GuildProxy::getInstance().userGuildInfo();
    page->haveGuild = info && info->haveGuild();
    return page;
}

void send(const char* name, const Value& body = Value::array(), const char* type = "") {
    me::ApplicationFacade::getInstance().sendNotification(name, body, type);
}

// Any button other than this one counts as a refusal, and the popup callbacks then do nothing.
bool ok(const std::string& button) {
    return button == UIQuerryMsgPopup::okBtn;
}

}  // namespace

void CmdRmdGuild::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::CmdRmdGuild_show) {
        GuildProxy::getInstance().GetRecommendationData([](const GuildProxy::Guilds& guilds) {
            auto& f = me::ApplicationFacade::getInstance();
            if (!f.hasMediator(MdiRmdGuild::NAME))
                f.registerMediator(
                    std::make_shared<MdiRmdGuild>(me::view::panel::guild::UIRmdGuild::getInstance()));
            f.sendNotification(C::CmdRmdGuild_show, pageOf(guilds));
        });
    } else if (type == C::CmdRmdGuild_hide) {
        sendNotification(note.withName(C::CmdRmdGuild_hide));
        if (auto* f = facade()) f->removeMediator(MdiRmdGuild::NAME);
    } else if (type == C::CmdRmdGuild_back_return || type == C::CmdRmdGuild_apply_back) {
        sendNotification(note.withName(type));
    } else if (type == C::CmdRmdGuild_apply) {
        // A body that is not a guild is ignored. The answer carries an empty array, whereas the
        // guild list sends back the id of the guild applied to.
        if (const auto guild = note.bodyAs<GuildModel>())
            GuildApply::apply(*guild,
                              [] { send(C::CmdRmdGuild, Value::array(), C::CmdRmdGuild_apply_back); });
    } else if (type == C::CmdRmdGuild_quickJoinGuild) {
        if (const auto guild = note.bodyAs<GuildModel>())
            GuildApply::quickJoin(*guild, [] { send(C::CmdRmdGuild, Value::array(), C::CmdRmdGuild_hide); });
    } else if (type == C::CmdRmdGuild_guildRmd) {
        recommend();
    } else if (type == C::CmdRmdGuild_guildList) {
        // The hide is posted before the list's show, so this panel is already closing when the
        // list starts its fetch.
        send(C::CmdRmdGuild, Value::array(), C::CmdRmdGuild_hide);
        send(constant::ConstCmdListGuild::CmdListGuild, Value::array(),
             constant::ConstCmdListGuild::CmdListGuild_show);
    } else if (type == C::CmdRmdGuild_foundGuild) {
        send(C::CmdRmdGuild, Value::array(), C::CmdRmdGuild_hide);
        send("CmdFoundGuild", Value::array(), "CmdFoundGuild_show");
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

// The checks run in a fixed order, and the first that fails decides what the player sees:
// membership, then the stone, then whether the guild is recommended already. Only the last two
// paths, both after an OK, lead to doRecommend().
void CmdRmdGuild::recommend() {
    auto& guilds = GuildProxy::getInstance();
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    // A map that is not loaded gives a null stone, which is later treated like having none.
    const auto stone =
        map ? map->getStoreStoneMapItemById(me::constant::ItemIdConst::RecommendGuildStone) : nullptr;
    const auto& info = guilds.userGuildInfo();
    if (!info || !info->haveGuild()) {
        UIInfoMsgAlert::show(GuildApply::text(RemainderIdConst::RmdNotJoinGuild));
        return;
    }
    // An entry may exist with a count of 0, so the pointer alone does not prove that a stone is
    // there. OK leads to the Treasure section of the shop; the recommendation is not resumed
    // afterwards and has to be started again.
    if (!stone || stone->count <= 0) {
        UIQuerryMsgPopup::show(GuildApply::text(RemainderIdConst::NotHaveGuildRmdItem),
                               [](const std::string& b) {
                                   if (ok(b))
                                       send(constant::ConstCmdShop::ShopPanelCommand,
                                            Value::array({Value(me::constant::ConstMainTypeShop::Treasure)}),
                                            constant::ConstCmdShop::ShopPanelCommand_back);
                               });
        return;
    }
    // A guild already on the list may be recommended again, but the player is asked first, with a
    // text that says so and without the gift.
    if (guilds.checkIsRmdGuildByGuildId(info->guildId)) {
        UIQuerryMsgPopup::show(GuildApply::text(RemainderIdConst::AlreadyIsRmdGuild),
                               [](const std::string& b) {
                                   if (ok(b)) doRecommend();
                               });
        return;
    }
    // A gift the catalog lacks leaves the question without its contents.
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    // Missing parameters look up the id "0". The contents always hold exactly one entry, the item
    // list or an empty string, so the text gets its argument in either case.
    const auto gift = me::model::proxy::BuildProxy::getInstance().getJoinRmdGuildGift(
        std::to_string(params ? params->Guild_Recommendation_JoinGift_Id : 0));
    platform::data::ValueArray contents;
    contents.emplace_back(gift ? gift->getItemsListStr() : std::string());
    UIQuerryMsgPopup::show(GuildApply::text(RemainderIdConst::ConfirmRmdGuild, contents),
                           [](const std::string& b) {
                               if (ok(b)) doRecommend();
                           });
}

// The popup is answered some time after the checks, so the membership is read again here. The
// stone is not checked again; that is the task of recommend(), which has to run first.
void CmdRmdGuild::doRecommend() {
    auto& guilds = GuildProxy::getInstance();
    const auto& info = guilds.userGuildInfo();
    if (!info) return;
    guilds.Recommend(info->guildId, [](const GuildProxy::Guilds& list) {
        const auto& map = me::model::proxy::UserProxy::getInstance().map;
        if (map) {
            // Map and stone are looked up anew because the store may have changed while the
            // request was under way. One stone is removed from the local store, so 5 become 4; if
            // none is found, the success message and the refresh still follow.
            if (const auto stone =
                    map->getStoreStoneMapItemById(me::constant::ItemIdConst::RecommendGuildStone))
                map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *stone, 1);
        }
        UIInfoMsgAlert::show(GuildApply::text(RemainderIdConst::RmdSucGuild));
        // The returned list goes through execute once more and is forwarded from there under the
        // type's own name, which refreshes the panel.
        me::ApplicationFacade::getInstance().sendNotification(C::CmdRmdGuild, pageOf(list),
                                                              C::CmdRmdGuild_back_return);
    });
}

}  // namespace me::controller::command::guild
