/*
 * Shows match results as text rows and, during the live time, asks for newer ones on a countdown.
 * initPanel chooses between a live window of match indexes and the finished results; the reply
 * callbacks flatten the rounds into rows_ through fillPage, and resetAutoRequestResult starts or
 * stops the one-second timer. When the countdown ends, onRefreshLivingTime moves the window on and
 * sends the next request, whose reply can start the cycle anew. The bracket panel uses hasSide and
 * sidesOf as well.
 */
#include "me/view/panel/kingFight/UIPanelKingFightResult.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "App.h"
#include "me/constant/KingFightClock.h"
#include "me/events/kingFight/EventKingFightResult.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/kingFight/KingViewParts.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::kingFight {

using E = me::events::kingFight::EventKingFightResult;
using me::constant::KingFightClock;
using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using P = KingViewParts;
using platform::data::Value;
using platform::data::ValueArray;
using platform::events::MouseEvent;

namespace {
bool beta() {
    return me::model::proxy::GameProxy::getInstance().params().GameBetaTest();
}
// A key that is not wholly a number ranks as 1e300 and so sorts behind the round and rank numbers.
double rankOf(const std::string& key) {
    char* end = nullptr;
    const double v = std::strtod(key.c_str(), &end);
    return end && *end == '\0' ? v : 1e300;
}
// Sorting by value puts "2" before "16", where text order would not. Anything but an object gives
// no keys.
std::vector<std::string> numericKeys(const Value& table) {
    std::vector<std::string> keys = table.isObject() ? table.asObject().keys() : std::vector<std::string>();
    std::stable_sort(keys.begin(), keys.end(),
                     [](const std::string& a, const std::string& b) { return rankOf(a) < rankOf(b); });
    return keys;
}
std::string nameOf(const Value& side) {
    return side["name"].isString()   ? side["name"].asString()
           : side["name"].isNumber() ? side["name"].toString()
                                     : "";
}
// Keys rise from the final to the earlier rounds, so the latest round stands on top, and the
// matches inside a round run from last to first. Round "8" gets the title "8强赛：".
void addRounds(ValueArray& rows, const Value& table) {
    for (const auto& key : numericKeys(table)) {
        const std::string title = key == "1" ? "决赛：" : key == "2" ? "半决赛：" : key + "强赛：";
        rows.push_back(Value::object({{"title", title}}));
        const Value& matches = table[key];
        if (!matches.isArray()) continue;
        for (std::size_t i = matches.size(); i-- > 0;)
            if (matches[i].isObject()) rows.push_back(matches[i]);
    }
}
}  // namespace

std::shared_ptr<UIPanelKingFightResult> UIPanelKingFightResult::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelKingFightResult>();
    return instance;
}

bool UIPanelKingFightResult::checkIsGameLiveTime(std::int64_t now, bool betaTest) {
    if (betaTest) {
        const int m = KingFightClock::at(now).minutes;
        return m >= 11 && m <= 20;
    }
    // Both bounds are taken from the day of now and count as inside, so the window runs from 20:00
    // up to and including 21:30.
    return KingFightClock::weekday(now) == 6 && now >= KingFightClock::timeOfDay(now, 20) &&
           now <= KingFightClock::timeOfDay(now, 21, 30);
}

// A full minute since 20:00 moves start by 12, and a begun ten seconds adds 2 to the end. At
// 20:01:15 m is 1 and s is 15, so start is 13 and end is 13 + 2 * 2 - 1 = 16. The max keeps the
// elapsed time from going negative.
UIPanelKingFightResult::Window UIPanelKingFightResult::CaluCurrentLivingIndex(std::int64_t now,
                                                                              bool betaTest) {
    if (betaTest) return {1, 2};
    const std::int64_t e = std::max<std::int64_t>(0, now - KingFightClock::timeOfDay(now, 20));
    const auto m = static_cast<std::int32_t>(e / 60);
    const auto s = static_cast<std::int32_t>(e % 60);
    const std::int32_t start = m * 12 + 1;
    return {start, start + (s + 9) / 10 * 2 - 1};
}

