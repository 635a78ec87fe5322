/*
 * Runs the ladder screen: it turns the main reply into standings and a list of places, and checks
 * a challenge before asking for the battle. initContent stores the parsed reply in rankMainInfo,
 * from which the texts, both tabs and the checks read. The open tab is _curShowSeekIndex (0 for
 * the seek list, 1 for the top ten, -1 for none), and _seekListArray maps list rows to ladder
 * places. Taps go from onTap to press or pressRow, and requests leave through the panel's
 * callback.
 */
#include "me/view/panel/fight/rank/UIRankScene.h"

#include <algorithm>
#include <cmath>

#include "fw/utils/Sutil.h"
#include "me/controller/command/constant/PayCommandConst.h"
#include "me/events/fight/EventRankScene.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/DragRank.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fight/OtherHead.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/mvc/Facade.h"

namespace me::view::panel::fight::rank {

using E = me::events::fight::EventRankScene;
using me::controller::command::constant::PayCommandConst;
using me::model::vo::DragRank;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
// Gives null both for a missing child and for one of another type, so callers test a single
// result.
template <class T>
std::shared_ptr<T> child(Box& cell, const char* name) {
    return std::dynamic_pointer_cast<T>(cell.getChildByName(name));
}
void setText(Box& cell, const char* name, const std::string& text) {
    if (auto l = child<Label>(cell, name)) l->setText(text);
}
void setShown(Box& cell, const char* name, bool shown) {
    if (auto c = cell.getChildByName(name)) c->setVisible(shown);
}
// True when target or one of its ancestors below stop has the name; stop itself is not tested.
bool inside(const platform::display::DisplayObject* target, const char* name,
            const platform::display::DisplayObject* stop) {
    for (auto* d = target; d && d != stop; d = d->parent())
        if (d->name() == name) return true;
    return false;
}
const me::model::vo::GlobalParams& params() {
    return me::model::proxy::GameProxy::getInstance().params();
}
// Server seconds rather than device time, since the forward limit is worked out from this value.
std::int64_t now() {
    return me::model::proxy::UserProxy::getInstance().user()->nowServerSeconds();
}
}  // namespace

std::shared_ptr<UIRankScene> UIRankScene::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIRankScene>();
    return instance;
}

std::string UIRankScene::winRateText(std::int32_t wins, std::int32_t losses) {
    // Summed as double, so two large counts cannot overflow an int32.
    const double all = static_cast<double>(wins) + losses;
    // Keeps a player without battles from dividing by zero.
    if (all <= 0) return "0%";
    // Adding 0.5 before floor rounds halves up: 1 win and 7 losses give 12.5, then 13, shown as
    // "13%".
    return std::to_string(static_cast<long long>(std::floor(wins / all * 100 + 0.5))) + "%";
}

// Gives the places to list, best first. The top ten lists 1 to 10 even without info, so places
// nobody holds still get a row; the other tab lists the keys of seekList.
std::vector<std::int32_t> UIRankScene::placesOf(const DragRank* info, int tab) {
    std::vector<std::int32_t> places;
    if (tab == 1) {
        for (std::int32_t p = 1; p <= 10; ++p)
            places.push_back(p);
        return places;
    }
    if (!info || !info->seekList.isObject()) return places;
    for (const auto& key : info->seekList.asObject().keys())
        places.push_back(static_cast<std::int32_t>(Value(key).toInt()));
    // Sorted as numbers after conversion, so place 9 comes before 10, which text order would
    // reverse.
    std::sort(places.begin(), places.end());
    return places;
}

