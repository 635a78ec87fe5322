/*
 * Turns one notification, picked by its type string, into a step on the way from login to the
 * island and back. Entering the island sends this same command further notifications, so the HUD
 * step and the update-gift step run through execute again rather than by direct calls. The record
 * in UserProxy steers most branches: the tutorial stage, the gift days, the pending update reward.
 * Logging out clears the scene and HUD while the old record still exists, and resets the proxies
 * last.
 */
#include "me/controller/command/AppInitCommand.h"

#include "App.h"
#include "fw/data/GameConfig.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/SysMessageProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/map/SceneMapBody.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/module/map/effect/TweenEffectUtil.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/chongxing/UIPanelPetStrengthenChooseAlert.h"
#include "me/view/panel/message/UIPanelNotice.h"
#include "me/view/panel/novice/UINovice.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UINotificationStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::controller::command {

using C = AppInitCommandConstant;
using model::proxy::UserProxy;
using platform::data::Value;
using view::panel::novice::UINovice;

namespace {

constexpr const char* kReporter = "AppInitCommand";

// The step of the tutorial at which the bred egg is handed over; the side faces show after it.
constexpr std::int32_t kFacesFromStep = UINovice::getNewEgg1;

// Logs at info level and returns, so a caller with an unset link carries on with its next step.
void missing(const char* what) {
    App::log().info(kReporter, std::string(what) + " is not built yet");
}

// Accepts both shapes of the flag set, a list or a keyed object; null or a plain value counts as
// no flag. An object {a: false, b: true} gives true at its second key, an empty list gives false.
bool anyFlagSet(const Value& flags) {
    if (!flags.isArray() && !flags.isObject()) return false;
    if (flags.isArray()) {
        for (const auto& f : flags.asArray())
            if (f.toBoolean()) return true;
        return false;
    }
    for (const auto& key : flags.asObject().keys())
        if (flags[key].toBoolean()) return true;
    return false;
}

// Compares as numbers, so day 3 is found in [1, 3]; a value that is not a list holds no day.
bool contains(const Value& list, std::int32_t day) {
    if (!list.isArray()) return false;
    for (const auto& v : list.asArray())
        if (v.toNumber() == day) return true;
    return false;
}

}  // namespace

// Built on the first call and shared by all instances, since a command that lives for one
// notification could not hold the links itself.
AppInitCommand::Links& AppInitCommand::links() {
    static Links l;
    return l;
}

AppInitCommand& AppInitCommand::getInstance() {
    static AppInitCommand c;
    return c;
}

// The tab travels as the single element of a list: tab 2 is sent as [2].
void AppInitCommand::showShop(std::int32_t tab) {
    sendNotification("ShopPanelCommand", Value::array({Value(tab)}), "ShopPanelCommand_show");
}

void AppInitCommand::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::AppInitCommand_initRequest) {
        sendNotification("GameLoginCommand", Value::null(), "GameLoginCommand_show");
    } else if (type == C::AppInitCommand_initResult) {
        initResult();
    } else if (type == C::AppInitCommand_createUserFace) {
        createUserFace(note.getBody());
    } else if (type == C::AppInitCommand_CheckUpdateVersionGift) {
        checkUpdateVersionGift();
    } else if (type == C::AppInitCommand_CheckLoginBouns) {
        showLoginBouns();
    } else if (type == C::AppInitCommand_user_change) {
        userChange();
    } else if (type == C::AppInitCommand_user_lv_up) {
        userLvUp(note.getBody());
    } else if (type == C::AppInitCommand_resize) {
        // Passed on under the resize string as its name instead of this command's name, so it
        // reaches the listeners of that name and not this branch again.
        sendNotification(note.withName(C::AppInitCommand_resize));
    } else if (type == C::AppInitCommand_NATXLogOut) {
        // Only starts the channel's log-off; clearing the map and showing the login screen arrive
        // as separate types, handled below.
        natxManager::NATXManager::getInstance().callLogOff();
    } else if (type == C::AppInitCommand_ClearMap_AfterExitAccount) {
        clearMapAfterExitAccount();
    } else if (type == C::AppInitCommand_NATXLogOutSuccess_callBack) {
        logOutSuccess();
    }
}

void AppInitCommand::initResult() {
    auto& users = UserProxy::getInstance();
    auto& user = *users.user();
    if (user.completed_tutorial == 1) {
        if (links().setCurGuidStage) {
            links().setCurGuidStage(2);
        } else {
            // Without the link the stage moves on in the record alone, so the rest of this entry
            // still works with 2 and not 1, but nothing is reported.
            user.completed_tutorial = 2;
            missing("the guide-stage report");
        }
    }
    // Read after the step above, so a record just moved from 1 to 2 opens the overlay at 2. Stage
    // 0 skips the overlay and lets the gift check at the end run.
    const std::int32_t stage = user.completed_tutorial;
    if (stage != 0) {
        if (links().showNovice)
            links().showNovice(stage);
        else
            missing("the novice tutorial");
    }
    using me::model::vo::map::SceneMapBody;
    // The scene is asked for twice with the same map: first to show it, with the map info, then to
    // fill in the buildings, with the info left empty and the flags set.
    sendNotification("SceneCommand",
                     std::make_shared<SceneMapBody>(SceneMapBody{users.map, users.initMapInfo()}),
                     "SceneCommand_show");
    sendNotification("SceneCommand",
                     std::make_shared<SceneMapBody>(SceneMapBody{users.map, {}, false, true, true}),
                     "SceneCommand_fill_builds");
    sendNotification(C::AppInitCommand_initResult_tomedia);
    // Sent to this command's own name, so createUserFace runs out of execute with an empty list as
    // its body.
    sendNotification(C::NAME, Value::array(), C::AppInitCommand_createUserFace);
    if (stage == 0) sendNotification(C::NAME, Value::null(), C::AppInitCommand_CheckUpdateVersionGift);
}

