/*
 * Sends the game's server calls and turns each answer into state changes, popups and callbacks. A
 * call goes through send, which packs it into a CallState and queues it in ServiceBase, then
 * execute, which raises the waiting cover and starts the queue. Answers return through onReply,
 * failed calls through onFault and connection trouble through statusH. The calls share a cover
 * count, a stop flag, a retry count and an account number that a logout raises so that late
 * answers can be recognised.
 */
#include "me/model/proxy/ServiceProxy.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>

#include "App.h"
#include "ZumbraClientMobile.h"
#include "fw/net/ServiceBase.h"
#include "fw/utils/Sutil.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/model/proxy/AchievementProxy.h"
#include "me/model/proxy/ConstGuild.h"
#include "me/model/proxy/GoalsProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/proxy/UserProxy.h"
#include "me/natxManager/NATXManager.h"
#include "me/rpc/CmdCode.h"
#include "me/rpc/ErrCode.h"
#include "me/rpc/RequestVo.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWaitSvcPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "platform/data/Json.h"
#include "platform/native/SecretMask.h"
#include "platform/net/NetConnection.h"

#if __has_include("AppConfig.h")
#include "AppConfig.h"
#endif

namespace me::model::proxy {

using fw::net::CallVo;
using fw::net::ServiceBase;
using me::natxManager::NATXManager;
using me::rpc::CmdCode;
using me::rpc::ErrCode;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using me::view::panel::alert::useAlert::UIWaitSvcPopup;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using platform::data::Json;
using platform::data::Value;

namespace {

constexpr const char* kReporter = "me.model.proxy::ServiceProxy";

// AppConfig.h is optional: without it this is false and the waiting cover is used as normal.
bool gameLocalTest() {
#if __has_include("AppConfig.h")
    return AppConfig::GameLocalTest;
#else
    return false;
#endif
}

// Calls whose arguments carry login data, phone numbers and codes, return codes, or payment
// orders.
bool secretArguments(std::uint32_t cmd) {
    switch (cmd) {
        case CmdCode::cmd_user_loginuserinfo:
        case CmdCode::cmd_user_getPlayerLoginInfoBySerialNum:
        case CmdCode::cmd_user_bindmobile_getValicode:
        case CmdCode::cmd_user_bindmobile_Verify:
        case CmdCode::cmd_active_LeavingReturnCode:
        case CmdCode::cmd_active_getReturnCodeReward:
        case CmdCode::cmd_pay_buygoods:
        case CmdCode::cmd_pay_confirmdelivery:
        case CmdCode::cmd_mpya_pay:
            return true;
        default:
            return false;
    }
}

// Calls that settle what the client already applied: feeds are counted on the pet and the food
// at once and reach the server in one call when the panel closes, which logout does too.
bool deliveredAcrossLogout(std::uint32_t cmd) {
    return cmd == CmdCode::cmd_zumbra_feed;
}

// Runs a caller's callback; a failure in feature code is logged, never thrown into the frame loop.
void guarded(const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        App::log().error(kReporter, what, e.what());
    } catch (...) {
        App::log().error(kReporter, what, "unknown failure");
    }
}

}  // namespace

// Everything one call needs until it is settled. The queue's callbacks share it, so it lives as
// long as any of them does.
struct ServiceProxy::CallState {
    std::shared_ptr<me::rpc::RequestVo> request;
    // Weak because the queue entry's callbacks already own this state; a strong pointer back would
    // form a cycle and neither would be freed.
    std::weak_ptr<CallVo> entry;
    // True while this call is counted in coverHolders_, so that it is taken off the count once
    // however many paths release it.
    bool coverHeld = false;
    // The account the call was made for (ServiceProxy::account_ when it was made).
    std::uint64_t account = 0;
    Callback onResult, onError, onFail;
    Taker onTake;  // instead of onResult, for a call whose handler takes the result
};

// A replaceable pointer instead of a plain static object, so that resetInstance can swap the
// proxy. References obtained from instance() dangle after such a swap.
std::unique_ptr<ServiceProxy>& ServiceProxy::slot() {
    static std::unique_ptr<ServiceProxy> s;
    return s;
}

ServiceProxy& ServiceProxy::instance() {
    if (!slot()) slot().reset(new ServiceProxy());
    return *slot();
}

void ServiceProxy::resetInstance() {
    slot().reset(new ServiceProxy());
}