UIPanelKingFightResult::Window UIPanelKingFightResult::nextWindow(Window w, bool betaTest) {
    // Six matches per 30 second refresh is the same pace as 2 per ten seconds above. From 13 to 16
    // the end goes to 22; once the window would exceed perPageLiveNum, start moves up so that it
    // holds exactly that many.
    w.end += betaTest ? 1 : 6;
    if (w.end - w.start + 1 > perPageLiveNum) w.start = w.end - (perPageLiveNum - 1);
    return w;
}

// A side counts as present by its oid alone; a name without an oid is treated as empty.
bool UIPanelKingFightResult::hasSide(const Value& side) {
    return side.isObject() && !side["oid"].isNull() && !side["oid"].isUndefined() &&
           side["oid"].toString() != "";
}

// Sides are told apart by the numeric order of their keys, not by their place in the object: with
// "12" and "5" the side under "5" is low. Missing or empty sides come back as null, and keys after
// the second are ignored.
std::pair<Value, Value> UIPanelKingFightResult::sidesOf(const Value& match) {
    const Value& team = match.isObject() ? match["fightTeam"] : Value::undefined();
    const auto keys = numericKeys(team);
    Value low = keys.size() > 0 ? team[keys[0]] : Value::null();
    Value high = keys.size() > 1 ? team[keys[1]] : Value::null();
    return {hasSide(low) ? low : Value::null(), hasSide(high) ? high : Value::null()};
}

ValueArray UIPanelKingFightResult::rowsOf(const Value& fightLogics, const Value& myFight) {
    ValueArray rows;
    if (!fightLogics.isObject()) return rows;
    addRounds(rows, fightLogics);
    if (myFight.isObject()) {
        // Heading rows carry a title field; showFightInfo and tapRow tell them from matches by it.
        rows.push_back(Value::object({{"title", "个人参战记录如下："}}));
        addRounds(rows, myFight);
    }
    return rows;
}

std::string UIPanelKingFightResult::showFightInfo(const Value& row) {
    if (!row.isObject()) return {};
    if (row.has("title")) return row["title"].toString();
    const auto [left, right] = sidesOf(row);
    const bool l = !left.isNull(), r = !right.isNull();
    // With both sides empty there is no name to show, so the two rank keys stand in for them.
    if (!l && !r) {
        const auto keys = numericKeys(row["fightTeam"]);
        return "排名" + (keys.size() > 0 ? keys[0] : std::string()) + "与" +
               (keys.size() > 1 ? keys[1] : std::string()) + "的参战人员均为空！";
    }
    if (l && r) {
        std::string text = "【" + nameOf(left) + "】 对战 【" + nameOf(right) + "】";
        const Value& logic = row["fightLogic"];
        if (logic.isObject()) {
            const Value& result = logic["result"];
            // A result of 1, as number or text, names the left side as winner; other values name
            // the right.
            const bool leftWon = result.isNumber() || result.isString() ? result.toNumber() == 1 : false;
            text += "，" + nameOf(leftWon ? left : right) + "获胜！" + "(点击查看战斗视频)";
        }
        return text;
    }
    return "【" + nameOf(l ? left : right) + "】轮空获胜！";
}

void UIPanelKingFightResult::initialize() {
    shenwangzhiboUI::initialize();
    if (!recordList) return;
    recordList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= rows_.size()) return;
        P::setText(cell, "contentTXT", showFightInfo(rows_[static_cast<std::size_t>(index)]));
    });
    recordList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        if (e && e->type() == MouseEvent::CLICK) tapRow(Handler::arg<int>(a, 1));
    });
    recordList->setSelectEnable(false);
}

void UIPanelKingFightResult::initPanel() {
    const bool b = beta();
    const bool live = checkIsGameLiveTime(P::now(), b);
    if (zhiboTitleImg) zhiboTitleImg->setVisible(live);
    if (queryTitleImg) queryTitleImg->setVisible(!live);
    rows_.clear();
    if (recordList) recordList->startOver({});
    if (!live) {
        runCallbackWith(E::requestTheFinshedResult_btn, Value::array());
        return;
    }
    const Window w = CaluCurrentLivingIndex(P::now(), b);
    startIndex = w.start;
    endIndex = w.end;
    runCallbackWith(E::request_btn, Value::array({startIndex, endIndex, false}));
}

