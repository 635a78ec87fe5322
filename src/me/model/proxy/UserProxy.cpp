/*
 * Carries the player's session from the channel's login to the logout and keeps the live record
 * that the rest of the game reads. Login is a chain of callbacks: the channel's answer is split
 * into id and session, the zone list and the player record are fetched, initUser fills the record,
 * and only then is the configuration requested and applied. The record in user_ is refilled in
 * place, while the map, the pet book and the visited player are replaced by new objects. Later
 * actions such as visits, purchases and mail follow one pattern: a server call whose accepted
 * reply changes the local state. Views are reached by notifications and by hooks in links_, which
 * may be unset.
 */
#include "me/model/proxy/UserProxy.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <tuple>

#include "App.h"
#include "AppConfig.h"
#include "URI.h"
#include "ZumbraClientMobile.h"
#include "fw/data/GameConfig.h"
#include "fw/utils/JSONUtil.h"
#include "fw/utils/PlayerName.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/constant/game/ConstGameConfig.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/model/proxy/AchievementProxy.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/CumulRechargeActiveProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameConfigDispatch.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/proxy/MiniProxy.h"
#include "me/model/proxy/PlayerProxy.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/SysMessageProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/MailOrder.h"
#include "me/model/vo/MailQueue.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/model/vo/map/SceneMapBody.h"
#include "me/natx/NATX_Any.h"
#include "me/natxManager/NATXManager.h"
#include "me/rpc/Mod_Friend.h"
#include "me/rpc/Mod_Interact.h"
#include "me/rpc/Mod_Player.h"
#include "me/rpc/Mod_Shop.h"
#include "me/view/panel/alert/useAlert/LoginLoadView.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/novice/NoviceSteps.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/start/UIPanelUpdateVersionAlert.h"
#include "me/view/panel/video/UIWelcomeVideoAlert.h"
#include "platform/data/Json.h"
#include "platform/data/Saturating.h"
#include "platform/native/SecretMask.h"