ServiceProxy::ServiceProxy() : ProxyBase(NAME) {
    auto& queue = ServiceBase::instance();
    queue.initService(
        [](const std::string& reporter, const std::string& message) { App::log().debug(reporter, message); },
        ServiceEntry, 1000);
    // The queue writes requests to its log through this function, so masked arguments stay masked
    // there too.
    queue.setLogForm(
        [](const fw::net::IRequest& req) { return maskedJson(req.commandCode(), req.toValue()); });
    // The queue outlives a proxy made afresh in tests: the listener checks it still talks to this one.
    queue.addStatusListener(
        [this, alive = std::weak_ptr<bool>(alive_)](const platform::net::NetStatusEvent& e) {
            if (alive.lock()) statusH(e);
        });
}

bool ServiceProxy::connect(const std::string& gate) {
    return ServiceBase::instance().connect(gate);
}

std::string ServiceProxy::turnTimeToChinaymd(double serverSeconds) {
    if (!std::isfinite(serverSeconds)) return "";
    return fw::utils::Sutil::formatTimeToString(serverSeconds, "ymd", "//");
}

// Only the top-level "paras" member is replaced, by "***"; the other members are kept so that the
// log still shows which call it was. The input is copied, never changed, because the same request
// is what gets sent.
std::string ServiceProxy::maskedJson(std::uint32_t cmd, const Value& v) {
    if (!secretArguments(cmd) || !v.isObject() || !v.has("paras")) return Json::stringify(v);
    Value copy = Value::object();
    for (const auto& [key, member] : v.asObject().members())
        copy.set(key, key == "paras" ? Value("***") : member);
    return Json::stringify(copy);
}

void ServiceProxy::runCall(const me::rpc::RequestDescriptor& desc, Value args, Callback onResult,
                           Callback onError, Callback onFail) {
    send(desc, std::move(args), std::move(onResult), {}, std::move(onError), std::move(onFail));
}

void ServiceProxy::runTakingCall(const me::rpc::RequestDescriptor& desc, Value args, Taker onResult,
                                 Callback onError, Callback onFail) {
    send(desc, std::move(args), {}, std::move(onResult), std::move(onError), std::move(onFail));
}

// Common path of runCall and runTakingCall, which fill either onResult or onTake and leave the
// other empty. Anything thrown while the request is built is logged and ends here, without calling
// the caller's callbacks.
void ServiceProxy::send(const me::rpc::RequestDescriptor& desc, Value args, Callback onResult, Taker onTake,
                        Callback onError, Callback onFail) {
    std::shared_ptr<CallState> state;
    try {
        auto req = std::make_shared<me::rpc::RequestVo>();
        req->cmd = desc.cmd;
        req->ope = desc.ope;
        // Calls without arguments still send an array, an empty one.
        req->paras = args.isNil() ? Value::array() : std::move(args);
        // The request is tied to the current session object, which resetForLogout later fills in
        // and replaces.
        req->stamp(session_);
        const auto report = UserProxy::checkQueryServiceNeddSetTutorial();
        // The tutorial report rides along on whatever call comes next, except the system message
        // call.
        if (report.result && desc.cmd != CmdCode::cmd_system_getsysmessage) req->tutorial = report.tutorial;
        state = std::make_shared<CallState>();
        state->request = req;
        state->onResult = std::move(onResult);
        state->onTake = std::move(onTake);
        state->onError = std::move(onError);
        state->onFail = std::move(onFail);
        // Compared with account_ when the answer arrives; see staleAccount.
        state->account = account_;
        auto entry = ServiceBase::instance().addCall(
            req, [this, state](Value& reply) { onReply(state, reply); },
            [this, state](const Value& fault) { onFault(state, fault); });
        // Runs when the queue gives the call up. It must take the call off the cover count, or the
        // count would never return to zero and the cover would stay for later calls.
        entry->onDropped = [this, state] { releaseCover(*state, false); };
        entry->keepOnClear = deliveredAcrossLogout(desc.cmd);
        // The configuration reply gets a size limit of its own.
        if (desc.cmd == CmdCode::cmd_user_gameconstinfo)
            entry->maxReplyBytes = me::constant::game::GameConfigReply::kMaxReplyBytes;
        state->entry = entry;
    } catch (const std::exception& e) {
        const auto& user = *UserProxy::getInstance().user();
        App::log().error(kReporter, "runCall error:", turnTimeToChinaymd(user.getNowServerTime()),
                         std::string(e.what()).substr(0, 500));
        return;
    }
    execute(state);
}