// Decides whether a challenge may start, without changing anything. The daily limits come before
// the money, so a player at a limit is never asked to pay.
UIRankScene::Challenge UIRankScene::checkChallenge(const DragRank& info, std::int32_t place,
                                                   const me::model::vo::GlobalParams& p,
                                                   std::int64_t serverNow, std::int32_t cash) {
    Challenge c;
    const std::int32_t back = DragRank::CurrDayChallengeBackTimes(p);
    const std::int32_t forward = DragRank::CurrDayChallengeForwardTimes(p, serverNow);
    // A smaller number is a better place, so ranking < place means the rival stands behind the
    // player. Only that direction counts against the back limit, and only the opposite one against
    // the forward limit.
    if (info.ranking < place && info.rankTodayChallengeBackTimes >= back) {
        c.kind = Challenge::BackLimit;
        c.text = "每天只可以挑战自己排名后的玩家" + std::to_string(back) + "次，今日已达上限！";
        return c;
    }
    if (info.ranking > place && info.rankTodayChallengeFowardTimes >= forward) {
        c.kind = Challenge::ForwardLimit;
        c.text = "今天只可以挑战自己排名前面的玩家" + std::to_string(forward) + "次，今日已达上限！";
        return c;
    }
    const std::int64_t cost = p.Rank_New_ChallengeCostCash;
    // Widened to 64 bits before adding, so two large balances cannot overflow. With a cost of 100,
    // a ladder balance of 30 and 50 in the main account, 80 is too little.
    if (static_cast<std::int64_t>(info.rankCash) + cash < cost) {
        c.kind = Challenge::NotEnough;
        return c;
    }
    // Both balances together suffice here, but the ladder's own does not. With a cost of 100 and a
    // ladder balance of 30, the shortfall to confirm is 70.
    if (info.rankCash < cost) {
        c.kind = Challenge::Ask;
        c.shortfall = static_cast<std::int32_t>(cost - info.rankCash);
        c.text = "排行榜的钻石余额不足，本次报名需要从主账户补充" + std::to_string(c.shortfall) +
                 "个钻石，确定要进行战斗么？";
    }
    return c;
}

void UIRankScene::initialize() {
    zhengbasaiUI::initialize();
    if (!playerList) return;
    playerList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        if (cell) renderRow(*cell, Handler::arg<int>(a, 1));
    });
    playerList->setSelectEnable(false);
}

// Only asks for an update; nothing on the screen changes in this call.
void UIRankScene::Refreshpanel() {
    runCallbackWith(E::update_btn, Value::array());
}

void UIRankScene::initContent(const Value& reply) {
    // The presence of the key is enough, its value is not read. Such a reply is not parsed: the
    // notice is shown, and answering it reports the close.
    if (reply.isObject() && reply.has("isNewRankUser")) {
        std::weak_ptr<UIRankScene> weak = getInstance();
        UIWarnMsgPopup::show(kNewUser, [weak](const std::string&) {
            if (auto self = weak.lock()) self->runCallbackWith(E::close_btn, Value::array());
        });
        return;
    }
    auto fresh = DragRank::fromMainReply(reply);
    // A reply that cannot be parsed leaves the previous standings and list in place.
    if (!fresh) return;
    rankMainInfo = fresh;
    // The proxy and the screen share this one object, so a change made through either is seen by
    // both.
    me::model::proxy::UserProxy::getInstance().dragRank = fresh;
    fillStanding();
    // Without this reset, selectTab(0) would return early when tab 0 is already open and the list
    // would keep the old places.
    _curShowSeekIndex = -1;
    UpdateTxtInfo();
    selectTab(0);
}

// Needs rankMainInfo to be set, as it is dereferenced without a check; initContent calls it right
// after storing the reply.
void UIRankScene::fillStanding() {
    const DragRank& r = *rankMainInfo;
    // A ranking of 0 or below means no place on the ladder and shows a text instead of the number.
    if (rankTXT) rankTXT->setText(r.ranking <= 0 ? std::string("未上榜") : std::to_string(r.ranking));
    if (winNUMTXT) winNUMTXT->setText(std::to_string(r.rankSucCount));
    if (lostNUMTXT) lostNUMTXT->setText(std::to_string(r.rankFailCount));
    if (winRateTXT) winRateTXT->setText(winRateText(r.rankSucCount, r.rankFailCount));
    if (curWinNUMTXT) curWinNUMTXT->setText(std::to_string(r.rankSucNum));
    if (maxWinNUMTXT) maxWinNUMTXT->setText(std::to_string(r.rankMaxSucNum));
    // Used attempts over the day's limit, such as "2/5". The limits come from the same functions
    // checkChallenge uses, so the display matches the check.
    if (fowardCountTXT)
        fowardCountTXT->setText(std::to_string(r.rankTodayChallengeFowardTimes) + "/" +
                                std::to_string(DragRank::CurrDayChallengeForwardTimes(params(), now())));
    if (backCountTXT)
        backCountTXT->setText(std::to_string(r.rankTodayChallengeBackTimes) + "/" +
                              std::to_string(DragRank::CurrDayChallengeBackTimes(params())));
}