void AppInitCommand::createUserFace(const Value& body) {
    const auto& user = UserProxy::getInstance().user();
    sendNotification("UserHeadInfoCommand", user, "UserHeadInfoCommand_show");
    sendNotification("PlayerOperateCommand", body, "PlayerOperateCommand_show");
    // The two side faces are held back while the tutorial stands at or before the egg step. If
    // that step were 20, num 20 would hold them back, while 21 or 0 would show them.
    if (UINovice::num == 0 || UINovice::num > kFacesFromStep) {
        sendNotification("LeftUserfaceCommand", Value::array(), "LeftUserfaceCommand_show");
        sendNotification("CmdRightFace", body, "CmdRightFace_show");
    }
    sendNotification("LeftDownUserFaceCommand", body, "LeftDownUserFaceCommand_show");
    sendNotification("UserFaceTopRightCommand", user, "UserFaceTopRightCommand_show");
}

// Entries are appended in the object's key order, amount before unit: {c: 5, g: 100} puts
// 5钻石，100金币， between the opening phrase and the closing wish. A key other than c, g and f adds its
// amount with no unit, and a value that is not an object leaves just the two fixed phrases.
std::string AppInitCommand::updateGiftText(const Value& gift) {
    std::string text = "获得更新奖励，";
    if (gift.isObject()) {
        for (const auto& key : gift.asObject().keys()) {
            text += gift[key].toString();
            if (key == "c")
                text += "钻石，";
            else if (key == "g")
                text += "金币，";
            else if (key == "f")
                text += "食物，";
        }
    }
    return text + "祝您游戏愉快。";
}

void AppInitCommand::checkUpdateVersionGift() {
    auto& users = UserProxy::getInstance();
    // With no reward pending there is no popup to wait for, so the announcement step runs at once.
    if (users.updateGift.isNil()) {
        showGameAnnouncement();
        return;
    }
    // Built before the reward is cleared, because the text is read from that very value.
    const std::string text = updateGiftText(users.updateGift);
    // Told once: a later entry shows a reward only when a later reply brought one.
    users.updateGift = Value();
    view::panel::alert::useAlert::UIWarnMsgPopup::show(text, [](const std::string&) {
        // The popup may close after this command is gone, so the callback makes a command of its
        // own instead of capturing this one. It ignores which button was pressed: the announcement
        // step follows either way.
        AppInitCommand next;
        next.showGameAnnouncement();
    });
}

void AppInitCommand::showGameAnnouncement() {
    const auto& user = *UserProxy::getInstance().user();
    // One call opens either the newcomer gift or an announcement. Day 3 with [1, 2] already taken
    // opens the gift; day 3 with [1, 2, 3], or day 0, goes on to the announcement.
    const std::int32_t day = user.newer7Gift;
    if (day != 0 && !contains(user.new7Gifted, day)) {
        sendNotification("NewPlayersContinueLoginBounsCommand", Value::array({Value(true)}),
                         "NewPlayersContinueLoginBounsCommand_show");
        return;
    }
    const auto& params = model::proxy::GameProxy::getInstance().GlobalParam();
    // The forum version needs both the global parameters and their flag; while the parameters are
    // absent the plain announcement is chosen.
    if (params && params->IsOpenForumAnnouncement())
        sendNotification("BREVForumAnnouncementCommand", Value::null(), "BREVForumAnnouncementCommand_show");
    else
        sendNotification("GameAnnouncementCommand", Value::null(), "GameAnnouncementCommand_show");
}

void AppInitCommand::showLoginBouns() {
    const auto& user = *UserProxy::getInstance().user();
    // A login gift goes before the guide: once one flag is set the bonus panel is requested and
    // this call does not resume a guide.
    if (anyFlagSet(user.contiDayGifts)) {
        // Stays an empty list when the link is unset, so the panel still opens and gets the flags
        // as its second element.
        Value items = Value::array();
        if (links().loginBonusItems)
            items = links().loginBonusItems();
        else
            missing("the login-gift items");
        sendNotification("LoginBonusCmd", Value::array({items, user.contiDayGifts}), "LoginBonusCmd_show");
        return;
    }
    // Index and step must both be non-zero; with either at 0 there is no guide to resume.
    if (user.triggerGuideIndex != 0 && user.triggerGuideStep != 0) {
        if (links().showTriggerGuide)
            links().showTriggerGuide();
        else
            missing("the building-triggered guide");
    }
}