void ServiceProxy::execute(const std::shared_ptr<CallState>& state) {
    // addCall has already taken the call by now; only the cover and the start of the queue are
    // skipped while the client is stopped.
    if (_failedStop) {
        App::log().debug(kReporter, "interrupt for error occured");
        return;
    }
    const std::uint32_t cmd = state->request->cmd;
    // Background calls for system messages, log reports and client ticks must not put a cover over
    // the game.
    _isBlock = cmd != CmdCode::cmd_system_getsysmessage && cmd != CmdCode::cmd_system_logreport &&
               cmd != CmdCode::cmd_system_clienttick;
    if (_isBlock && !gameLocalTest()) {
        state->coverHeld = true;
        // The cover is counted, not switched: with two blocking calls out the count is 2, the
        // first answer lowers it to 1 and the cover stays, the second lowers it to 0 and it goes.
        ++coverHolders_;
        UIWaitSvcPopup::setVisible(false);
        UIWaitSvcPopup::show();
    }
    ServiceBase::instance().execute();
}

// May be called repeatedly for one call; only the first lowers the count. With hide false the
// cover is left on screen, for paths that end in a popup or a stop.
void ServiceProxy::releaseCover(CallState& state, bool hide) {
    if (state.coverHeld) {
        state.coverHeld = false;
        --coverHolders_;
    }
    if (hide) hideCoverIfFree();
}

// For callers that hold only the queue entry: it goes through onDropped, so it lowers the count
// without hiding the cover. A null entry is ignored.
void ServiceProxy::releaseCover(const std::shared_ptr<CallVo>& entry) {
    if (entry && entry->onDropped) entry->onDropped();
}

void ServiceProxy::hideCoverIfFree() {
    if (coverHolders_ <= 0) UIWaitSvcPopup::hide();
}

// A call made under account 3 and answered after a logout meets account_ 4: its answer is logged
// and dropped, none of its callbacks run, and its cover is released.
bool ServiceProxy::staleAccount(const std::shared_ptr<CallState>& state) {
    if (state->account == account_) return false;
    App::log().info(kReporter, "answer of a call made before the logout dropped: cmd " +
                                   std::to_string(state->request->cmd));
    releaseCover(*state, true);
    return true;
}

void ServiceProxy::resetForLogout() {
    // A call kept across the logout goes out as the account that made it, with the last msgid
    // and sig of that login: the server settles it for that account and checks it there.
    const auto& user = *UserProxy::getInstance().user();
    // The old session must be completed before session_ is replaced below, since requests already
    // stamped refer to the old object.
    session_->msgid = user.msgId;
    session_->sig = user.sig;
    session_->ended = true;
    // Later calls get a fresh object, so marking the old session ended does not touch them.
    session_ = std::make_shared<me::rpc::RequestVo::Session>();
    // Raised before the queue is cleared, so every call made earlier already counts as belonging
    // to the old account.
    ++account_;
    _reCallCnt = 0;
    ServiceBase::instance().clearQueue();
}

