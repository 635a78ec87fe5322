/*
 * Dispatches the operation bar's notifications by type. Simple cards turn straight into another
 * command's show request, while homeland, guild, auction and strengthening go through helpers that
 * check a condition first and answer with a popup or a naming panel when it is not met. The
 * conditions come from the user proxy and the game parameters, read anew on each request. Two
 * helpers finish in callbacks, which send through a facade looked up at that moment, not through
 * this command.
 */
#include "me/controller/command/userface/CmdPlayerOperateFace.h"

#include <memory>
#include <string>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/ApplicationFacade.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/controller/command/constant/ConstCmdPlayerOpe.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/EmailInfoVo.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/mediator/userface/MdiPlayerOpeFace.h"
#include "me/view/panel/Home/UIPanelHomeName.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/userface/UIPlayerOpeFace.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::userface {

using C = constant::ConstCmdPlayerOpe;
using me::model::proxy::UserProxy;
using me::view::mediator::userface::MdiPlayerOpeFace;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using platform::data::Value;

namespace {

const me::model::vo::GlobalParams& params() {
    return me::model::proxy::GameProxy::getInstance().params();
}

// The user is dereferenced unchecked, so a player must be loaded before a level gate runs.
std::int32_t level() {
    return UserProxy::getInstance().user()->level;
}

// The configured text wins; a missing message or one with empty content falls back to the built-in
// text, so the popup is not left blank.
std::string message(const char* id, const char* builtIn) {
    const auto vo = me::model::proxy::MessageProxy::getInstance().getMessageById(id);
    return vo && !vo->content.empty() ? vo->content : builtIn;
}

}  // namespace

// The result has three slots whatever the data: two mails and no reports give [[m1, m2], [], []].
// The reports must stay at index 2, which is why the empty middle list is needed. Mails are
// converted through their field table, reports are pushed as they are.
Value CmdPlayerOperateFace::mailBody() {
    auto& users = UserProxy::getInstance();
    Value mails = Value::array();
    for (const auto& mail : users.emailArr())
        mails.push(me::model::vo::EmailInfoVo::fields().toValue(mail));
    Value reports = Value::array();
    for (const auto& report : users.robberMessageArr())
        reports.push(report);
    return Value::array({mails, Value::array(), reports});
}

void CmdPlayerOperateFace::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::CmdPlayerOperateFace_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiPlayerOpeFace::NAME))
            f->registerMediator(std::make_shared<MdiPlayerOpeFace>(
                me::view::panel::userface::UIPlayerOpeFace::getInstance()));
        // Show must follow the registration above, and the hide below must precede the removal, so
        // that the mediator is registered for both.
        sendNotification(note.withName(C::CmdPlayerOperateFace_show));
    } else if (type == C::CmdPlayerOperateFace_hide) {
        sendNotification(note.withName(C::CmdPlayerOperateFace_hide));
        if (auto* f = facade()) f->removeMediator(MdiPlayerOpeFace::NAME);
    } else if (type == C::CmdPlayerOperateFace_appear || type == C::CmdPlayerOperateFace_disappear ||
               type == C::CmdPlayerOperateFace_emailOrTaskChanged_callBack) {
        // One branch serves three types, because each is re-sent under its own type as the name.
        sendNotification(note.withName(type));
    } else if (type == C::PlayerOperateCommand_shop_btn) {
        // On a friend's island the shop card does nothing, without a popup.
        if (UserProxy::getUserState() == UserProxy::VISITE_FRIEND) return;
        sendNotification("ShopPanelCommand",
                         Value::array({Value(me::constant::ConstMainTypeShop::DefaultLast)}),
                         "ShopPanelCommand_show");
    } else if (type == C::PlayerOperateCommand_bag_btn) {
        sendNotification("ConstCmdPack", Value(), "ConstCmdPack_show");
    } else if (type == C::CmdPlayerOperateFace_build_btn) {
        sendNotification("BuildShopPanelCommand",
                         Value::array({Value(me::constant::ConstMainTypeShop::Build)}),
                         "BuildShopPanelCommand_show");
    } else if (type == C::CmdPlayerOperateFace_achieve) {
        sendNotification("GameAchievementCommand", Value(), "GameAchievementCommand_show");
    } else if (type == C::CmdPlayerOperateFace_home) {
        openHomeland();
    } else if (type == C::CmdPlayerOperateFace_guild) {
        openGuild();
    } else if (type == C::CmdPlayerOperateFace_auction) {
        openAuction();
    } else if (type == C::CmdPlayerOperateFace_Huodong) {
        sendNotification("ConstCmdHuodong", Value::array(), "ConstCmdHuodong_show");
    } else if (type == C::CmdPlayerOperateFace_book_btn) {
        sendNotification("PetBookCommand", Value(), "PetBookCommand_show");
    } else if (type == C::CmdPlayerOperateFace_pet_btn) {
        sendNotification("PetListCommand", Value(), "PetListCommand_show");
    } else if (type == C::CmdPlayerOperateFace_task) {
        sendNotification("GoalsListCommand", Value(), "GoalsListCommand_show");
    } else if (type == C::CmdPlayerOperateFace_email) {
        sendNotification("EmailCommand", mailBody(), "EmailCommand_show");
    } else if (type == C::CmdPlayerOperateFace_interact) {
        // The request's body travels on here and in strengthening; the other window cards send a
        // body of their own.
        sendNotification("InteractFightTypeCommand", note.getBody(), "InteractFightTypeCommand_show");
    } else if (type == C::CmdPlayerOperateFace_chongxing) {
        openStrengthen(note.getBody());
    }
}

