/*
 * Turns mail box requests into window notifications, server calls and credits to the player's
 * record. The branch is chosen by the notification's type, and window requests are sent on under
 * that type's own name. A mail's attachment goes through takeGift, the server and giftTaken to
 * creditAttachment, which reads the mail's tag in a way that depends on its kind. Server callbacks
 * hold copies of what they need, so they do not depend on the command that started them.
 */
#include "me/controller/command/message/CmdEmail.h"

#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "AppConfig.h"
#include "ZumbraClientMobile.h"
#include "fw/utils/JSONUtil.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/ApplicationFacade.h"
#include "me/constant/ItemIdRange.h"
#include "me/controller/command/constant/ConstCmdEmail.h"
#include "me/controller/command/constant/ConstCmdLeftUserface.h"
#include "me/controller/command/constant/ConstCmdPlayerOpe.h"
#include "me/controller/command/userface/CmdPlayerOperateFace.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/SendMessageProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/SendMsgTipVo.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/mediator/message/MdiEmail.h"
#include "me/view/panel/message/UIPanelEmail.h"
#include "me/view/panel/message/UIemailget.h"
#include "platform/data/Saturating.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::message {

using C = constant::ConstCmdEmail;
using me::model::proxy::BuildProxy;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::model::vo::EmailInfoVo;
using me::model::vo::map::Model_Gameitem;
using me::module::map::effect::RewardCollect;
using me::view::mediator::message::MdiEmail;
using platform::data::Saturating;
using platform::data::Value;

namespace {

// The item flies to the counters and goes into the store when it lands.
void flyAndStore(const std::shared_ptr<Model_Gameitem>& item) {
    // The callback holds the shared pointer, so the item lives until the landing even if the
    // caller has dropped it.
    RewardCollect::showItem(*item, [item] { UserProxy::getInstance().putGameItemInStore(item); });
}

// Stores without a fly-in, putting the same object in on each round; zero or fewer times stores
// nothing.
void storeTimes(const std::shared_ptr<Model_Gameitem>& item, std::int32_t times) {
    for (std::int32_t i = 0; i < times; ++i)
        UserProxy::getInstance().putGameItemInStore(item);
}

// The tag lists item ids and num the matching counts, both joined by '_': tag "12_15" with num
// "2_1" credits item 12 twice and item 15 once. Without a partner in the other list an entry is
// ignored.
void creditItems(const EmailInfoVo& mail) {
    const auto& catalog = BuildProxy::getInstance();
    const auto ids = ConfigText::split(mail.tag, '_');
    // A num of "0" stands for the whole list having no counts: each listed id is then credited
    // once.
    if (mail.num == "0") {
        for (const auto& id : ids) {
            // An id of "0" marks an empty place, and an id the catalog does not know is passed
            // over as well.
            if (id == "0") continue;
            if (auto item = catalog.getGameitemById(id)) flyAndStore(item);
        }
        return;
    }
    const auto counts = ConfigText::split(mail.num, '_');
    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        if (ids[i] == "0" || counts[i] == "0") continue;
        const std::int32_t n = ConfigText::toInt(counts[i]);
        auto item = catalog.getGameitemById(ids[i]);
        if (!item || n <= 0) continue;
        // A single item flies once, as the object timesContent(n) returns; other items fly n
        // times, each with a catalog lookup of its own.
        if (item->isSingle()) {
            flyAndStore(item->timesContent(n));
        } else {
            for (std::int32_t k = 0; k < n; ++k)
                flyAndStore(catalog.getGameitemById(ids[i]));
        }
    }
}

// The tag is an object text with an itemid and a num. For a single item the first content entry
// decides: with num 3 and an entry of id "1" and count 500, "g" rises by 1500.
void creditBundle(const EmailInfoVo& mail) {
    const Value tag = ConfigText::object(mail.tag, "EmailInfoVo");
    const std::int32_t num = ConfigText::intOf(tag, "num");
    const auto& catalog = BuildProxy::getInstance();
    const auto item = catalog.getGameitemById(tag["itemid"].toString());
    if (!item || num <= 0) return;
    auto& users = UserProxy::getInstance();
    // Items that are not single get an empty list here and so take the plain way into the store
    // below.
    const auto entries = item->isSingle() ? item->getItems() : decltype(item->getItems()){};
    if (entries.empty()) {
        storeTimes(item, num);
        return;
    }
    const auto& first = *entries.front();
    // Saturates, so a large num times a large count does not wrap round to a negative credit.
    const std::int32_t n = Saturating::mul(num, first.count);
    if (first.id == "1") {
        users.changeUserInfo("g", n);
    } else if (first.id == "3") {
        users.changeUserInfo("f", n);
    } else if (first.id == "2") {
        users.changeUserInfo("c", n);
    } else if (me::constant::ItemIdRange::isPet(ConfigText::toInt(first.id))) {
        // For a pet entry the pet itself goes into the store n times, not the bundle that names
        // it.
        if (auto pet = catalog.getGameitemById(first.id)) storeTimes(pet, n);
    } else {
        // Other contents stay packed: the bundle is stored num times, and the entry's count plays
        // no part.
        storeTimes(item, num);
    }
}

}  // namespace

// One set of links for the whole program, made on the first call; until checkSneak is filled,
// sneak does nothing.
CmdEmail::Links& CmdEmail::links() {
    static Links l;
    return l;
}