void UIPanelKingFightResult::fillPage(const Value& reply, bool withOwn) {
    const Value& logics = reply.isObject() ? reply["fightLogics"] : Value::undefined();
    const Value& own = withOwn && reply.isObject() ? reply["myFight"] : Value::undefined();
    rows_ = rowsOf(logics, own);
    if (!recordList) return;
    platform::data::ValueArray items;
    items.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        items.emplace_back(static_cast<double>(i));
    recordList->startOver(items);
    recordList->scrollTo(0);
}

void UIPanelKingFightResult::OnCallbackTheFinshedResult(const Value& reply) {
    fillPage(reply, true);
    resetAutoRequestResult(reply.isObject() ? reply["fightLogics"] : Value::undefined());
}

void UIPanelKingFightResult::fristQueryFightResultCallback_OnLiving(const Value& reply) {
    // A reply without a round table is dropped, so the rows on screen stay as they are.
    if (!reply.isObject() || !reply["fightLogics"].isObject()) return;
    fillPage(reply, false);
    resetAutoRequestResult(reply["fightLogics"]);
}

void UIPanelKingFightResult::autoRefreshResultCallBack(const Value& reply) {
    fristQueryFightResultCallback_OnLiving(reply);
}

void UIPanelKingFightResult::resetAutoRequestResult(const Value& fightLogics) {
    const bool b = beta();
    // Refreshing goes on while the live time lasts and round "1", the final, is not in yet. The
    // counter is in seconds because the timer ticks once per 1000 ms.
    if (checkIsGameLiveTime(P::now(), b) && fightLogics.isObject() && !fightLogics.has("1")) {
        LivingRefreshTime = b ? 5 : 30;
        refreshing_ = true;
        App::timer().doLoop(1000, this, &UIPanelKingFightResult::onRefreshLivingTime);
    } else {
        stopRefresh();
    }
}

void UIPanelKingFightResult::onRefreshLivingTime() {
    if (--LivingRefreshTime > 0) return;
    const Window w = nextWindow({startIndex, endIndex}, beta());
    startIndex = w.start;
    endIndex = w.end;
    // The timer is stopped before the request, since the reply may start it again; stopping
    // afterwards could cancel that new countdown.
    stopRefresh();
    runCallbackWith(E::request_btn, Value::array({startIndex, endIndex, true}));
}

void UIPanelKingFightResult::stopRefresh() {
    refreshing_ = false;
    App::timer().clearTimer(this, &UIPanelKingFightResult::onRefreshLivingTime);
}

void UIPanelKingFightResult::tapRow(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows_.size()) return;
    const Value& row = rows_[static_cast<std::size_t>(index)];
    if (!row.isObject() || row.has("title")) return;
    const auto [left, right] = sidesOf(row);
    // A bye or an empty pairing has no fight to watch, so the player gets a message; a full
    // pairing without fightLogic is ignored silently.
    if (left.isNull() || right.isNull()) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kNoSides);
        return;
    }
    if (row["fightLogic"].isObject()) runCallbackWith(E::watch_btn, Value::array({row}));
}

void UIPanelKingFightResult::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelKingFightResult::onTap);
}

void UIPanelKingFightResult::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelKingFightResult::onTap);
}

void UIPanelKingFightResult::beforeHide() {
    // Without this the timer could go on to send a request for a hidden panel.
    stopRefresh();
    if (recordList) recordList->stopTween();
}

void UIPanelKingFightResult::afterHide() {
    rows_.clear();
}

void UIPanelKingFightResult::onTap(MouseEvent& e) {
    if (P::tapped(e, this, {"closeBtn"}) == "closeBtn") runCallbackWith(E::close_btn, Value::array());
}

}  // namespace me::view::panel::kingFight
