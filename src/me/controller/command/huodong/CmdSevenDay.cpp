/*
 * Handles the seven-day window's requests: each claim or purchase is sent to the activity proxy,
 * and the user's data changes only in the callback. The claims share one path there: lower the
 * count for their kind, record the claimed day or entry, give the rewards, then re-send the type
 * with the original body. The purchase is checked for pay type, item, price and balance before it
 * is sent, and charged in its callback. The re-send comes last in each path, so the window redraws
 * from data that is already up to date.
 */
#include "me/controller/command/huodong/CmdSevenDay.h"

#include <optional>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/controller/command/constant/ConstCmdSevenDay.h"
#include "me/controller/command/constant/ConstCmdShowanyGetItem.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/mediator/huodong/MdiSevenDay.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/huodong/UISeveDay.h"
#include "osvan/core/components/Label.h"
#include "platform/data/Saturating.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::huodong {

using C = constant::ConstCmdSevenDay;
using me::model::proxy::ActivityProxy;
using me::model::proxy::UserProxy;
using me::view::mediator::huodong::MdiSevenDay;
using platform::data::Saturating;
using platform::data::Value;

namespace {

using Items = std::vector<std::shared_ptr<me::model::vo::map::Model_Gameitem>>;

// The reply callbacks hold no command object, so they send through the current facade. The type
// serves as the notification's name, and without a facade nothing is sent.
void resend(const char* type, const Value& body) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(type, body);
}

// Gives each reward (ids naming no catalog item are skipped) and shows them in one popup.
void giveRewards(const Value& ids) {
    // Collects what was really given, so the popup lists the same items that went into the store.
    // A value that is not an array gives nothing.
    Items items;
    auto& users = UserProxy::getInstance();
    if (ids.isArray())
        for (const auto& id : ids.asArray())
            if (auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(id.toString())) {
                // The store gets the item before the pointer is moved into the list; the other way
                // round it would be handed an empty pointer.
                users.putGameItemInStore(item);
                items.push_back(std::move(item));
            }
    // No popup opens when no id led to an item.
    if (items.empty()) return;
    using S = constant::ConstCmdShowanyGetItem;
    // The list moves into a shared pointer, which keeps it alive for the receiver after this
    // function returns.
    if (auto* f = platform::mvc::Facade::current())
        f->sendNotification(S::CmdShowanyGetItem, std::make_shared<Items>(std::move(items)),
                            S::ShowanyGetItemCommand_show);
}

// Takes one claim off the count for a kind, stores it and announces the new value: 3 becomes 2,
// and 2 is both stored and sent. A count of 0 is left as it is, with nothing announced.
void lowerCount(std::int32_t kind) {
    auto& activity = ActivityProxy::getInstance();
    if (activity.canGet(kind) == 0) return;
    const std::int32_t left = activity.canGet(kind) - 1;
    activity.canGetid[kind] = left;
    activity.sendAllHasCangetNum(kind, left);
}

// A list that is not an array yet is replaced by an empty one, so the first claim can be recorded.
// Duplicates are not filtered out.
void append(Value& list, std::int32_t n) {
    if (!list.isArray()) list = Value::array();
    list.push(Value(n));
}

// A body that is not an array or is too short reads as 0, so callers need no length check of their
// own.
std::int32_t intAt(const Value& body, std::size_t i) {
    return body.isArray() && body.size() > i ? static_cast<std::int32_t>(body[i].toInt()) : 0;
}

}  // namespace

// The match is exact, so the empty string that execute puts in for a missing pay type is refused
// as well.
bool CmdSevenDay::knownPayType(const std::string& payType) {
    return payType == "1" || payType == "2" || payType == "y";
}