// The type also decides how tag is read: an id list for 1, a plain amount for 2 and 5, an object
// text for 3. Other types credit nothing.
void CmdEmail::creditAttachment(const EmailInfoVo& mail) {
    auto& users = UserProxy::getInstance();
    switch (ConfigText::toInt(mail.type)) {
        case 1:
            creditItems(mail);
            break;
        case 2:
            users.changeUserInfo("y", ConfigText::toInt(mail.tag));
            break;
        case 3:
            creditBundle(mail);
            break;
        case 5:
            users.changeUserInfo("c", ConfigText::toInt(mail.tag));
            break;
        default:
            break;
    }
}

void CmdEmail::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::EmailCommand_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiEmail::NAME))
            f->registerMediator(
                std::make_shared<MdiEmail>(me::view::panel::message::UIPanelEmail::getInstance()));
        sendNotification(note.withName(C::EmailCommand_show));
    } else if (type == C::EmailCommand_close) {
        // Closing comes back through this command as a hide, so the mediator is removed in one
        // place.
        sendNotification(C::EmailCommand, Value::array(), C::EmailCommand_hide);
    } else if (type == C::EmailCommand_hide) {
        sendNotification(note.withName(C::EmailCommand_hide));
        // Removed after the hide has been sent on, as a removed mediator would no longer hear it.
        if (auto* f = facade()) f->removeMediator(MdiEmail::NAME);
    } else if (type == C::EmailCommand_gift) {
        takeGift(note.getBody());
    } else if (type == C::EmailCommand_getEmailGift) {
        sendNotification(note.withName(C::EmailCommand_getEmailGift));
        sendNotification(constant::ConstCmdLeftUserface::LeftUserfaceCommand, Value(),
                         constant::ConstCmdLeftUserface::LeftUserfaceCommand_callBack);
        sendNotification("PlayerOperateCommand", Value(),
                         constant::ConstCmdPlayerOpe::CmdPlayerOperateFace_emailOrTaskChanged_callBack);
    } else if (type == C::EmailCommand_accept) {
        accept(note.getBody());
    } else if (type == C::EmailCommand_sneak) {
        sneak(note.getBody());
    } else if (type == EmailCommand_devMessages && AppConfig::SvrFlag == AppConfig::SvrLocal) {
        Value body = command::userface::CmdPlayerOperateFace::mailBody();
        Value tips = Value::array();
        for (const auto& t : UserProxy::getInstance().msgTipArr())
            tips.push(me::model::vo::SendMsgTipVo::fields().toValue(t));
        // Slot 1 of the ordinary mail body is replaced by the login's messages before the box is
        // shown with it.
        body[1] = tips;
        sendNotification(C::EmailCommand, body, C::EmailCommand_show);
    } else {
        // The development request also ends here when the server flag is not the local one.
        App::log().debug(this, "unknown type:", type);
    }
}

void CmdEmail::takeGift(const Value& body) {
    // The record comes either as the first element of a list or as the body itself.
    const Value& record = body.isArray() ? body[0] : body;
    auto mails = fw::utils::JSONUtil::toArray<EmailInfoVo>(record);
    // Without an id there is no mail to ask the server for.
    if (mails.empty() || mails.front().id.empty()) return;
    const EmailInfoVo mail = mails.front();
    // The mail leaves the list, and its attachment is credited, only once the server has given it.
    UserProxy::getInstance().receiveMail(mail.id, [mail](const Value&) { giftTaken(mail); });
}

// Credits before anything is shown or refreshed. Being static, it sends through the application
// facade.
void CmdEmail::giftTaken(const EmailInfoVo& mail) {
    creditAttachment(mail);
    me::view::panel::message::UIemailget::show(mail);
    // The box drops the one mail by its id; neither the list nor the mail is handed over again
    // (nobody reads them, and the mail as an object is thirteen members built for nothing).
    me::ApplicationFacade::getInstance().sendNotification(C::EmailCommand, Value::array({Value(mail.id)}),
                                                          C::EmailCommand_getEmailGift);
}

void CmdEmail::accept(const Value& body) {
    const Value& record = body.isArray() ? body[0] : body;
    auto tips = fw::utils::JSONUtil::toArray<me::model::vo::SendMsgTipVo>(record);
    if (tips.empty()) return;
    const auto& tip = tips.front();
    const auto message = me::model::proxy::SendMessageProxy::getInstance().getSendMessageById(tip.messageid);
    if (!message) return;
    // An isreturn of "3" marks a help request; it is still accepted on the server, but the reply
    // credits no item.
    const bool gift = message->isreturn != "3";
    const std::string itemId = message->gameitemid;
    // A gift is credited once the server has accepted the message; a help request gives nothing.
    me::model::proxy::PayProxy::getInstance().okRequest(tip.id, [gift, itemId](const Value&) {
        if (!gift) return;
        if (auto item = BuildProxy::getInstance().getGameitemById(itemId)) flyAndStore(item);
    });
}

void CmdEmail::sneak(const Value& body) {
    const Value report = body.isArray() ? body[0] : body;
    // A missing link counts as a refusal, and nothing is closed or changed before the check has
    // passed.
    if (!links().checkSneak || !links().checkSneak(report)) return;
    sendNotification(C::EmailCommand, Value::array(), C::EmailCommand_hide);
    // The current music stops before the main tune starts, and both come before the move to the
    // other home.
    fw::utils::morv::AudioPlayer::getInstance().stopBGM();
    ZumbraClientMobile::playMainBGM();
    UserProxy::getInstance().sneakIntoOtherHome(report["oid"].toString(), false);
}

}  // namespace me::controller::command::message