// Handles every answer the server gives, refusals included. The order matters: stale answers leave
// first, then the user record takes the new msgid, num, sig and clock, and only then do callbacks
// run, so that calls they make use the fresh values.
void ServiceProxy::onReply(const std::shared_ptr<CallState>& state, Value& received) {
    const Value& reply = received;
    // Nothing of the last account's answers reaches the next account's record.
    if (staleAccount(state)) return;
    // Any answer for the current account, even a refusal, starts the reconnect count again.
    _reCallCnt = 0;
    // The server answered, so the transport works again.
    if (stoppedByTransport_) {
        // Only a stop caused by the transport is lifted here; one caused by an error code stays
        // until a call succeeds.
        stoppedByTransport_ = false;
        _failedStop = false;
    }
    const auto& req = *state->request;
    // The reply is cut while it is written: its shared parts could make the full text huge, and
    // the native log keeps 2000 characters of it anyway.
    constexpr std::size_t kReplyLogBytes = 8000;
    auto line = [&] {
        return "返回数据: mod|" + maskedJson(req.cmd, req.toValue()) + " res|" +
               Json::stringifyCut(reply, kReplyLogBytes);
    };
    App::log().debug(kReporter, line());

    auto& user = *UserProxy::getInstance().user();
    // Both are texts on the record, whatever the reply carried.
    const Value& msgid = reply["msgid"];
    user.msgId = msgid.isNil() ? Value::null() : Value(msgid.toString());
    // Keeps the low 32 bits as a signed number, so 4294967295 is stored as -1.
    user.num = static_cast<std::int32_t>(static_cast<std::uint32_t>(reply["num"].toInt()));
    // An answer without "sig" leaves the stored one alone, while one that carries a nil clears it
    // to null.
    if (reply.has("sig")) {
        user.sig = reply["sig"].isNil() ? Value::null() : Value(reply["sig"].toString());
        if (user.sig.isString()) platform::native::SecretMask::shared().add(user.sig.asString());
    }
    // A timestamp that is no number would anchor the clock to nothing.
    if (!reply["ts"].isNil() && std::isfinite(reply["ts"].toNumber())) user.setTs(reply["ts"].toNumber());

    // The configuration reply is logged just once, above, and is not passed to the Android log.
    if (req.cmd != CmdCode::cmd_user_gameconstinfo) {
        const std::string again = line();
        App::log().debug(kReporter, again);
        NATXManager::getInstance().Log2Android(again);
    }

    const double err = reply["err"].toNumber();
    if (err == ErrCode::succeed) {
        _failedStop = false;
        // The cover goes before feature code runs; a callback that makes another call raises it
        // again on its own account.
        releaseCover(*state, true);
        // onTake may move the result out of the reply, which spares a copy of a large one. If the
        // reply is shared, it gets a copy instead, so no other holder finds the result gone. Code
        // after this point must not read "result".
        if (state->onTake) {
            // Only a reply no other holder sees gives its result away; the rest of it is read below.
            Value* result =
                received.isObject() && received.soleHolder() ? received.asObject().get("result") : nullptr;
            guarded("result callback failed:",
                    [&] { state->onTake(result ? std::move(*result) : Value(reply["result"])); });
        } else if (state->onResult) {
            guarded("result callback failed:", [&] { state->onResult(reply["result"]); });
        }
        if (reply.has("updateGift")) UserProxy::getInstance().updateGift = reply["updateGift"];
        const Value& tag = reply["tag"];
        if (!tag.isNil()) {
            // Goal and achievement events come after the result callback, so they find its changes
            // already applied.
            if (tag.has("userGoalState")) GoalsProxy::getInstance().goalChangeEvent(tag["userGoalState"]);
            if (tag.has("newAchievementState"))
                AchievementProxy::getInstance().achievementChangeEvent(tag["newAchievementState"]);
        }
        return;
    }

    const std::string errLine = "返回错误：res|" + Json::stringify(reply);
    NATXManager::getInstance().Log2Android(errLine);
    // The general reaction comes first, so the popup is already up when the feature's error
    // callback runs.
    react(state, reply, err);
    // The error callback receives the whole reply, not just its result.
    if (state->onError) guarded("error callback failed:", [&] { state->onError(reply); });
    // Cleared last, so calls the error callback has just queued go as well once the client is
    // stopped.
    if (_failedStop) ServiceBase::instance().clearQueue();
}

// Shows a configured message. Without arguments the content appears as it is, so a text with $1
// needs them passed.
void ServiceProxy::notice(const char* messageId, const platform::data::ValueArray& args) {
    auto msg = MessageProxy::getInstance().getMessageById(messageId);
    UIInfoMsgAlert::show(args.empty() ? msg->content : fw::utils::Sutil::repleaseTxt(msg->content, args));
}