void CmdSevenDay::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    // Callbacks take their own copy of the body, since they need it for the rewards and the
    // re-send once the request has been answered.
    const Value body = note.getBody();
    auto& activity = ActivityProxy::getInstance();
    if (type == C::ConstCmdSevenDay_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiSevenDay::NAME))
            f->registerMediator(
                std::make_shared<MdiSevenDay>(me::view::panel::huodong::UISeveDay::getInstance()));
        sendNotification(note.withName(C::ConstCmdSevenDay_show));
    } else if (type == C::ConstCmdSevenDay_hide) {
        // The window hears hide first; removing the mediator before that would leave it without
        // the message.
        sendNotification(note.withName(C::ConstCmdSevenDay_hide));
        if (auto* f = facade()) f->removeMediator(MdiSevenDay::NAME);
    } else if (type == C::ConstCmdSevenDay_banjiaQG) {
        // The body holds the day, the item id, the pay type and the price. The item is looked up
        // before the request because the callback uses it without a further check.
        const std::int32_t day = intAt(body, 0);
        const std::string itemId = body.isArray() && body.size() > 1 ? body[1].toString() : std::string();
        const std::string payType = body.isArray() && body.size() > 2 ? body[2].toString() : std::string();
        const std::int32_t price = intAt(body, 3);
        const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(itemId);
        // A price of 0 passes, a negative one does not: subtracting it later would raise the
        // balance.
        if (!knownPayType(payType) || !item || price < 0) {
            App::log().error(this, "half-price offer not for sale:", itemId, payType);
            return;
        }
        auto& pay = me::model::proxy::PayProxy::getInstance();
        // The position of the price selects the balance to check: first for "1", second for "2",
        // fifth for "y". The last branch can only mean "y", as other types have been turned away
        // above.
        const bool affordable = payType == "1"   ? pay.checkUser(price)
                                : payType == "2" ? pay.checkUser(0, price)
                                                 : pay.checkUser(0, 0, 0, 0, price);
        // Nothing is sent or changed here when the balance check fails.
        if (!affordable) return;
        activity.getSevenDayBanjiaReward(day, [body, day, item, payType, price](const Value&) {
            auto& users = UserProxy::getInstance();
            users.putGameItemInStore(item);
            const auto msg = me::model::proxy::MessageProxy::getInstance().getMessageById(
                me::model::proxy::RemainderIdConst::BanjiaQGReward);
            using me::view::panel::alert::useAlert::UIInfoMsgAlert;
            // The item's name comes coloured: the toast shows markup for this message only.
            const auto& alert = UIInfoMsgAlert::getInstance();
            if (alert->myText) alert->myText->setIsHtml(true);
            // The item's name is coloured red (0xFF0000) and put into the message text; a missing
            // message is passed on as no text.
            UIInfoMsgAlert::show(
                fw::utils::Sutil::repleaseTxt(msg ? std::optional<std::string>(msg->content) : std::nullopt,
                                              {Value(fw::utils::Sutil::colorText(item->name, 0xFF0000, 20))}),
                [] {
                    // Markup is switched off again in the alert's callback, because the alert is a
                    // shared instance and later messages would otherwise be read as markup too.
                    const auto& a = UIInfoMsgAlert::getInstance();
                    if (a->myText) a->myText->setIsHtml(false);
                });
            // Only the balance named by the pay type is charged. The yuanbao result is also held
            // at 0 or above: 30 less a price of 50 gives -20, which is stored as 0.
            auto& user = *users.user();
            if (payType == "1")
                user.setGold(Saturating::sub(user.gold(), price));
            else if (payType == "2")
                user.setCash(Saturating::sub(user.cash(), price));
            else
                user.yuanbao = std::max(0, Saturating::sub(user.yuanbao, price));
            // The day is recorded before setUser and the re-send, so whatever they trigger already
            // sees this offer as bought.
            append(user.halfBuyArr, day);
            users.setUser();
            resend(C::ConstCmdSevenDay_banjiaQG, body);
        });
    } else if (type == C::ConstCmdSevenDay_logonGet) {
        const std::int32_t day = intAt(body, 0);
        // Login claims count under kind 2 and are recorded by day. The reward ids come from the
        // second element of the request's body; the reply's value is not used.
        activity.getSevenDayLoginReward(day, [body, day](const Value&) {
            lowerCount(2);
            append(UserProxy::getInstance().user()->newSevenGifted, day);
            giveRewards(body.isArray() && body.size() > 1 ? body[1] : Value());
            resend(C::ConstCmdSevenDay_logonGet, body);
        });
    } else if (type == C::ConstCmdSevenDay_leijiGet) {
        const std::int32_t day = intAt(body, 0);
        // Follows the same steps as the login claim, with kind 4 for the count and leijiArr for
        // the claimed days.
        activity.getSevenDayLeijiReward(day, [body, day](const Value&) {
            lowerCount(4);
            append(UserProxy::getInstance().user()->leijiArr, day);
            giveRewards(body.isArray() && body.size() > 1 ? body[1] : Value());
            resend(C::ConstCmdSevenDay_leijiGet, body);
        });
    } else if (type == C::ConstCmdSevenDay_OtherGet) {
        // This body carries the kind second, the entry third and the reward ids fourth; the first
        // element is not read here but is re-sent with the rest.
        const std::int32_t kind = intAt(body, 1), entry = intAt(body, 2);
        activity.getSevenDayOtherReward(kind, entry, [body, kind, entry](const Value&) {
            auto& a = ActivityProxy::getInstance();
            // A claim of any kind but 18 moves the progress bar on by one. The kind 18 state is
            // refreshed after the increase, so it can take this claim into account; a claim of
            // kind 18 itself adds no progress.
            if (kind != 18) {
                ++UserProxy::getInstance().user()->sevenDaysProgressBar;
                a.initSevenDatsHasOkID18();
            }
            lowerCount(kind);
            // The claimed list is chosen by kind, and append writes straight into it, so the entry
            // is recorded before the window is told.
            append(a.claimedList(kind), entry);
            giveRewards(body.isArray() && body.size() > 3 ? body[3] : Value());
            resend(C::ConstCmdSevenDay_OtherGet, body);
        });
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::huodong