void UIRankScene::UpdateTxtInfo() {
    // Does nothing before the first reply, when there is no ladder balance yet.
    if (cashTXT && rankMainInfo) cashTXT->setText(fw::utils::Sutil::getChineseNum(rankMainInfo->rankCash));
}

void UIRankScene::selectTab(int tab) {
    // Tapping the open tab again leaves the list and its position alone.
    if (tab == _curShowSeekIndex) return;
    _curShowSeekIndex = tab;
    rebuildList();
}

void UIRankScene::rebuildList() {
    // The array order must match the tab numbers, since t is compared with _curShowSeekIndex.
    // Frame 0 marks the open tab, frame 1 the other.
    const std::shared_ptr<osvan::core::components::ButtonBox> tabArr[] = {normalBtn, topTenBtn};
    for (int t = 0; t < 2; ++t)
        if (tabArr[t])
            if (auto clip = child<osvan::core::components::Clip>(*tabArr[t], "bgClip"))
                clip->setIndex(t == _curShowSeekIndex ? 0 : 1);
    // Filled before startOver, because renderRow and pressRow turn a row into a place through this
    // array.
    _seekListArray = placesOf(rankMainInfo.get(), _curShowSeekIndex);
    if (!playerList) return;
    playerList->stopTween();
    platform::data::ValueArray rows;
    for (auto p : _seekListArray)
        rows.emplace_back(p);
    playerList->startOver(rows);
}

// Looks the place up in the open tab's list, whose keys are the places as decimal text. A missing
// reply, list or key gives an empty Value, so callers test isObject before reading fields.
Value UIRankScene::entryOf(std::int32_t place) const {
    if (!rankMainInfo) return Value();
    const Value& list = _curShowSeekIndex == 1 ? rankMainInfo->topList : rankMainInfo->seekList;
    if (!list.isObject()) return Value();
    const std::string key = std::to_string(place);
    return list.has(key) ? list[key] : Value();
}

void UIRankScene::renderRow(Box& cell, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _seekListArray.size()) return;
    const std::int32_t p = _seekListArray[static_cast<std::size_t>(index)];
    setText(cell, "rankingTXT", std::to_string(p));
    if (auto medal = child<osvan::core::components::Clip>(cell, "topClip")) {
        // Places 1 to 3 use frames 0 to 2; from 4 on the medal is hidden and its frame left as it
        // was.
        medal->setVisible(p >= 1 && p <= 3);
        if (p >= 1 && p <= 3) medal->setIndex(p - 1);
    }
    // The cell is first set to the look of a vacant place, so nothing of a player drawn in it
    // earlier remains when there is no entry.
    setText(cell, "nameTXT", "虚位以待");
    setText(cell, "lvTXT", "");
    setText(cell, "cashTXT", "");
    auto head = child<Box>(cell, "headBox");
    if (head) head->removeAllChild();
    setShown(cell, "visitBtn", false);
    // Depends on the tab alone, so a vacant place in the seek list can be challenged too.
    setShown(cell, "fightBtn", _curShowSeekIndex == 0);
    const Value entry = entryOf(p);
    if (!entry.isObject() || DragRank::isVacant(entry)) return;
    setText(cell, "nameTXT", entry["name"].toString());
    setText(cell, "lvTXT", entry["level"].toString());
    setText(cell, "cashTXT", entry["rankCash"].toString());
    // In the top ten the player's own row gets no visit button.
    const bool own = _curShowSeekIndex == 1 && rankMainInfo && p == rankMainInfo->ranking;
    setShown(cell, "visitBtn", !own);
    if (head) OtherHead::put(*head, entry["img"].toString(), 50);
}

void UIRankScene::hide() {
    if (playerList) playerList->stopTween();
    zhengbasaiUI::hide();
    // No tab counts as open while hidden, so the next selectTab rebuilds the list whichever tab it
    // asks for.
    _curShowSeekIndex = -1;
}

void UIRankScene::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIRankScene::onTap);
}

void UIRankScene::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIRankScene::onTap);
}