void CmdPlayerOperateFace::openHomeland() {
    if (UserProxy::getInstance().user()->is_homeRegistered) {
        sendNotification("CmdHome", Value(), "CmdHome_show");
        return;
    }
    // A homeland without a name is named first; the name taken, the homeland opens.
    me::view::panel::Home::UIPanelHomeName::show(me::view::panel::Home::UIPanelHomeName::HomeRegister, [] {
        // Runs later, when this command may already be gone, so it captures nothing and looks the
        // facade up again.
        if (auto* f = platform::mvc::Facade::current())
            f->sendNotification("CmdHome", Value(), "CmdHome_show");
    });
}

// The checks run from general to personal: first whether guilds are open at all, then the player's
// level. The server is asked for the membership only when both pass.
void CmdPlayerOperateFace::openGuild() {
    const auto& p = params();
    if (!p.IsOpenGuild()) {
        UIInfoMsgAlert::show(message("NotOpenGuild", "公会暂未开启，敬请期待！"));
        return;
    }
    // Reaching the limit exactly is enough. With a limit of 10, level 9 gets the popup with "$1"
    // replaced by "10", and level 10 goes on.
    if (level() < p.Guild_Join_LeastLevel) {
        UIInfoMsgAlert::show(fw::utils::Sutil::repleaseTxt(
            message("LeastLevelJoinGuild", "$1级开启公会功能，抓紧时间去升级吧！"),
            {Value(std::to_string(p.Guild_Join_LeastLevel))}));
        return;
    }
    // A fresh membership decides: the recommended guilds without a guild, else the hub.
    const auto& user = UserProxy::getInstance().user();
    me::model::proxy::GuildProxy::getInstance().getUserGuildInfo(
        user->openkey, user->pf, [](const me::model::proxy::GuildProxy::Member& member) {
            // The window opens from the reply, not from the tap. A null member counts as having no
            // guild.
            auto& f = me::ApplicationFacade::getInstance();
            if (member && member->haveGuild())
                f.sendNotification("CmdMapGuild", member, "CmdMapGuild_show");
            else
                f.sendNotification("CmdRmdGuild", Value::array(), "CmdRmdGuild_show");
        });
}

void CmdPlayerOperateFace::openAuction() {
    const std::int32_t open = params().Auction_Open_PlayerLevel;
    // The same limit decides the gate and fills the popup's text, so the two cannot drift apart.
    if (level() >= open) {
        sendNotification("AuctionSelectCommand", Value(), "AuctionSelectCommand_show");
        return;
    }
    UIWarnMsgPopup::show("玩家等级达到" + std::to_string(open) + "级开启此项功能，抓紧时间去升级吧！");
}

void CmdPlayerOperateFace::openStrengthen(const Value& body) {
    const auto& map = UserProxy::getInstance().map;
    bool any = false;
    // One pet at or above the threshold is enough. Null pets are skipped, and without a map the
    // flag stays false, which leads to the popup.
    if (map)
        for (const auto& pet : map->petArr())
            if (pet && pet->petLvl() >= me::model::vo::PetVo::LVL_THIRD_CLS) any = true;
    if (any) {
        sendNotification("ConstCmdPetStrengthen", body, "ConstCmdPetStrengthen_show");
        return;
    }
    // The 15 in this text is written out and does not follow LVL_THIRD_CLS, so a change to the
    // threshold has to be made here as well.
    UIWarnMsgPopup::show("您当前没有等级在15级及以上的神兽，强化功能未能开启，抓紧时间去培养神兽吧～");
}

}  // namespace me::controller::command::userface