namespace {

// Errors that stop the client until the player restarts (or updates).
enum class Stop { Restart, NewVersion, Upgrading };
struct Stopping {
    std::int32_t err;
    Stop how;
    // Not used for NewVersion, which hands the reply to findNewGameVersion instead.
    const char* text;
};
constexpr Stopping kStopping[] = {
    {ErrCode::err_msg_anotherlogin, Stop::Restart, "您已在其他地方登陆，是否重新启动？"},
    {ErrCode::err_msg_illegal, Stop::Restart, "您离开已太久，与我们的连接已断开，是否重新启动？"},
    {ErrCode::err_msg_clientversionlow, Stop::NewVersion, ""},
    {ErrCode::err_msg_updating, Stop::Upgrading, "服务器正在升级,请稍后再来!"},
};

// Errors told to the player by a message of the configuration; the cover goes.
struct Notice {
    std::int32_t err;
    const char* messageId;
    bool leaveBuffer = false;  // "$1" takes the hours before a new guild may be joined
};
constexpr Notice kNotices[] = {
    {ErrCode::err_mini_goldeggout, RemainderIdConst::OutDateZamutong},
    {ErrCode::err_guild_guildinfono, RemainderIdConst::NotFoundGuild},
    {ErrCode::err_guild_usernotguildmember, RemainderIdConst::UserNotBelongGuild},
    {ErrCode::err_guild_usernotchairman, RemainderIdConst::UserNotChairmanGuild},
    {ErrCode::err_guild_userhasbeenaguildmember, RemainderIdConst::AlreadyHaveGuild},
    {ErrCode::err_guild_memberfull, RemainderIdConst::MemberFullGuild},
    {ErrCode::err_guild_appmsgnotfount, RemainderIdConst::ApplyInfoNotGuild},
    {ErrCode::err_guild_notEmputy, RemainderIdConst::DismissFireGuild},
    {ErrCode::err_guild_nameEmputy, RemainderIdConst::NameIsEmptyGuild},
    {ErrCode::err_friend_no, RemainderIdConst::VisitUserNotExist},
    {ErrCode::err_guild_dissmisscodingtime, RemainderIdConst::LeaveBufferGuild, true},
    {ErrCode::err_guild_cannotfireyourself, RemainderIdConst::CanNotFireChairmanGuild},
};

// Errors the feature's own callback tells the player about: only the cover goes.
constexpr std::int32_t kQuiet[] = {
    ErrCode::err_guild_nameexists,     ErrCode::err_msg_sensword,        ErrCode::err_guild_applyListFull,
    ErrCode::err_interact_invitecount, ErrCode::err_interact_sharecount, ErrCode::err_interact_requestcount,
    ErrCode::err_interact_giftcount,   ErrCode::err_interact_pkcount,    ErrCode::err_interact_showcount,
};

// The server asks for the call to be made again over the network.
constexpr std::int32_t kReconnect[] = {ErrCode::err_Network_problems, ErrCode::err_Network_Url};

// Returns the first row whose err matches, or null. The pointer leads into the table itself, so
// the table must outlive it.
template <class Row, std::size_t N>
const Row* rowOf(const Row (&table)[N], std::int64_t code) {
    for (const auto& row : table)
        if (row.err == code) return &row;
    return nullptr;
}

bool listed(std::span<const std::int32_t> codes, std::int64_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

// Picks the reaction to an error code from the most specific source to the least: stopping errors,
// configured notices, quiet codes, reconnect codes, then the _errMsgs table, and last a restart
// question for anything unknown. Returns true only where the cover was released for play to go on.
bool ServiceProxy::react(const std::shared_ptr<CallState>& state, const Value& reply, double err) {
    const std::string errLine = "返回错误：res|" + Json::stringify(reply);
    auto stop = [&] { _failedStop = true; };
    // For outcomes that end in a question or a stop: the call leaves the count but the cover stays
    // on screen.
    auto finalStays = [&] { releaseCover(*state, false); };
    auto hidden = [&] {
        releaseCover(*state, true);
        return true;
    };
    // Only a whole number in range names a code; casting anything else would be undefined.
    const bool integral = std::isfinite(err) && std::trunc(err) == err && std::fabs(err) < 9.0e18;
    const std::int64_t code = integral ? static_cast<std::int64_t>(err) : -1;
    if (const Stopping* s = rowOf(kStopping, code)) {
        App::log().debug(kReporter, errLine);
        stop();
        finalStays();
        if (s->how == Stop::Restart)
            showErr(s->text);
        else if (s->how == Stop::NewVersion)
            findNewGameVersion(reply);
        else
            UIWarnMsgPopup::show(s->text);
        return false;
    }
    if (const Notice* n = rowOf(kNotices, code)) {
        if (n->leaveBuffer)
            notice(n->messageId, {Value(ConstGuild::LeaveBufferTimeGuild)});
        else
            notice(n->messageId);
        return hidden();
    }
    // The player hears of these from the call's onError, which runs after this returns.
    if (listed(kQuiet, code)) return hidden();
    if (listed(kReconnect, code)) {
        // The entry may be gone by now, in which case the lock gives null.
        reConn(state->entry.lock());
        return false;
    }
    // Looked up by the original number, not by code, so a value that became -1 above still keeps
    // its own key and appears in the last message.
    const std::string key = Value(err).toString();
    const Value entry = _errMsgs.get(key);
    if (entry.isObject()) {
        const std::string kind = entry["type"].isNil() ? "" : entry["type"].toString();
        const std::string msg = entry["msg"].isNil() ? "" : entry["msg"].toString();
        // The row's type decides: "relogin" stops the client and offers a restart, "retry" offers
        // to send the call again, and "continue" only warns and lets play go on.
        if (kind == "relogin") {
            App::log().error(kReporter, errLine);
            stop();
            finalStays();
            showErr("[" + msg + "], 是否重新启动？");
            return false;
        }
        if (kind == "retry") {
            reConn2(msg, state);
            return false;
        }
        if (kind == "continue") {
            UIWarnMsgPopup::show(msg);
            return hidden();
        }
        finalStays();
        return false;
    }
    // A code found in no table is treated as fatal.
    App::log().error(kReporter, errLine);
    stop();
    finalStays();
    showErr("[" + key + "]出错了, 是否重新启动？");
    return false;
}

// Only the OK button exits the game; any other answer closes the question and changes nothing
// here, so a stop set earlier remains.
void ServiceProxy::showErr(const std::string& text) {
    UIQuerryMsgPopup::show(text, [](const std::string& button) {
        if (button != UIQuerryMsgPopup::okBtn) return;
        App::log().debug(kReporter, "重新启动");
        NATXManager::getInstance().forceExitGame();
    });
}

// Offers to send one failed call again, up to MaxRecallCnt times. The count grows only when the
// player agrees, and answers from the server reset it. The popup's callback holds the entry, so
// the call survives while the question is open.
void ServiceProxy::reConn(const std::shared_ptr<CallVo>& entry) {
    if (_reCallCnt >= MaxRecallCnt) {
        releaseCover(entry);
        UIWarnMsgPopup::show("连接失败，请检查您的网络环境。");
        return;
    }
    UIQuerryMsgPopup::show("网络不给力，是否重新连接？", [this, entry](const std::string& button) {
        if (button != UIQuerryMsgPopup::okBtn) {
            releaseCover(entry);
            return;
        }
        ++_reCallCnt;
        // The call that failed, whatever has been sent since.
        ServiceBase::instance().reCall(entry);
    });
}

// Like reConn but with the configured text and without a retry limit. A refusal releases the call
// and hides the cover if no other call holds it.
void ServiceProxy::reConn2(const std::string& text, const std::shared_ptr<CallState>& state) {
    auto entry = state->entry.lock();
    UIQuerryMsgPopup::show(text, [this, entry, state](const std::string& button) {
        if (button == UIQuerryMsgPopup::okBtn) {
            ServiceBase::instance().reCall(entry);
            return;
        }
        releaseCover(*state, true);
    });
}

// Connection trouble stops new calls from starting until an answer arrives. A retry still gets
// out, because reConn goes straight to ServiceBase::reCall and not through execute. A failed call
// can be retried; any other status leaves only the restart question.
void ServiceProxy::statusH(const platform::net::NetStatusEvent& e) {
    _failedStop = true;
    stoppedByTransport_ = true;
    const auto entry = ServiceBase::instance().failedCall();
    if (e.code == platform::net::NetConnection::kCallFailed) {
        reConn(entry);
    } else {
        releaseCover(entry);
        showErr("[AMF]哎呀！网络不给力，是否重新启动？");
    }
    App::log().error(kReporter, Json::stringify(Value::object({{"code", e.code}, {"level", e.level}})));
}

// For a call that failed without a server answer. The cover is shown again and stays up behind the
// restart question, since the release below does not hide it. Only onFail is told; onError is kept
// for refusals.
void ServiceProxy::onFault(const std::shared_ptr<CallState>& state, const Value& fault) {
    if (!gameLocalTest()) {
        UIWaitSvcPopup::setVisible(true);
        UIWaitSvcPopup::show();
    }
    const std::string line = "通讯失败:" + Json::stringify(fault);
    NATXManager::getInstance().Log2Android(line);
    App::log().error(kReporter, line);
    releaseCover(*state, false);
    showErr("通讯失败，是否重新启动？");
    if (state->onFail) guarded("fault callback failed:", [&] { state->onFail(fault); });
}

// Hands the whole reply over, as the refusal itself carries what the version check reads.
void ServiceProxy::findNewGameVersion(const Value& reply) {
    ZumbraClientMobile::findNewGameVersion(reply);
}

}  // namespace me::model::proxy