void UIRankScene::onTap(MouseEvent& e) {
    const auto* target = dynamic_cast<const platform::display::DisplayObject*>(e.target());
    // A row's button: the cell it lies in gives the row.
    if (playerList) {
        const auto& cells = playerList->cells();
        for (auto* d = target; d && d != this; d = d->parent())
            for (std::size_t n = 0; n < cells.size(); ++n)
                if (d == cells[n].get()) {
                    for (const char* button : {"visitBtn", "fightBtn"})
                        if (inside(target, button, d))
                            pressRow(playerList->startIndex() + static_cast<int>(n), button);
                    // A tap inside a cell ends here even when it hit no button, so it is not
                    // matched against the screen's own controls.
                    return;
                }
    }
    for (const char* name : {nameOfConfigBtn, nameOfCloseBtn, nameOfStoreBtn, nameOfRecordBtn, "ruleBtn",
                             "normalBtn", "topTenBtn"})
        if (inside(target, name, this)) {
            press(name);
            return;
        }
}

void UIRankScene::press(const std::string& control) {
    if (control == nameOfConfigBtn) {
        // The lock state comes with the main reply, so the button does nothing until one has
        // arrived.
        if (!rankMainInfo) return;
        if (rankMainInfo->isLocked())
            UIWarnMsgPopup::show(kLocked);
        else
            runCallbackWith(E::select_btn, Value::array());
    } else if (control == nameOfCloseBtn) {
        runCallbackWith(E::close_btn, Value::array());
    } else if (control == nameOfStoreBtn) {
        runCallbackWith(E::store_btn, Value::array());
    } else if (control == nameOfRecordBtn) {
        runCallbackWith(E::fightRecord_btn, Value::array());
    } else if (control == "ruleBtn") {
        runCallbackWith(E::ruleBtn, Value::array());
    } else if (control == "normalBtn") {
        selectTab(0);
    } else if (control == "topTenBtn") {
        selectTab(1);
    }
}

void UIRankScene::pressRow(int row, const std::string& button) {
    // Rows count from 0 into _seekListArray; a row outside it is ignored.
    if (row < 0 || static_cast<std::size_t>(row) >= _seekListArray.size()) return;
    const std::int32_t p = _seekListArray[static_cast<std::size_t>(row)];
    if (button == "visitBtn") {
        const Value entry = entryOf(p);
        // A vacant place has nobody to visit, so the request is dropped even when the call did not
        // come from a visible button.
        if (entry.isObject() && !DragRank::isVacant(entry))
            runCallbackWith(E::visit_btn, Value::array({entry["oid"]}));
    } else if (button == "fightBtn" && _curShowSeekIndex == 0) {
        fightOperation(p);
    }
}

void UIRankScene::fightOperation(std::int32_t place) {
    if (!rankMainInfo) return;
    const auto check = checkChallenge(*rankMainInfo, place, params(), now(),
                                      me::model::proxy::UserProxy::getInstance().user()->cash());
    const Value entry = entryOf(place);
    // Built before any question is shown, so a later tab change or new reply does not alter whom
    // the confirmed fight is against. A place without an entry sends an empty id along with its
    // number.
    const Value body = Value::array({entry.isObject() ? entry["oid"] : Value(), place});
    std::weak_ptr<UIRankScene> weak = getInstance();
    // Shared by the direct start and the confirmed one, so both send the same request.
    auto go = [weak, body] {
        if (auto self = weak.lock()) self->runCallbackWith(E::fight_btn, body);
    };
    switch (check.kind) {
        case Challenge::BackLimit:
        case Challenge::ForwardLimit:
            UIWarnMsgPopup::show(check.text);
            break;
        // No text is shown here; the pay command is told that the diamonds are short, provided a
        // facade exists.
        case Challenge::NotEnough:
            if (auto* hub = platform::mvc::Facade::current())
                hub->sendNotification(PayCommandConst::PayCommand, Value(),
                                      PayCommandConst::PayCommand_cash_not_enough);
            break;
        case Challenge::Ask:
            UIQuerryMsgPopup::show(check.text, [go](const std::string& button) {
                // Any answer other than the ok button drops the challenge without a request.
                if (button == UIQuerryMsgPopup::okBtn) go();
            });
            break;
        case Challenge::Go:
            go();
            break;
    }
}

}  // namespace me::view::panel::fight::rank
