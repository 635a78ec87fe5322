/*
 * Asks for the super king data and paints three king boxes from the reply. initPanel sends the
 * request through the callback and initPanelCallback takes the answer; it sets _curKingTypeId,
 * which the record button depends on. A barred player, or an element with no table row, goes to
 * closeOnOk instead, and nothing is painted for that reply. One click listener turns taps into
 * further callbacks, so requests and screen changes are left to whoever handles those.
 */
#include "me/view/panel/kingFight/superking/UIPanelNewSuperKingMain.h"

#include "me/constant/KingFightClock.h"
#include "me/constant/KingFightConst.h"
#include "me/events/kingFight/superking/EventSuperKingMain.h"
#include "me/model/proxy/UserProxy.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/kingFight/KingViewParts.h"
#include "me/view/panel/kingFight/UIPanelNewKingFightMain.h"

namespace me::view::panel::kingFight::superking {

using E = me::events::kingFight::superking::EventSuperKingMain;
using me::constant::KingFightClock;
using me::constant::KingFightConst;
using P = me::view::panel::kingFight::KingViewParts;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelNewSuperKingMain> UIPanelNewSuperKingMain::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelNewSuperKingMain>();
    return instance;
}

std::string UIPanelNewSuperKingMain::barredText(std::int64_t limitts) {
    return "您目前处于神王争霸赛限制状态，该限制将在" + KingFightClock::dateTime(limitts) + "解除。";
}

// now counts seconds: 7 * 24 * 60 * 60 = 604800 is exactly one week, so the weekday stays the same
// and only the date moves on. The hour is fixed text, not calculated.
std::string UIPanelNewSuperKingMain::nextStartText(std::int64_t now) {
    return KingFightClock::monthDay(now + 7 * 24 * 60 * 60) + "18:00开始";
}

void UIPanelNewSuperKingMain::initPanel() {
    runCallbackWith(E::requestMain_btn, Value::array());
}

// Returns at once, while the close callback runs later from the popup's handler, so a caller that
// must stop has to return by itself. The handler holds only a weak pointer: a waiting popup does
// not keep the panel alive, and a panel that is gone by then is skipped.
void UIPanelNewSuperKingMain::closeOnOk(const std::string& text) {
    const std::weak_ptr<UIPanelNewSuperKingMain> weak =
        std::static_pointer_cast<UIPanelNewSuperKingMain>(shared_from_this());
    me::view::panel::alert::useAlert::UIWarnMsgPopup::show(text, [weak](const std::string&) {
        if (auto self = weak.lock()) self->runCallbackWith(E::close_btn, Value::array());
    });
}

// A reply that is not an object leaves the screen and the stored values as they were. The bar is
// tested before the element, so a barred player's reply changes neither _curKingFightElement nor
// _curKingTypeId.
void UIPanelNewSuperKingMain::initPanelCallback(const Value& reply) {
    if (!reply.isObject()) return;
    reply_ = reply.clone();
    if (reply["isBlackPlayer"].toBoolean()) {
        closeOnOk(barredText(reply["limitts"].isNumber() ? reply["limitts"].toInt() : 0));
        return;
    }
    // A reply without an element string falls back on the element of the reply before, or on the
    // initial "-".
    if (reply["element"].isString()) _curKingFightElement = reply["element"].asString();
    const auto& table = KingFightConst::getInstance();
    const auto* row = table.getKingInfoByElemnt(_curKingFightElement);
    // 0 stands for "no row found"; onTap tests for it before asking for the records.
    _curKingTypeId = row ? row->id : 0;
    if (!row) {
        closeOnOk(kNoElement);
        return;
    }
    const std::string name = UIPanelNewKingFightMain::elementName(row->element);
    P::putStatue(currentKingBox, row->element, 135, 143);
    P::setVisible(currentKingBox, "lastFightBtn", true);
    P::setText(currentKingBox, "elementTXT", name + "神王");
    const auto& kings = me::model::proxy::UserProxy::getInstance().CurrentKings;
    const auto& king = kings.isObject() ? kings[row->element] : Value::undefined();
    // The zone prefix is written even when no king is known: zone 12 without a king reads "12区："
    // with nothing after it.
    P::setText(
        currentKingBox, "kingNameTXT",
        P::zoneId() + "区：" + (king.isObject() && king["name"].isString() ? king["name"].asString() : ""));

    P::putStatue(superKingBox, row->element, 195, 206);
    P::setText(superKingBox, "elementTXT", name + "超级神王");
    // The king object decides both parts of the box: with it the winner's zone and name appear and
    // the results can be opened, without it the box says the fight is being prepared and the
    // results button is hidden.
    const Value& superKing = reply["king"];
    if (superKing.isObject()) {
        P::setText(superKingBox, "resultTXT",
                   superKing["zoneid"].toString() + "区：" +
                       (superKing["name"].isString() ? superKing["name"].asString() : ""));
        P::setVisible(superKingBox, "superFightBtn", true);
    } else {
        P::setText(superKingBox, "resultTXT", "战斗准备中");
        P::setVisible(superKingBox, "superFightBtn", false);
    }

    // With no following row the next king's box is left untouched, so it keeps what it showed
    // before.
    if (const auto* next = table.serachKingFightConstInfo(row->id, 1)) {
        P::putStatue(nextSuperKingBox, next->element, 135, 143);
        P::setText(nextSuperKingBox, "elementTXT",
                   UIPanelNewKingFightMain::elementName(next->element) + "超级神王");
        P::setText(nextSuperKingBox, "timeTXT", nextStartText(P::now()));
    }
}

bool UIPanelNewSuperKingMain::superFightShown() const {
    auto b = P::child(superKingBox, "superFightBtn");
    return b && b->visible();
}

void UIPanelNewSuperKingMain::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelNewSuperKingMain::onTap);
}

void UIPanelNewSuperKingMain::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelNewSuperKingMain::onTap);
}

// The name found among the five listed buttons selects the action; any other result matches no
// branch and the tap does nothing.
void UIPanelNewSuperKingMain::onTap(MouseEvent& e) {
    const std::string n =
        P::tapped(e, this, {"closeBtn", "btnRule", "btnRecord", "lastFightBtn", "superFightBtn"});
    if (n == "closeBtn") {
        runCallbackWith(E::close_btn, Value::array());
    } else if (n == "btnRule") {
        runCallbackWith(E::rule_btn, Value::array());
    } else if (n == "btnRecord") {
        // Without a resolved element there is no id to send, so the player gets the message in
        // place of a request.
        if (_curKingTypeId == 0)
            me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kNoElement);
        else
            runCallbackWith(E::kingList_btn, Value::array({_curKingTypeId}));
    } else if (n == "lastFightBtn") {
        // The day before the current server day, which on a Sunday is Saturday.
        runCallbackWith(E::queryOtherKingFightResult, Value::array({P::serverDay() - 1}));
    } else if (n == "superFightBtn") {
        runCallbackWith(E::currentSuperKing_queryFightbtn, Value::array());
    }
}

}  // namespace me::view::panel::kingFight::superking