void AppInitCommand::userChange() {
    // While another player's island is on view the whole broadcast is dropped, so no panel is
    // refreshed.
    if (UserProxy::isVisitingSomebody()) return;
    // The record itself goes as the body: a list of values cannot hold it.
    sendNotification("UserHeadInfoCommand", UserProxy::getInstance().user(),
                     "UserHeadInfoCommand_player_back");
    sendNotification("PanelChouJiangCommand", Value::array(), "PanelChouJiangCommand_updateUserInfo");
    sendNotification("CmdPanelZhuanPan", Value::array(), "CmdPanelZhuanPan_updateUserInfo");
    sendNotification("PanelChouJiang_PetEggCommand", Value::array(),
                     "PanelChouJiang_PetEggCommand_updateUserInfo");
    sendNotification("DuanwuFestivalLotterCommand", Value::array(),
                     "DuanwuFestivalLotterCommand_updateUserInfo");
    sendNotification("DragonBreedCommand", Value::array(), "DragonBreedCommand_updateUserInfo");
    // Unlike the other links, an unset one is passed over here without a log line.
    if (links().refreshBarrelGame) links().refreshBarrelGame();
    sendNotification("DragonFeedCommand", Value::array(), "DragonFeedCommand_updateUserInfo");
    sendNotification("ConstCmdPetStrengthen", Value::array(), "ConstCmdPetStrengthen_StrengthenUserInfo");
}

void AppInitCommand::userLvUp(const Value& body) {
    // During the tutorial the level notice is dropped, not queued: a level gained at stage 2 sends
    // nothing from here.
    if (UserProxy::getInstance().user()->completed_tutorial != 0) return;
    sendNotification("NoticeCommand", body, "NoticeCommand_show");
    sendNotification("NoticeCommand", Value::null(), "NoticeCommand_callBack");
}

void AppInitCommand::clearMapAfterExitAccount() {
    // The scene and HUD go first, then the open panels, alerts and notifications, and the
    // account's data last, so the handlers of these requests still meet the old account's record.
    sendNotification("SceneCommand", Value::array({Value(true)}), "SceneCommand_clear_map");
    sendNotification("UserFaceTopRightCommand", Value::null(), "UserFaceTopRightCommand_hide");
    sendNotification("LeftUserfaceCommand", Value::array(), "LeftUserfaceCommand_hide");
    sendNotification("CmdRightFace", Value::array(), "CmdRightFace_hide");
    sendNotification("PlayerOperateCommand", Value::null(), "PlayerOperateCommand_hide");
    sendNotification("BuildOpeMenuCommand", Value::null(), "BuildOpeMenuCommand_hide");
    sendNotification("SceneCommand", Value::null(), "SceneCommand_closeEffect");
    osvan::core::structure::UIPanelStruct::instance()->closeAll();
    osvan::core::structure::UIAlertStruct::instance()->closeAll();
    osvan::core::structure::UINotificationStruct::instance()->closeAll();
    // The logged-out account must not be logged in again by itself at the next start: the
    // stored login button is raised, as the login screen is about to show it.
    fw::utils::morv::AudioPlayer::getInstance().isShowLoginBtn = true;
    // Read, changed and saved back rather than written anew, so the other stored login fields
    // survive; if no object is stored, one with this single field is created.
    Value login = fw::data::GameConfig::readLoginInfo();
    if (!login.isObject()) login = Value::object();
    login["loginBtn"] = true;
    fw::data::GameConfig::saveLoginInfo(login);
    resetAccountState();
}

void AppInitCommand::logOutSuccess() {
    // Raised here too, so the login screen finds it set even if the map clean-up has not run; it
    // must precede the request below.
    fw::utils::morv::AudioPlayer::getInstance().isShowLoginBtn = true;
    sendNotification("GameLoginCommand", Value::null(), "GameLoginCommand_show");
}

void AppInitCommand::resetAccountState() {
    // Flights under way land first: their callbacks belong to the account that earned them.
    module::map::effect::TweenEffectUtil::landAll();
    module::map::effect::RewardCollect::landAll();
    // These proxies outlive the account, so each is reset by hand. A new model that keeps account
    // data needs its own line here, or the next account would see the old values.
    UserProxy::getInstance().resetForLogout();
    model::proxy::ServiceProxy::instance().resetForLogout();
    model::proxy::SysMessageProxy::getInstance().resetForLogout();
    view::panel::map::chongxing::UIPanelPetStrengthenChooseAlert::getInstance()->resetForLogout();
    // A tutorial under way ends with its account; the next login prepares its own.
    UINovice::getInstance()->reset();
    // The next account's levels are announced afresh.
    auto& notices = *view::panel::message::UIPanelNotice::getInstance();
    // The panel is a single instance that outlives the account, so all three go together: a shown
    // level, a waiting command or a raised running mark would otherwise carry over.
    notices.hasShowedLv.clear();
    notices.lvUpcmd.clear();
    notices.isExecuteCmd = false;
}

}  // namespace me::controller::command