namespace me::model::proxy {

using fw::data::GameConfig;
using fw::utils::morv::AudioPlayer;
using me::constant::game::ConstGameConfig;
using me::constant::game::GameConfigReply;
using me::natx::NATX_Any;
using me::natxManager::NATXManager;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using me::view::panel::novice::UINovice;
using me::view::panel::start::UIPanelUpdateVersionAlert;
using me::view::panel::video::UIWelcomeVideoAlert;
using platform::data::Saturating;
using platform::data::Value;

// The live record exists from construction on, which is why the methods here use user_ without
// testing it for null.
UserProxy::UserProxy() : ProxyBase(NAME), user_(std::make_shared<vo::Player>()) {}

UserProxy& UserProxy::getInstance() {
    static UserProxy p;
    return p;
}

// The tutorial's current step decides whether there is anything to report. In the answer without a
// report the 0 is only a filler: the first member has to be tested before the second is used.
UserProxy::TutorialReport UserProxy::checkQueryServiceNeddSetTutorial() {
    const auto value = me::view::panel::novice::NoviceSteps::requestValue(UINovice::num);
    if (!value) return {false, 0};
    return {true, *value};
}

namespace {

constexpr const char* kGameLogin = "GameLoginCommand";
constexpr const char* kRegister = "RegisterNewUserCommand";

}  // namespace

// For these channels the tail of the login response is kept whole and goes to the server with the
// request for the player record. For other channels the tail serves only as the source of the
// session token.
bool UserProxy::channelSendsLoginParams(const std::string& channel) {
    return channel == "ondrel" || channel == "tbx";
}

// The response can be an id with a JSON object behind it: abc{"token":"t1"} gives t1. Everything
// from the first brace to the end is parsed as one object. No brace, a tail that does not parse
// and a token that is not text all give an empty result, which the callers read as "no session".
std::string UserProxy::sessionTokenOf(const std::string& response) {
    const auto brace = response.find('{');
    if (brace == std::string::npos) return {};
    try {
        const Value tail = platform::data::Json::parse(response.substr(brace));
        if (tail.isObject() && tail["token"].isString()) return tail["token"].asString();
    } catch (const std::exception&) {
    }
    return {};
}

// Given abc{"token":"t1"}, a channel that sends login parameters gets the id abc and the tail from
// the brace on; another channel gets abc and no parameters. If that other channel's tail holds no
// token, the whole response stays the id, brace included, because the tail is then not taken for a
// session.
UserProxy::LoginId UserProxy::splitLoginResponse(const std::string& channel, const std::string& response) {
    if (!channelSendsLoginParams(channel)) {
        if (sessionTokenOf(response).empty()) return {response, {}};
        return {response.substr(0, response.find('{')), {}};
    }
    const auto brace = response.find('{');
    if (brace == std::string::npos) return {response, {}};
    return {response.substr(0, brace), response.substr(brace)};
}

void UserProxy::sortZones(std::vector<vo::InfoZoneVo>& zones) {
    // Ids that are not numbers go last, in their text order, so the sort stays a strict order.
    auto key = [](const std::string& id) {
        const double n = Value(id).toNumber();
        return std::isnan(n) ? std::numeric_limits<double>::infinity() : n;
    };
    std::stable_sort(zones.begin(), zones.end(), [&](const vo::InfoZoneVo& a, const vo::InfoZoneVo& b) {
        const double ka = key(a.id), kb = key(b.id);
        if (ka != kb) return ka < kb;
        // Two ids without a number share the infinite key and are told apart by text. Ids of equal
        // value count as equal here, and the stable sort keeps them in the server's order.
        return std::isinf(ka) && a.id < b.id;
    });
}

// Only starts the channel's login; the flow goes on when the answer reaches
// getUserInfoOnLoginBack. The log lines on both sides of callLogin show whether the native call
// returned.
void UserProxy::getUserInfoOnLogin(const std::string& pfWord, const std::string& /*testAccount*/) {
    _loginPf = pfWord;
    setUserState(IN_HOME);
    auto& natx = NATXManager::getInstance();
    natx.Log2Android("assetsURL:" + URI::assetsUrl());
    natx.Log2Android("serverURL:" + URI::serverRoot());
    natx.Log2Android("osvanUIresURL:" + URI::osvanResPath());
    natx.Log2Android("拉起登录1");
    natx.callLogin(pfWord);
    natx.Log2Android("拉起登录2");
}

void UserProxy::getUserInfoOnLoginBack(const std::string& eventCode, const std::string& response) {
    auto& natx = NATXManager::getInstance();
    natx.Log2Android("登录回调");
    // The response carries the channel's session: it is never written out whole.
    natx.Log2Android("回调参数:" + std::to_string(response.size()) + " bytes");
    loginEventCode_ = eventCode;
    auto id = splitLoginResponse(NATX_Any::sdkPfName, response);
    loginUserId_ = std::move(id.userId);
    channelLoginParams_ = std::move(id.channelParams);
    // The session goes to the server as the login key so that it can verify the login.
    sessionToken_ = sessionTokenOf(response);
    // The mask learns the token before getPlayerInfo writes its debug line and before any request
    // carries it.
    if (!sessionToken_.empty()) platform::native::SecretMask::shared().add(sessionToken_);
    // Without a token the key becomes an empty Value, not empty text. The assignment runs either
    // way, so the key of an earlier login does not linger.
    user_->openkey = sessionToken_.empty() ? Value() : Value(sessionToken_);
    getPlayerInfo();
}

// Fetches nothing itself: it puts the channel's id into the live record and tells the login
// command to go on. The request for the player's data is getGameUserInfo, which relies on the
// login key set before.
void UserProxy::getPlayerInfo() {
    App::log().debug(this, "LOGIN: ", loginEventCode_, loginUserId_, _loginPf);
    user_->openid = loginUserId_;
    sendNotification(kGameLogin, {}, "GameLoginCommand_back");
}

// The handler runs only after zoneListBack has taken the list. A reply that asks for a client
// update ends the chain here, and the update alert takes over.
void UserProxy::getZoneList(Handler done) {
    ServiceProxy::instance().runCall(rpc::Mod_Player::get_zone_list,
                                     Value::array({Value(ZumbraClientMobile::SeverVersion)}),
                                     [this, done = std::move(done)](const Value& reply) {
                                         if (zoneListBack(reply) && done) done();
                                     });
}

bool UserProxy::zoneListBack(const Value& reply) {
    // The update key is tested before anything is stored, so the zones of an earlier reply stay
    // untouched when the client is too old.
    if (reply.isObject() && reply.has("update")) {
        UIPanelUpdateVersionAlert::show(reply["update"]);
        return false;
    }
    _zoneReply = reply;
    _zoneList = fw::utils::JSONUtil::toArray<vo::InfoZoneVo>(reply["zonelist"]);
    sortZones(_zoneList);
    const Value& info = reply["userZoneInfo"];
    _userPlayedZones = fw::utils::JSONUtil::toArray<vo::UserInfoZoneVo>(info["playedZones"]);
    // Emptied first, so that a reply without a last zone does not leave the one from an earlier
    // list standing.
    _userLastZone.reset();
    if (const Value& last = info["lastZone"]; last.isObject()) {
        // toArray also serves to read a single object: the object goes in and the first entry of
        // the result is taken. An empty result leaves the last zone unset.
        auto one = fw::utils::JSONUtil::toArray<vo::UserInfoZoneVo>(last);
        if (!one.empty()) _userLastZone = std::move(one.front());
    }
    // The typed lists are turned back into plain values for the notification, so the view gets the
    // zones in their sorted order. The body has three fixed places: all zones, played zones, last
    // zone, with null in the third when there is none.
    Value zones = Value::array();
    for (const auto& z : _zoneList)
        zones.asArray().push_back(vo::InfoZoneVo::fields().toValue(z));
    Value played = Value::array();
    for (const auto& z : _userPlayedZones)
        played.asArray().push_back(vo::UserInfoZoneVo::fields().toValue(z));
    const Value last = _userLastZone ? vo::UserInfoZoneVo::fields().toValue(*_userLastZone) : Value::null();
    sendNotification(kGameLogin, Value::array({zones, played, last}), "GameLoginCommand_updateZoneList");
    return true;
}

// The order of the arguments is the call's contract: user, login key, pf and, only for channels
// that send login parameters, the tail that splitLoginResponse cut off. The key is read from the
// live record, so getUserInfoOnLoginBack has to have run before.
void UserProxy::getGameUserInfo() {
    Value args = Value::array({Value(_sdk_ret_user), user_->openkey, user_->pf});
    if (channelSendsLoginParams(NATX_Any::sdkPfName)) args.asArray().push_back(Value(channelLoginParams_));
    ServiceProxy::instance().runCall(rpc::Mod_Player::get_player_info, std::move(args),
                                     [this](const Value& reply) { getPlayerInfoBack(reply); });
}

// The login forks here. A new player is shown the registration and the flow stops; a known one
// goes on towards the map. setUserInfo has to come before beforeEnterMap, because that path ends
// in enterMap, which fills the live record from _userinfo.
void UserProxy::getPlayerInfoBack(const Value& reply) {
    AudioPlayer::getInstance().isShowLoginBtn = false;
    // The stored login info is read, changed and written back as a whole so that its other keys
    // survive. Anything that is not an object is replaced by a fresh one.
    Value login = GameConfig::readLoginInfo();
    if (!login.isObject()) login = Value::object();
    login["loginBtn"] = false;
    GameConfig::saveLoginInfo(login);

    // Only a real boolean true opens the registration; a number or a text under this key takes the
    // path of a known player.
    if (reply.isObject() && reply["isNewUser"].isBool() && reply["isNewUser"].asBool()) {
        isNewUser = true;
        sendNotification(kRegister, {}, "RegisterNewUserCommand_show");
        sendNotification(kGameLogin, Value::array(), "GameLoginCommand_close");
        return;
    }
    isNewUser = false;
    setUserInfo(reply);
    beforeEnterMap();
}

// Direction controls are stripped from the name, as ChangeUserName does too. The reply is only
// passed on: nothing is stored and enterMap is not called, so what follows a registration is up to
// the caller's callback.
void UserProxy::RegisterNewRole(const std::string& roleName, const std::string& gender,
                                const std::string& headImg, RegisterCallback callback,
                                RegisterCallback onError) {
    ServiceProxy::instance().runCall(
        rpc::Mod_Player::RegisterNewRole,
        Value::array({Value(fw::utils::PlayerName::stripDirectionControls(roleName)), Value(gender),
                      Value(headImg), user_->openkey, user_->pf}),
        [callback = std::move(callback)](const Value& reply) {
            if (callback) callback(reply);
        },
        [onError = std::move(onError)](const Value& reply) {
            if (onError) onError(reply);
        });
}

void UserProxy::beforeEnterMap() {
    Value settings = GameConfig::readPrivateConfig();
    // Missing settings or a missing playVideo key count as due, so a device without a stored flag
    // plays the video, provided the build has it switched on.
    const bool due = !settings.isObject() || !settings.has("playVideo") || settings["playVideo"].toBoolean();
    if (!(AppConfig::PlayWelcomeVideo && due)) {
        enterMap();
        return;
    }
    // Entering the map is left to the video alert's callback. The flag below is saved at once and
    // does not wait for that callback, so a video broken off midway is not due again at the next
    // start.
    UIWelcomeVideoAlert::show([this] { enterMap(); });
    AudioPlayer::getInstance().playVideo = false;
    if (!settings.isObject()) settings = Value::object();
    settings["playVideo"] = false;
    GameConfig::savePrivateConfig(settings);
}

void UserProxy::enterMap() {
    // Up until the island is drawn, which hides it (a failed configuration leaves it under its prompt).
    me::view::panel::alert::useAlert::LoginLoadView::show();
    sendNotification(kRegister, Value::array(), "RegisterNewUserCommand_hide");
    sendNotification(kGameLogin, Value::array(), "GameLoginCommand_close");
    // Has to come before getGameConfig: when the configuration arrives, the farm and habitat
    // limits are worked out from the level in the live record, which this call sets.
    initUser(_userinfo);
    NATXManager::getInstance().submitExtendData(isNewUser ? "2" : "1");
    getGameConfig();
}

namespace {

// The keys of the login reply's `user` that the live record takes.
constexpr const char* kUserKeys[] = {"ts",
                                     "cash",
                                     "yuanbao",
                                     "honour",
                                     "ranking",
                                     "homeLandName",
                                     "is_homeRegistered",
                                     "newer7Gift",
                                     "triggerGuideIndex",
                                     "triggerGuideStep",
                                     "food",
                                     "gold",
                                     "goals",
                                     "charge_amt",
                                     "firstLogOn",
                                     "is_ambrel_vip",
                                     "is_ambrel_year_vip",
                                     "ambrel_vip_level",
                                     "level",
                                     "xp",
                                     "maxXp",
                                     "speedupbreed",
                                     "name",
                                     "profile_img",
                                     "img_Arr",
                                     "pvpLevel",
                                     "upDateNameTs",
                                     "nurturingDivisionLevel",
                                     "nurturingDivisionExp",
                                     "plantingDivisionLevel",
                                     "plantingDivisionExp",
                                     "returnreward",
                                     "version",
                                     "default_map",
                                     "mailnum",
                                     "pvpIsle",
                                     "pvpLevelChange",
                                     "is_ambrel_high_vip"};

// Copies the named fields of a record made from `source` (a key it lacks gives the declared
// default) into the live record.
template <std::size_t N>
vo::Player copyDeclared(vo::Player& live, const Value& source, const char* const (&keys)[N]) {
    auto scratch = fw::utils::JSONUtil::toArray<vo::Player>(source.isObject() ? source : Value::object());
    const vo::Player fresh = scratch.empty() ? vo::Player() : std::move(scratch.front());
    const auto& fields = vo::Player::fields().fields();
    for (const char* key : keys) {
        const auto f =
            std::find_if(fields.begin(), fields.end(), [&](const auto& field) { return field.name == key; });
        // A listed name that no declared field carries is skipped silently, so a misspelt key
        // shows up only as a field that is not updated.
        if (f != fields.end()) f->set(&live, f->get(&fresh));
    }
    // The whole scratch record goes back because a caller may need a field it keeps out of its
    // list, as initUserInfo does with completed_tutorial.
    return fresh;
}

}  // namespace

// Clears what a login reply fills, here and in five other proxies. It runs before each initUser
// and again at logout. go_home does not call it itself, so the return from a visit is laid over
// the state already held.
void UserProxy::resetLoginState() {
    CurrentKings = Value::object();
    dragMatch = vo::DragMatch();
    dragRank.reset();
    // Made from empty input instead of being set to null, because tryNewManual and
    // tryNewStarManual use the book without testing the pointer.
    manual = vo::ZumbraManualModel::fromServer({});
    user_->resetLoginState();
    AchievementProxy::getInstance().resetLoginState();
    ActivityProxy::getInstance().resetLoginState();
    CumulRechargeActiveProxy::getInstance().resetLoginState();
    GuildProxy::getInstance().resetLoginState();
    FightProxy::getInstance().resetLoginState();
}

// Spreads one login reply over the live record and the proxies. Apart from the reset at the start,
// one order matters: initMapState comes after initUserInfo, since it reads the tutorial stage that
// initUserInfo takes from the same reply.
void UserProxy::initUser(const Value& info) {
    // Nothing of the last account may survive a key this reply lacks.
    resetLoginState();
    const Value& in = info.isObject() ? info : Value::object();
    if (in.has("currentKings")) CurrentKings = in["currentKings"];
    initUserInfo(in["user"]);
    const Value& privateState = in["privateState"];
    initUserPrivateState(privateState);
    resetGoalsInfo(in["goalState"]);
    // The clone gives the live record an object of its own, because resetAchievementInfo later
    // writes new counts into it.
    user_->achievement = in["achievementState"].isObject() ? in["achievementState"].clone() : Value::object();
    if (privateState.isObject() && privateState.has("privateNumList"))
        user_->privateNumList = privateState["privateNumList"];
    initMapState(in);
    user_->visitCount = vo::ConfigText::toInt(in["visitCount"]);
    dragMatch = vo::DragMatch::fromPrivateState(privateState);
    FightProxy::getInstance().dragRace =
        vo::DragRace::fromPrivateState(privateState.isObject() ? privateState : Value::object());
    ActivityProxy::getInstance().initSignInState(privateState);
    msgTips_ = msgTipsOf(in["message"]);
}

// The key of each member becomes the tip's id, and members that are not objects are dropped. Each
// tip starts out as not accepted, a state held as the text "false" and not as a boolean.
std::vector<vo::SendMsgTipVo> UserProxy::msgTipsOf(const Value& messages) {
    std::vector<vo::SendMsgTipVo> out;
    if (!messages.isObject()) return out;
    for (const auto& [key, m] : messages.asObject().members()) {
        if (!m.isObject()) continue;
        vo::SendMsgTipVo tip;
        tip.id = key;
        tip.messageid = m["msgid"].toString();
        if (m.has("img")) tip.plantimg = m["img"].toString();
        if (m.has("name")) tip.sendname = m["name"].toString();
        tip.sendopenid = m["fromoid"].toString();
        tip.sendplat = m["pf"].toString();
        if (m.has("ts")) tip.ts = m["ts"].toString();
        tip.isaccepted = "false";
        out.push_back(std::move(tip));
    }
    // Ids are compared as text, not by value, so "10" comes before "9".
    std::stable_sort(out.begin(), out.end(),
                     [](const vo::SendMsgTipVo& a, const vo::SendMsgTipVo& b) { return a.id < b.id; });
    return out;
}

void UserProxy::initMapState(const Value& info) {
    const bool isObj = info.isObject();
    map = vo::map::DragMap::fromServer(isObj ? info["map"] : Value());
    manual = vo::ZumbraManualModel::fromServer(isObj ? info["zumbraManual"] : Value());
    const std::int32_t stage = user_->completed_tutorial;
    // During tutorial stages 1 to 3 the island number is held at 0, whatever map the reply brings.
    // The stage comes from the live record, which has to be up to date before this method runs.
    if (stage >= 1 && stage <= 3) map->islandNumber = 0;
}

// The visited island has a map and a book of its own, so a visit leaves those of the player alone.
void UserProxy::initVisitorMapState(const Value& reply) {
    const bool isObj = reply.isObject();
    visitorMap = vo::map::DragMap::fromServer(isObj ? reply["map"] : Value());
    visitorManual = vo::ZumbraManualModel::fromServer(isObj ? reply["zumbraManual"] : Value());
}

// Leaves empty models behind, not null pointers, so code that uses the map or a book between two
// logins still finds an object.
void UserProxy::resetMapState() {
    map = vo::map::DragMap::fromServer({});
    visitorMap = vo::map::DragMap::fromServer({});
    manual = vo::ZumbraManualModel::fromServer({});
    visitorManual = vo::ZumbraManualModel::fromServer({});
}

void UserProxy::initUserInfo(const Value& user) {
    // completed_tutorial is not among the copied keys, because the live record may get a different
    // stage from the one sent. It is taken from the returned record instead.
    const vo::Player fresh = copyDeclared(*user_, user, kUserKeys);
    // completed_yindaoSet keeps the stage just as the server sent it, while completed_tutorial
    // below turns warStar1 into warfb1. For a player whose stored stage is warStar1 the two
    // therefore differ.
    user_->completed_yindaoSet = fresh.completed_tutorial;
    user_->completed_tutorial =
        fresh.completed_tutorial == UINovice::warStar1 ? UINovice::warfb1 : fresh.completed_tutorial;
    // Neither of these two comes from the reply: both are set anew at each login and at each
    // return home.
    user_->lastUseAutoCollectGoldTs = 0;
    user_->buyPointCountDay = user_->getNowServerDay();
}

namespace {

// The keys of the login reply's `privateState` that the live record takes under the same name;
// the others have rules of their own (initUserPrivateState).
constexpr const char* kPrivateKeys[] = {"vipDayGift",
                                        "vipNewerGift",
                                        "returncode",
                                        "liandanshiLevel",
                                        "liandanshiexp",
                                        "durabilitynow",
                                        "danluRepairCount",
                                        "yinhuataiCount",
                                        "jinhuataiCount",
                                        "yuhuataiCount",
                                        "contiDayGifts",
                                        "activeList",
                                        "costRewardGetted",
                                        "dailyRechargeGift",
                                        "ChujiCount",
                                        "GaojiCount",
                                        "allCount_chuji",
                                        "allCount_gaoji",
                                        "CurrentHomeGrade",
                                        "AdmireVisit_SameLevel",
                                        "AdmireVisit_Current",
                                        "AdmireVisit_All",
                                        "totalDays",
                                        "halfBuyArr",
                                        "newSevenGifted",
                                        "sevenDaysCostRewardGetted",
                                        "leijiArr",
                                        "sevenDaysProgressBar",
                                        "challengCountAdd",
                                        "continuousBreedCount",
                                        "ConsumPhysicalPoint",
                                        "SDConsumptionCash",
                                        "SDConsumptionGold",
                                        "SDConsumptionFood",
                                        "BuyPhysicalPoint",
                                        "buyPointCount",
                                        "beyondPoint",
                                        "lotteryCountEver",
                                        "lotteryCount2Ever",
                                        "lotteryDailyCountEver",
                                        "lotteryDailyCount2Ever",
                                        "lotteryDan1FreeCount",
                                        "lotteryDan2FreeCount",
                                        "fortunateValue",
                                        "fortunatePlant",
                                        "luckyPet",
                                        "invitedToday",
                                        "danWangWorshipFirst",
                                        "danWangWorshipSecond",
                                        "danWangWorshipThird",
                                        "buildChain",
                                        "buildChainConst",
                                        "showRecharPay",
                                        "lastLimitRefreshTime",
                                        "limitPayDic",
                                        "giftShopPayDic",
                                        "giftShopPayNum",
                                        "hasBindMoblieReward",
                                        "IsBindMobile"};

}  // namespace

// Most keys are copied under their own names; the ones handled below have a different name, a
// different fallback or a different owner. A missing privateState is treated as an empty object,
// so the copied fields then fall back to their declared defaults.
void UserProxy::initUserPrivateState(const Value& privateState) {
    vo::Player& u = *user_;
    const Value& ps = privateState.isObject() ? privateState : Value::object();
    copyDeclared(u, ps, kPrivateKeys);
    // A reply without this key keeps the list already held, which matters on the way home, where
    // no reset precedes this method. Only a value that is still nil becomes an empty array.
    if (ps.has("new7Gifted")) u.new7Gifted = ps["new7Gifted"];
    if (u.new7Gifted.isNil()) u.new7Gifted = Value::array();
    // The state has three values: 1 when the flag is sent as true, 0 when it is sent as false, and
    // 2 when the key is missing. In that last case firstPayGift itself is left as it was.
    if (ps.has("firstPayGift")) {
        u.firstPayGift = ps["firstPayGift"].toBoolean();
        u.myFirstPayGiftState = u.firstPayGift ? 1 : 0;
    } else {
        u.myFirstPayGiftState = 2;
    }
    u.todayCallBackOldFriendsCount = vo::ConfigText::toInt(ps["callbackCount"]);
    // Unlike new7Gifted, this list and the shop cache below are emptied when the reply lacks them.
    u.recharPayData = ps.has("recharPayData") ? ps["recharPayData"] : Value::array();
    u.limitShopCache = ps.has("limitShopCache") ? ps["limitShopCache"] : Value::array();
    FightProxy::getInstance().initPrivateState(ps);
    ZumbraProxy::getInstance().dragonBreed_PutInStore_First = ps["Dragon_PutInStore_First"].toBoolean();
    InteractProxy::getInstance().initSneakInfo(ps["sneakinfo"]);
}

// A goalState that is not an object changes nothing, so goals keeps what initUserInfo copied from
// the user record. Otherwise all three parts are replaced together, and a part the reply lacks
// loses its old content.
void UserProxy::resetGoalsInfo(const Value& goalState) {
    if (!goalState.isObject()) return;
    user_->goals = goalState["ingGoals"];
    user_->goalsDaily = goalState["dailyGoals"];
    user_->finishGoals = goalState["finishGoals"];
}

// Merges new counts into the record: ids that are not named keep theirs. Besides storing the
// counts it collects the achievements that reached a higher level and hands them on in one list.
void UserProxy::resetAchievementInfo(const Value& counts) {
    if (!counts.isObject()) return;
    vo::Player& u = *user_;
    if (!u.achievement.isObject()) u.achievement = Value::object();
    Value rises = Value::array();
    auto& achievements = AchievementProxy::getInstance();
    for (const auto& key : counts.asObject().keys()) {
        const std::int32_t id = vo::ConfigText::toInt(Value(key));
        const std::int32_t now = vo::ConfigText::toInt(counts[key]);
        // The old count has to be read before the new one is stored, because a rise is judged
        // between the two. An achievement without an entry starts from 0.
        const auto had = u.getPlayerAchieveInfo(id);
        const std::int32_t before = had ? had->num : 0;
        u.achievement[key] = Value::object({{"id", id}, {"num", now}});
        // The count is stored even when the achievement table has no row for the id; the row is
        // needed only to work out levels.
        const auto row = achievements.getAchieveVoById(id);
        if (row && row->isNewLvl(before, now))
            rises.asArray().push_back(Value::object(
                {{"id", key}, {"lv", row->getLvlByValue(now)}, {"olv", row->getLvlByValue(before)}}));
    }
    // Called even when nothing rose, then with an empty list.
    achievements.achieveCompleteState(rises);
}

// finishGoals maps a goal's id to a text: "ok" stands for finished with the reward still open, and
// editCompleteMainGoalState turns it into "rewarded". Any other content, or none, means there is
// nothing to collect.
bool UserProxy::checkMainGoalCouldGetReward(const std::string& goalId) const {
    const Value& finished = user_->finishGoals;
    return finished.isObject() && finished[goalId].isString() && finished[goalId].asString() == "ok";
}

std::vector<std::string> UserProxy::mainGoals_FnishAndNotReward_IDArr() const {
    std::vector<std::string> out;
    if (!user_->finishGoals.isObject()) return out;
    for (const auto& key : user_->finishGoals.asObject().keys())
        if (checkMainGoalCouldGetReward(key)) out.push_back(key);
    return out;
}

// Daily goals are marked differently from main goals: the tag says "ok" once the goal is finished,
// and the mere presence of a "rewarded" key means the reward was taken, whatever its value.
std::size_t UserProxy::dailyGoals_FinishAndNoReward_NUM() const {
    const Value& daily = user_->goalsDaily;
    if (!daily.isObject()) return 0;
    std::size_t n = 0;
    for (const auto& [key, goal] : daily.asObject().members())
        if (goal.isObject() && goal["tag"].isString() && goal["tag"].asString() == "ok" &&
            !goal.has("rewarded"))
            ++n;
    return n;
}

// Only an open reward can become a taken one, so an unfinished goal or a repeated call leaves the
// record alone. The change is local; nothing is sent.
void UserProxy::editCompleteMainGoalState(const std::string& goalId, bool rewardTaken) {
    if (rewardTaken && checkMainGoalCouldGetReward(goalId)) user_->finishGoals[goalId] = "rewarded";
}

// Records a species or a growth stage in the pet book and adds the experience it is worth.
// zumbraDic maps each species to the stages seen so far, for example [0, 2], and a stage already
// listed pays nothing, so each is paid once. A species the book's configuration does not list is
// ignored altogether.
void UserProxy::tryNewManual(const std::string& speciesId, const std::string& stage, bool fromStore) {
    const std::int32_t expBefore = manual->exp;
    const Value& book = BuildProxy::getInstance().zumbraBookObj();
    if (!book.isObject() || !book.has(speciesId)) return;
    const Value& entry = book[speciesId];
    // The experience list arrives either as text or as an array; both end up as one list indexed
    // by stage.
    const Value exps =
        entry["exp"].isString() ? vo::ConfigText::list(entry["exp"].asString(), NAME) : entry["exp"];
    // A negative index, or a configuration without a list, is worth 0.
    auto expAt = [&](std::int64_t i) {
        return i >= 0 && exps.isArray() ? vo::ConfigText::toInt(exps[static_cast<std::size_t>(i)]) : 0;
    };
    const bool atNewEgg = UINovice::num == UINovice::getNewEgg1;
    if (!manual->zumbraDic.isObject()) manual->zumbraDic = Value::object();
    const double n = Value(stage).toNumber();
    // A stage that is not a number becomes -1, which the range test further down turns away.
    const std::int64_t s = std::isfinite(n) ? Value(n).toInt() : -1;
    if (!manual->zumbraDic.has(speciesId)) {
        // A new species is recorded at the egg only, whichever stage the call names.
        manual->zumbraDic[speciesId] = Value::array({Value(0)});
        // With an experience list of [10, 20, 30], a first call for stage 2 stores [0] and pays
        // 10. A second such call finds the species known, adds stage 2 and pays 30.
        manual->exp += expAt(0);
        // The popup is for an egg that did not come from the store, and only while the tutorial
        // number is 0 or at the new-egg step. In other cases the species is recorded without it.
        if (!fromStore && stage == "0" && (UINovice::num == 0 || atNewEgg) && links_.showNewPetEgg) {
            links_.showNewPetEgg(speciesId, [this] {
                // The step is read again when the popup calls back, because the tutorial may have
                // moved on while it was open.
                if (UINovice::num != UINovice::getNewEgg1) return;
                if (links_.continueTutorial) links_.continueTutorial(1);
                sendNotification("LeftUserfaceCommand", Value(), "LeftUserfaceCommand_show");
            });
        }
    } else {
        Value& stages = manual->zumbraDic[speciesId];
        bool known = false;
        for (const auto& v : stages.asArray())
            known = known || v.toInt() == s;
        // Only stages 0 to 3 can be added, which also keeps out the -1 of an unreadable stage.
        if (!known && s >= 0 && s <= 3) {
            stages.asArray().push_back(Value(static_cast<int>(s)));
            manual->exp += expAt(s);
        }
        // No popup for a known species: the tutorial goes straight on to the fight button.
        if (atNewEgg) {
            if (links_.continueTutorial) links_.continueTutorial(1);
            if (links_.closeBreedResult) links_.closeBreedResult();
            sendNotification("LeftUserfaceCommand", Value(), "LeftUserfaceCommand_show");
        }
    }
    // The suits, the fight power and the book's building depend on the experience, so they are
    // refreshed only when it has changed. A stage worth 0 is recorded without these steps.
    if (manual->exp == expBefore) return;
    if (links_.checkBookAttributeSuits) links_.checkBookAttributeSuits();
    sendNotification("UserHeadInfoCommand", Value(), "UserHeadInfoCommand_fightPower_changed");
    if (links_.checkPetBookBuilding) links_.checkPetBookBuilding();
}

// Keeps the highest star count of a species: with 3 stored, a call with 2 or 3 ends at once, while
// 4 replaces it and refreshes the star suits and the fight power.
void UserProxy::tryNewStarManual(const std::string& speciesId, std::int32_t stars) {
    if (!manual->zumbraStarDic.isObject()) manual->zumbraStarDic = Value::object();
    if (manual->zumbraStarDic.has(speciesId) && manual->zumbraStarDic[speciesId].toInt() >= stars) return;
    manual->zumbraStarDic[speciesId] = stars;
    if (links_.checkBookStarSuits) links_.checkBookStarSuits();
    sendNotification("UserHeadInfoCommand", Value(), "UserHeadInfoCommand_fightPower_changed");
}

// A head is added only if the player does not have it yet and the list of heads in PlayerProxy
// knows its id. That list has to be filled before the call, otherwise nothing is added.
void UserProxy::reSetImg_Arr(std::int32_t petId) {
    Value& heads = user_->img_Arr;
    if (!heads.isArray()) heads = Value::array();
    for (const auto& h : heads.asArray())
        if (h.toInt() == petId) return;
    for (const auto& head : PlayerProxy::getInstance()._headArr)
        if (head.id == petId) heads.asArray().push_back(Value(petId));
}

// Besides returning the version it fills config_ from the cache. gameConfigBack later combines
// that content with the reply, so config_ should not be touched between the request and its
// answer.
Value UserProxy::loadCachedConfig() {
    config_ = GameConfig::readConfig();
    return config_.has("version") ? config_["version"] : Value("");
}

// Also the way to try again: the prompt in gameConfigBack leads back here after the cache was
// dropped, so the version of the failed set is not sent a second time.
void UserProxy::getGameConfig() {
    const Value version = loadCachedConfig();
    // In a local test the built-in set is applied at once; the request below still goes out.
    if (AppConfig::GameLocalTest) gameConfigBack(ConstGameConfig::GameConfigObj()["result"]);
    ServiceProxy::instance().runCall(rpc::Mod_Player::get_game_cfg, Value::array({version}),
                                     [this](const Value& result) { gameConfigBack(result); });
}

// The order is fixed: the tables are handed out, the set is cached, the map grids are parsed, and
// then come the limits, the hook, the book levels and the final notification. The result is false
// when the set could not be applied; nothing after the tables has run by then.
bool UserProxy::gameConfigBack(const Value& result) {
    // Opens the log reports to the server. It stands ahead of the parsing, so a configuration that
    // fails opens them too.
    SysMessageProxy::getInstance().isInitUserProxy = true;
    Value config;
    bool save = false;
    try {
        auto taken = GameConfigReply::take(config_, result);
        App::log().debug(this, "<==配置信息已回复");
        GameConfigDispatch::instance().apply(taken.config);
        config = std::move(taken.config);
        save = taken.save;
    } catch (const std::exception& e) {
        // One bad reply must not break every later start: the next one fetches the whole set.
        App::log().error(this, "配置加载失败:", e.what());
        GameConfig::dropConfig();
        config_ = Value();
        UIWarnMsgPopup::show("游戏配置加载失败，点击确定重试",
                             [this](const std::string&) { getGameConfig(); });
        return false;
    }
    // Cached only once every table is in, and before the map rows take their parsed grids.
    if (save) GameConfig::saveConfig(config);
    config_ = std::move(config);

    initMapInfo_ = Value::array();
    if (config_.has("map") && config_["map"].isObject()) {
        Value& maps = config_["map"];
        for (const auto& key : maps.asObject().keys()) {
            Value& row = maps[key];
            if (row.isObject() && row["gridArr"].isString()) {
                // The inner try keeps the damage small: a grid that cannot be read becomes an
                // empty array, and the other maps and the rest of the configuration stay in use. A
                // grid that is already an array is not parsed again.
                try {
                    row["gridArr"] = platform::data::Json::parse(row["gridArr"].asString());
                } catch (const std::exception& e) {
                    App::log().error(this, "地图格子读不出:", key, e.what());
                    row["gridArr"] = Value::array();
                }
            }
            initMapInfo_.asArray().push_back(row);
        }
    }
    // Works from the player's level, which enterMap has put into the live record before it asked
    // for the configuration.
    setNowLimitNums();
    if (links_.afterConfig) links_.afterConfig();
    // The pet book's set levels go out at every login, attribute levels first.
    ZumbraProxy::getInstance().checkZumberaBookAttributeSuitsChanged();
    ZumbraProxy::getInstance().checkZumberaBookStarSuitsChanged();
    // Sent last, so that listeners find the tables, the limits and the book levels in place.
    sendNotification("AppInitCommand", Value::array(), "AppInitCommand_initResult");
    return true;
}

// Keeps the table twice: raw, and as typed rows in the order of its keys. gainXp counts levels up
// to the size of the typed list. A table that is not an object leaves that list empty, and the
// level lookups then find nothing.
void UserProxy::initlvInfo(const Value& table) {
    lvTable_ = table;
    userLvsArr_.clear();
    if (!table.isObject()) return;
    for (const auto& key : table.asObject().keys()) {
        auto one = fw::utils::JSONUtil::toArray<vo::UserLevel>(table[key]);
        if (!one.empty()) userLvsArr_.push_back(std::move(one.front()));
    }
}

std::optional<vo::UserLevel> UserProxy::getUserLvById(const std::string& level) const {
    for (const auto& l : userLvsArr_)
        if (l.level == level) return l;
    return std::nullopt;
}

// Finds the level the player is heading for: xp_required is the total at which a level is reached,
// xp_need the stretch before it. With 100 required and 40 needed, totals from 60 to 99 give that
// row. A total outside each stretch is logged and gives none.
std::optional<vo::UserLevel> UserProxy::getUserLvByXp(const std::string& xp) const {
    const std::int64_t x = Value(xp).toInt();
    for (const auto& l : userLvsArr_) {
        const std::int64_t req = Value(l.xp_required).toInt();
        if (x < req && x + Value(l.xp_need).toInt() >= req) return l;
    }
    App::log().error(this, "错误的用户经验:", xp);
    return std::nullopt;
}

// Stays 0 until the global parameters are loaded; gainXp then turns away a player of level 1 or
// higher.
std::int32_t UserProxy::maxUserLevel() const {
    const auto& p = GameProxy::getInstance().GlobalParam();
    return p ? p->User_MaxLevel : 0;
}

// The hook returns a pair, farm limit first and habitat limit second. Without the hook the old
// limits stay.
void UserProxy::setNowLimitNums() {
    if (!links_.farmAndHabitatLimits) return;
    std::tie(farmLimitNum, habitLimitNum) = links_.farmAndHabitatLimits(std::to_string(user_->level));
}

// The closing step after a change to the player's money or level: it brings the limits in line
// first, so that listeners to the notification read current ones.
void UserProxy::setUser() {
    setNowLimitNums();
    sendNotification("AppInitCommand", Value::array(), "AppInitCommand_user_change");
}

// The letters stand for gold (g), food (f), cash (c), yuanbao (y) and experience (x); a negative
// number takes away. The amount is a double, and the saturating helpers keep the result within the
// range of the field. An unknown letter changes no balance, but setUser still runs.
void UserProxy::changeUserInfo(const std::string& type, double num) {
    vo::Player& u = *user_;
    if (type == "g")
        u.setGold(Saturating::add(u.gold(), num));
    else if (type == "f")
        u.setFood(Saturating::add(u.food(), num));
    else if (type == "c")
        u.setCash(Saturating::add(u.cash(), num));
    else if (type == "y")
        u.yuanbao = Saturating::add(u.yuanbao, num);
    else if (type == "x")
        gainXp(Saturating::held<std::int32_t>(num));
    setUser();
}

// What goes into the store is the content of the item, piece by piece, not the item itself.
void UserProxy::putGameItemInStore(const std::shared_ptr<const vo::map::Model_Gameitem>& item) {
    if (!item) {
        App::log().error(this, "Params is Null.");
        return;
    }
    for (const auto& content : item->getItems())
        putMapItemInStore(content);
}

// Small ids are currencies and go to counters: 1 gold, 2 cash, 3 food, 4 hammers of the mini game,
// 7 yuanbao. An item with id 5 is dropped. Everything else goes into the store of the player's own
// map.
void UserProxy::putMapItemInStore(const std::shared_ptr<vo::map::MapItem>& item) {
    if (!item) return;
    const std::string& id = item->id;
    if (id == "1")
        changeUserInfo("g", item->count);
    else if (id == "2")
        changeUserInfo("c", item->count);
    else if (id == "3")
        changeUserInfo("f", item->count);
    else if (id == "4")
        MiniProxy::getInstance().changeMiniGameUserInfo("hammer", item->count);
    else if (id == "7")
        changeUserInfo("y", item->count);
    else if (id != "5")
        map->putInStore(item);
}

// The picker starts from the suggested count, but the purchase uses the number it hands back.
void UserProxy::buyActicveItemVerymuch(std::int32_t ticketId, std::int32_t buy) {
    if (!links_.pickActiveItemCount) return;
    links_.pickActiveItemCount(ticketId, buy,
                               [this, ticketId](std::int32_t n) { buyActiveItemCount(ticketId, n); });
}

// Here the count is fixed and the player only confirms it. Without the hook nothing is bought, so
// a missing dialog cannot lead to an unconfirmed purchase.
void UserProxy::buyActiveItem(std::int32_t ticketId, std::int32_t needbuy) {
    if (!links_.confirmActiveItem) return;
    links_.confirmActiveItem(ticketId, needbuy,
                             [this, ticketId, needbuy] { buyActiveItemCount(ticketId, needbuy); });
}

// The balance is checked locally before the server is asked, and the price is taken off only when
// the accepted reply arrives. At 20 diamonds each, 3 tickets cost 60, so a player with 50 gets the
// warning and no request is sent.
void UserProxy::buyActiveItemCount(std::int32_t ticketId, std::int32_t count) {
    using constant::ConstPayType;
    const std::string id = std::to_string(ticketId);
    const auto item = BuildProxy::getInstance().getGameitemById(id);
    const ConstPayType pay = item ? item->payType() : ConstPayType::Invalid;
    vo::Player& u = *user_;
    double price = 0, balance = 0;
    std::string word;
    if (pay == ConstPayType::Gold) {
        // Multiplied as doubles, so a large count times the unit price cannot overflow an integer.
        price = static_cast<double>(count) * item->getGold();
        balance = u.gold();
        word = "金币";
    } else if (pay == ConstPayType::Gem) {
        price = static_cast<double>(count) * item->getGem();
        balance = u.cash();
        word = "钻石";
    } else if (pay == ConstPayType::Kixc) {
        price = static_cast<double>(count) * item->getKixc();
        balance = u.yuanbao;
        word = "元宝";
    }
    if (count <= 0) return;
    // Only gold, diamonds and yuanbao buy tickets: any other currency meets the warning with no
    // currency word.
    if (word.empty() || balance < price) {
        UIWarnMsgPopup::show("帐户内" + word + "余额不足，无法购买，请前往商店进行充值!");
        return;
    }
    ActivityProxy::getInstance().buyTicketNew(id, count, [this, id, count, pay, price](const Value&) {
        // The price is taken from the balance at the time of the reply, which may differ from the
        // one checked before the request. Yuanbao is held at 0 or above for that case.
        vo::Player& u = *user_;
        if (pay == ConstPayType::Gold)
            u.setGold(Saturating::sub(u.gold(), price));
        else if (pay == ConstPayType::Gem)
            u.setCash(Saturating::sub(u.cash(), price));
        else
            u.yuanbao = std::max(0, Saturating::sub(u.yuanbao, price));
        if (auto stone = StoneProxy::getInstance().getStoneById(id)) {
            stone->count = count;
            map->putInStore(stone);
        }
        sendNotification("AppInitCommand", Value::array(), "AppInitCommand_user_change");
    });
}

// Adds experience and raises the level, over several levels at once if the gain is large enough.
// xp is a running total that does not restart with each level, and maxXp is the total at which the
// next level is reached. Callers that change money or views besides use changeUserInfo, which runs
// setUser afterwards.
void UserProxy::gainXp(std::int32_t num) {
    vo::Player& u = *user_;
    const std::int32_t max = maxUserLevel();
    if (u.level > max) return;
    // A player at the cap can still fill the last bar; only when it is full does further
    // experience count for nothing.
    if (u.level == max && u.xp == u.maxXp) return;
    // Experience taken back after a refused call (where a gain would have counted): the level
    // stays, the count never runs below 0.
    if (num < 0) {
        u.xp = std::max(Saturating::add(u.xp, num), 0);
        return;
    }
    // Has to be read before xp changes: it names the first level the player is about to reach,
    // which the cash reward and the notification need.
    const auto first = getUserLvByXp(std::to_string(u.xp));
    if (static_cast<std::int64_t>(u.xp) + num < u.maxXp) {
        u.xp = Saturating::add(u.xp, num);
        return;
    }
    // Widened to 64 bits so that the comparison with the table cannot overflow.
    const std::int64_t sum = static_cast<std::int64_t>(u.xp) + num;
    // Looks for the first level whose threshold lies above the sum; the one below it is reached.
    // With thresholds of 100, 250 and 500 for levels 2, 3 and 4, a level 1 player with 80 who
    // gains 200 has 280, so level 4 stops the search and the new level is 3. If no threshold lies
    // above the sum, the player rises by one level.
    std::int32_t next = u.level + 1;
    for (std::int32_t count = u.level; count <= static_cast<std::int32_t>(userLvsArr_.size()); ++count) {
        const auto row = getUserLvById(std::to_string(count));
        if (row && Value(row->xp_required).toInt() > sum) {
            next = count - 1;
            break;
        }
    }
    // A level without a row counts as 0. The table therefore needs one row beyond the cap to give
    // the last level a bar to fill.
    const auto required = [this](std::int32_t level) {
        const auto row = getUserLvById(std::to_string(level));
        return row ? static_cast<std::int32_t>(Value(row->xp_required).toInt()) : 0;
    };
    if (next > max) {
        // The cap holds the bar full; what lies beyond it pays nothing and tells nothing, even for
        // the levels passed on the way.
        u.level = max;
        u.maxXp = required(max + 1);
        u.xp = u.maxXp;
        UIWarnMsgPopup::show("您已达到当前等级上限！", [](const std::string&) {});
        return;
    }
    // If the old total fits no row, the level after the current one stands in as the first level
    // gained.
    const std::int32_t firstLevel =
        first ? static_cast<std::int32_t>(Value(first->level).toInt()) : u.level + 1;
    u.maxXp = required(next + 1);
    u.xp = Saturating::add(u.xp, num);
    u.level = next;
    // One cash for each level gained, counting both ends: from level 1 to 3 the first level gained
    // is 2, so 3 - 2 + 1 gives 2.
    u.setCash(Saturating::add(u.cash(), static_cast<std::int64_t>(next) - firstLevel + 1));
    if (u.level > 20) u.clearSpeedupbreedCnt();
    sendNotification("AppInitCommand",
                     Value::array({Value(first ? first->level : std::to_string(firstLevel)), Value(next)}),
                     "AppInitCommand_user_lv_up");
}

// Visits, sneak raids and the way home.

namespace {

using me::view::panel::alert::useAlert::LoginLoadView;

// The type comes before the body here, the other way round from sendNotification.
void send(const char* name, const char* type, Value body = {}) {
    UserProxy::getInstance().sendNotification(name, std::move(body), type);
}

// Lets a caller leave its callback out: runCall gets a function it can call in any case, and an
// empty callback is skipped inside.
ServiceProxy::Callback passOn(UserProxy::ReplyCallback callback) {
    return [callback = std::move(callback)](const Value& reply) {
        if (callback) callback(reply);
    };
}

}  // namespace

// The place changes with the request, under the loading cover. A refused or failed move lifts the
// cover and puts the place back, so the island on screen and the place agree again.
void UserProxy::moveFailed(std::int32_t placeBefore) {
    setUserState(placeBefore);
    LoginLoadView::hide();
}

void UserProxy::visitorFriend(const std::string& openid, bool isFriend) {
    // Remembered before the change and captured by both failure handlers, so a refusal and a
    // failed call each put back the place the player came from, which may itself be another visit.
    const std::int32_t before = getUserState();
    setUserState(VISITE_FRIEND);
    LoginLoadView::show();
    ServiceProxy::instance().runCall(
        rpc::Mod_Friend::friend_visitappfriend,
        Value::array({user_->openkey, user_->pf, Value(openid), Value(isFriend)}),
        [this](const Value& reply) {
            LoginLoadView::hide();
            EnterOtherPlayerHome(reply);
        },
        [this, before](const Value&) { moveFailed(before); },
        [this, before](const Value&) { moveFailed(before); });
}

void UserProxy::sneakIntoOtherHome(const std::string& openid, bool /*isFriend*/) {
    const std::int32_t before = getUserState();
    // Has to be set before the island is entered, because EnterOtherPlayerHome reads the place to
    // tell a raid from a friendly visit.
    setUserState(Sneak_STRANGER);
    LoginLoadView::show();
    auto& interact = InteractProxy::getInstance();
    interact.SneakIntoTargetHome(
        openid,
        [this, &interact](const Value& reply) {
            LoginLoadView::hide();
            // The raid's own records are brought up to date before the island is announced, so
            // views that react to the notifications find this raid's data and a steal count of 0.
            interact.onSneakInfoOtherPlayerSucceed(reply);
            interact._sneakInfoModel.stealCount = 0;
            // Without it the raided home's state stays as it was.
            if (reply["sneakinfo"].isObject()) interact.targetHomeSneakinfo = reply["sneakinfo"];
            EnterOtherPlayerHome(reply);
        },
        [this, before](const Value&) { moveFailed(before); },
        [this, before](const Value&) { moveFailed(before); });
}

// Works in three steps: the menus and the map on screen are cleared, the visited player's data is
// stored, and then the new island is announced. The data has to be complete before the last step,
// since the views are given the visitor's map and record there.
void UserProxy::EnterOtherPlayerHome(const Value& reply) {
    send("BuildOpeMenuCommand", "BuildOpeMenuCommand_hide", Value::array());
    send("SceneCommand", "SceneCommand_clear_map", Value::array({Value(false)}));
    send("LeftUserfaceCommand", "LeftUserfaceCommand_hide", Value::array());
    send("CmdRightFace", "CmdRightFace_hide", Value::array());
    send("PlayerOperateCommand", "PlayerOperateCommand_hide");
    send("BuildOpeMenuCommand", "BuildOpeMenuCommand_hide");
    send("SceneCommand", "SceneCommand_closeEffect");

    const Value& user = reply["user"];
    auto copy = fw::utils::JSONUtil::toArray<vo::Player>(user.isObject() ? user : Value::object());
    // A new object for each visit, so whoever still holds the previous visitor keeps unchanged
    // data.
    visitor_ = std::make_shared<vo::Player>(copy.empty() ? vo::Player() : std::move(copy.front()));
    // A missing id becomes null and is not turned into text.
    visitor_->openid = user["oId"].isNil() ? Value::null() : Value(user["oId"].toString());
    visitor_->visitCount = static_cast<std::int32_t>(reply["visitCount"].toInt());
    initVisitorMapState(reply);
    visitorArmy = reply["armyList"].isArray() ? reply["armyList"] : Value::array();
    visitorHomePoint = static_cast<std::int32_t>(reply["visitorHomePoint"].toInt());

    send("SceneCommand", "SceneCommand_visit");
    sendNotification(
        "SceneCommand",
        std::make_shared<vo::map::SceneMapBody>(vo::map::SceneMapBody{visitorMap, {}, true, false, false}),
        "SceneCommand_fill_builds");
    send("LeftDownUserFaceCommand", "LeftDownUserFaceCommandvisit_user_result");
    sendNotification("UserHeadInfoCommand", visitor_, "UserHeadInfoCommand_player_back");
    send("UserHeadInfoCommand", "UserHeadInfoCommand_fightPower_changed");
    // Only a friendly visit hides the bar at the top right; on a raid it stays.
    if (getUserState() != Sneak_STRANGER) send("UserFaceTopRightCommand", "UserFaceTopRightCommand_hide");
}

// Asks the server for the player's own island and refills the record from the reply, much as at
// login but without a full reset beforehand. The same order holds: initUserInfo before
// initMapState, which depends on the tutorial stage.
void UserProxy::go_home() {
    const std::int32_t before = getUserState();
    setUserState(IN_HOME);
    LoginLoadView::show();
    ServiceProxy::instance().runCall(
        rpc::Mod_Friend::friend_gobackhome, Value::array(),
        [this](const Value& reply) {
            LoginLoadView::hide();
            // The raid ends only once the server has accepted the return. After a refusal the raid
            // state stays, in keeping with the island still on screen.
            InteractProxy::getInstance().endRaid();
            send("SceneCommand", "SceneCommand_clear_map", Value::array({Value(false)}));
            setUserInfo(reply);
            initUserInfo(reply["user"]);
            initUserPrivateState(reply["privateState"]);
            resetGoalsInfo(reply["goalState"]);
            initMapState(reply);
            send("SceneCommand", "SceneCommand_visit", Value::array());
            // initMapState has just made a new map object, so the scene has to be given this one;
            // a pointer taken earlier would show the old island.
            sendNotification(
                "SceneCommand",
                std::make_shared<vo::map::SceneMapBody>(vo::map::SceneMapBody{map, {}, true, false, true}),
                "SceneCommand_fill_builds");
            send("SceneCommand", "SceneCommand_openEffect");
            send("LeftDownUserFaceCommand", "LeftDownUserFaceCommandvisit_user_result");
            send("LeftUserfaceCommand", "LeftUserfaceCommand_show", Value::array());
            send("CmdRightFace", "CmdRightFace_show", Value::array());
            send("PlayerOperateCommand", "PlayerOperateCommand_show");
            sendNotification("UserHeadInfoCommand", user_, "UserHeadInfoCommand_player_back");
            send("UserHeadInfoCommand", "UserHeadInfoCommand_fightPower_changed");
            sendNotification("UserFaceTopRightCommand", user_, "UserFaceTopRightCommand_show");
        },
        // The other island is still on screen, and the place still says so.
        [this, before](const Value&) { moveFailed(before); },
        [this, before](const Value&) { moveFailed(before); });
}

// Number 3 gives the id buildnpcfriend-3 and the picture npc_3.png. getNpcIndex recognises helpers
// by this prefix, so the two places have to change together.
vo::BuildFriend UserProxy::createNpcUser(std::int32_t number) {
    const std::string n = std::to_string(number);
    return {"buildnpcfriend-" + n, "精灵", URI::npcHelperPicUrl() + "npc_" + n + ".png", ""};
}

// Gives the number for the next helper: with two of them among the market's friends the result is
// 3, with none it is 1. The friends may come as a list or as an object with keys.
std::int32_t UserProxy::getNpcIndex(const vo::map::ItemBuild& market) {
    std::int32_t count = 0;
    const Value& list = market.friendarr;
    auto countOne = [&](const Value& f) {
        if (f["oid"].toString().find("buildnpcfriend-") != std::string::npos) ++count;
    };
    if (list.isArray())
        for (const auto& f : list.asArray())
            countOne(f);
    else if (list.isObject())
        for (const auto& key : list.asObject().keys())
            countOne(list[key]);
    return count + 1;
}

// The same handler is given for a refusal and for a failed call, so onFailed hears of both.
void UserProxy::buyNpcFriends(std::int32_t buildIndex, const std::string& number, ReplyCallback callback,
                              ReplyCallback onFailed) {
    auto failed = passOn(std::move(onFailed));
    ServiceProxy::instance().runCall(rpc::Mod_Shop::shop_buynpcfriend,
                                     Value::array({Value(buildIndex), Value(number)}),
                                     passOn(std::move(callback)), failed, failed);
}

void UserProxy::getBuildFriends(std::int32_t buildIndex, ReplyCallback callback) {
    ServiceProxy::instance().runCall(rpc::Mod_Interact::interact_getbuildfriendinfo,
                                     Value::array({Value(buildIndex)}), passOn(std::move(callback)));
}

// The reply sorts the friends into groups under keys; the groups are joined into one list in key
// order, and a friend found in two groups appears twice. A reply that is not an object still calls
// back, with an empty list.
void UserProxy::getInviteFriends(std::function<void(std::vector<vo::BuildFriend>)> callback) {
    ServiceProxy::instance().runCall(
        rpc::Mod_Interact::interact_getinvitefriendlist, Value::array(),
        [callback = std::move(callback)](const Value& reply) {
            std::vector<vo::BuildFriend> list;
            if (reply.isObject())
                for (const auto& key : reply.asObject().keys())
                    for (auto& f : fw::utils::JSONUtil::toArray<vo::BuildFriend>(reply[key]))
                        list.push_back(std::move(f));
            if (callback) callback(std::move(list));
        });
}

// Mail, raid reports and account operations.

namespace {

// Numbers first, greatest first; then the ids that are no numbers, by text.
bool newerId(const std::string& a, const std::string& b) {
    const double na = Value(a).toNumber(), nb = Value(b).toNumber();
    // Empty text counts as no number, whatever the conversion makes of it.
    const bool ia = !a.empty() && !std::isnan(na), ib = !b.empty() && !std::isnan(nb);
    // If just one of the two is a number, it goes first. Two numbers compare by value, so "10"
    // comes before "9".
    if (ia != ib) return ia;
    if (ia && na != nb) return na > nb;
    return !ia && a < b;
}

}  // namespace

void UserProxy::sortMails(std::vector<vo::EmailInfoVo>& mails) {
    vo::MailOrder::sort(mails);
}

// Puts the newest report first, by its time; reports with equal times keep the order they came in.
void UserProxy::sortRobberMessages(platform::data::ValueArray& reports) {
    std::stable_sort(reports.begin(), reports.end(), [](const Value& a, const Value& b) {
        return newerId(a["ts"].toString(), b["ts"].toString());
    });
}

// The stored list is replaced before the callback runs, so the callback and later readers of
// emailArr see the same mails.
void UserProxy::getMailQueue(std::function<void(const vo::EmailInfoList&)> callback) {
    ServiceProxy::instance().runCall(rpc::Mod_Interact::interact_getmailqueue, Value::array(),
                                     [this, callback = std::move(callback)](const Value& reply) {
                                         takeMailQueue(reply);
                                         if (callback) callback(emailArr());
                                     });
}

void UserProxy::takeMailQueue(const Value& reply) {
    auto mails = vo::MailQueue::read(reply);
    sortMails(mails);
    // The mails are sorted in a vector of their own and then moved over, which replaces the old
    // box as a whole and spares a copy of each mail.
    mails_.assign(std::make_move_iterator(mails.begin()), std::make_move_iterator(mails.end()));
}

// Starts two independent calls. The raid reports are only stored, while the mail reply also tells
// two parts of the interface to refresh.
void UserProxy::fetchAfterConfig() {
    getSelfBeRobberMessage();
    getMailQueue([this](const vo::EmailInfoList&) {
        sendNotification("LeftUserfaceCommand", Value(), "LeftUserfaceCommand_callBack");
        sendNotification("PlayerOperateCommand", Value(), "CmdPlayerOperateFace_emailOrTaskChanged_callback");
    });
}

void UserProxy::removeEmailArr(const vo::EmailInfoVo& mail) {
    // The list is only ever the sorted queue less the mails taken, so it stays in the box's order.
    vo::MailOrder::erase(mails_, mail.id, true);
}

// The mail leaves the local list only when the server has accepted, and before the caller's
// callback runs. Removal goes by id, so a record with nothing but the id filled in is enough.
void UserProxy::receiveMail(const std::string& mailId, ReplyCallback callback) {
    ServiceProxy::instance().runCall(rpc::Mod_Interact::interact_receivemail, Value::array({Value(mailId)}),
                                     [this, mailId, callback = std::move(callback)](const Value& reply) {
                                         vo::EmailInfoVo taken;
                                         taken.id = mailId;
                                         removeEmailArr(taken);
                                         if (callback) callback(reply);
                                     });
}

// The reports arrive as a list or as an object with keys, and both forms end up in one sorted
// list. The old reports are dropped when the reply comes, not when the request goes out, so a
// failed call leaves them in place.
void UserProxy::getSelfBeRobberMessage(std::function<void(platform::data::ValueArray)> callback) {
    ServiceProxy::instance().runCall(rpc::Mod_Interact::interact_SneakInto_getRobberMessage, Value::array(),
                                     [this, callback = std::move(callback)](const Value& reply) {
                                         robberMessages_.clear();
                                         const Value& list = reply["robberMessage"];
                                         if (list.isArray())
                                             for (const auto& r : list.asArray())
                                                 robberMessages_.push_back(r);
                                         else if (list.isObject())
                                             for (const auto& key : list.asObject().keys())
                                                 robberMessages_.push_back(list[key]);
                                         sortRobberMessages(robberMessages_);
                                         if (callback) callback(robberMessageArr());
                                     });
}

void UserProxy::ChangeUserName(const std::string& newName, const std::string& oldName, ReplyCallback callback,
                               ReplyCallback onError) {
    // Stripping comes before the test for an empty name, so a name made of direction controls
    // alone meets the prompt. In that case no request is sent and neither callback runs.
    const std::string name = fw::utils::PlayerName::stripDirectionControls(newName);
    if (fw::utils::PlayerName::showsNothing(name)) {
        UIWarnMsgPopup::show(fw::utils::PlayerName::kEmptyPrompt);
        return;
    }
    ServiceProxy::instance().runCall(rpc::Mod_Player::ChangeUserName,
                                     Value::array({Value(name), Value(oldName)}), passOn(std::move(callback)),
                                     passOn(std::move(onError)));
}

void UserProxy::ChangeUserHeadImg(const std::string& headId, ReplyCallback callback) {
    // Changing the head may use up an item from the store: if one with this id is there, its index
    // goes along, otherwise null. The cast also gives null for an item that is not a stone.
    const auto stone = std::dynamic_pointer_cast<vo::StoneVo>(map->getStoreStoneMapItemById(headId));
    const Value index = stone ? Value(stone->index) : Value::null();
    ServiceProxy::instance().runCall(rpc::Mod_Player::ChangeUserHeadImg,
                                     Value::array({Value(Value(headId).toNumber()), index}),
                                     passOn(std::move(callback)));
}

void UserProxy::BindMobileGetValiCode(const std::string& phone, ReplyCallback callback) {
    ServiceProxy::instance().runCall(rpc::Mod_Player::BindMobileGetValicode, Value::array({Value(phone)}),
                                     passOn(std::move(callback)));
}

void UserProxy::BindMobileVerifyVCode(const std::string& phone, const std::string& code,
                                      std::function<void(const Value& reply, double gained)> callback) {
    ServiceProxy::instance().runCall(
        rpc::Mod_Player::BindMobileVerify, Value::array({Value(phone), Value(code)}),
        [this, callback = std::move(callback)](const Value& reply) {
            // The reply is the new cash total, not the gain: with 120 before and a reply of 150,
            // the gain reported is 30. A total below the old one is taken over too, but reported
            // as a gain of 0.
            const double cash = reply.toNumber();
            // Both flags are set before the total is checked, because an accepted reply means the
            // phone is bound even when the number in it cannot be read.
            user_->hasBindMoblieReward = true;
            user_->IsBindMobile = true;
            // A cash total that is no number leaves the cash as it is.
            if (reply.isNil() || std::isnan(cash)) {
                App::log().error(this, "绑定手机的回复不是钻石数:", reply.toString());
                if (callback) callback(reply, 0);
                return;
            }
            const double old = user_->cash();
            user_->setCash(Saturating::held<std::int32_t>(cash));
            const double gained = user_->cash() - old;
            if (callback) callback(reply, gained > 0 ? gained : 0);
        });
}

// Only the bound flag falls; hasBindMoblieReward stays set, so the reward still counts as
// received.
void UserProxy::BindMobileUnbind(ReplyCallback callback) {
    ServiceProxy::instance().runCall(rpc::Mod_Player::BindMobileUnbind, Value::array(),
                                     [this, callback = std::move(callback)](const Value& reply) {
                                         user_->IsBindMobile = false;
                                         if (callback) callback(reply);
                                     });
}

// Only sends the request. The local state is cleared by resetForLogout, which is left to the
// caller.
void UserProxy::UnRegisterAndDeleteAccountData(ReplyCallback callback) {
    ServiceProxy::instance().runCall(rpc::Mod_Player::UnRegister_and_deleteAccountData, Value::array(),
                                     passOn(std::move(callback)));
}

void UserProxy::getLoginGift(const std::string& day, ReplyCallback callback) {
    ServiceProxy::instance().runCall(rpc::Mod_Player::get_contidays_gift, Value::array({Value(day)}),
                                     passOn(std::move(callback)));
}

// Empties what login, visits and mail have filled, so the next account starts clean. user_ keeps
// its address because views are handed that very pointer in notifications; a new object would
// leave them with the old player.
void UserProxy::resetForLogout() {
    // The same record for the next account, refilled from a fresh one.
    *user_ = vo::Player();
    updateGift = Value();
    // Runs after the record was replaced, and also clears the proxies a login fills. The maps have
    // a reset of their own, because initUser does not need one: it builds the map anew from the
    // reply.
    resetLoginState();
    resetMapState();
    ZumbraProxy::getInstance().resetForLogout();
    _userinfo = Value();
    // The played and last zones are the account's; the next login asks for the list again.
    _userPlayedZones.clear();
    _userLastZone.reset();
    _zoneReply = Value();
    loginEventCode_.clear();
    loginUserId_.clear();
    channelLoginParams_.clear();
    isNewUser = false;
    setUserState(IN_HOME);
    // The visited player gets a new, empty object and not null, so readers of the visitor need no
    // special case after a logout.
    visitor_ = std::make_shared<vo::Player>();
    visitorArmy = Value::array();
    visitorHomePoint = 0;
    mails_.clear();
    msgTips_.clear();
    robberMessages_.clear();
    farmLimitNum = habitLimitNum = 0;
    InteractProxy::getInstance().resetForLogout();
}

}  // namespace me::model::proxy
