/*
 * Shows one arena gate and checks a fight or sweep before asking for it by callback. initArenas
 * loads the gate's fixed data and calls initArenasInfo, which reads tries, stars and sweep stones
 * and lays out the buttons through controlsFor. Taps pass from onTap to press, and sweeps on to
 * startSaoDang; these test against the stored tries and cost, and against stamina computed afresh.
 * A button goes dead once its request is sent, until giveButtonsBack revives it.
 */
#include "me/view/panel/fight/arenas/UIArenasDetail.h"

#include <cstdlib>

#include "me/constant/ItemIdConst.h"
#include "me/events/fight/EventArenas.h"
#include "me/model/proxy/ArenasGateProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fight/arenas/UILevelScene.h"
#include "me/view/panel/novice/UINovice.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/data/Json.h"

namespace me::view::panel::fight::arenas {

using E = me::events::fight::EventArenas;
using me::model::proxy::FightProxy;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using me::view::panel::novice::UINovice;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
const me::model::vo::GlobalParams* params() {
    return me::model::proxy::GameProxy::getInstance().GlobalParam().get();
}
void setShown(const std::shared_ptr<Component>& c, bool v) {
    if (c) c->setVisible(v);
}
void setTappable(const std::shared_ptr<Component>& c, bool v) {
    if (c) c->setMouseEnabled(v);
}
}  // namespace

std::shared_ptr<UIArenasDetail> UIArenasDetail::getInstance() {
    static const auto instance = Component::create<UIArenasDetail>();
    return instance;
}

// Pure choice of layout from its arguments. With a daily maximum of 5, two fights leave "3" tries,
// and a count above the maximum shows "0".
UIArenasDetail::Controls UIArenasDetail::controlsFor(std::int32_t stars, bool boss, std::int32_t fightCount,
                                                     std::int32_t dailyMax) {
    Controls c;
    if (!boss) c.triesLeft = std::to_string(fightCount <= dailyMax ? dailyMax - fightCount : 0);
    // Below three stars the defaults stand: no sweep controls, and the fight button at its default
    // position.
    if (stars < 3) return c;
    c.okX = 205;
    c.sweepInfo = true;
    // A boss gate has no daily limit to derive a count from, so its multiple sweep is fixed at 5.
    if (boss) {
        c.once = c.multi = true;
        c.multiCount = "5";
        return c;
    }
    const std::int32_t left = dailyMax - fightCount;
    c.multiCount = std::to_string(left);
    // With a maximum of 5, three fights leave 2 and offer both sweeps. Four leave 1, where a
    // multiple sweep would equal the single one, so just the single stays. Five leave none.
    if (left > 1)
        c.once = c.multi = true;
    else if (left == 1)
        c.once = true;
    else
        c.none = true;
    return c;
}

// Missing parameters or user count as 0 stamina. The regular part is computed only when both the
// maximum and the recovery time are positive; bought points are added by UILevelScene::stamina.
std::int32_t UIArenasDetail::stamina() {
    const auto* g = params();
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (!g || !user) return 0;
    const std::int32_t regular =
        g->Arenas_Count_Max > 0 && g->Arenas_Recover1Count_Seconds > 0
            ? FightProxy::getInstance().dragRace.DayLeftPhysicalPoint(
                  user->getNowServerTime(), g->Arenas_Recover1Count_Seconds, g->Arenas_Count_Max)
            : 0;
    return UILevelScene::stamina(regular, user->beyondPoint, g->BuyPoint_Max, g->Arenas_Count_Max,
                                 g->Arenas_Recover1Count_Seconds)
        .shown;
}

void UIArenasDetail::initialize() {
    diaoluoUI::initialize();
    if (!rewardsList) return;
    // The list holds just item ids, and the cell's index looks up the drop in dropItemArr, so both
    // must keep the same order and length.
    rewardsList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= dropItemArr.size()) return;
        auto holder = std::dynamic_pointer_cast<Box>(cell->getChildByName("holder"));
        if (!holder) return;
        // Emptied before the item lookup, so a cell drawn again does not stack pictures, and an
        // unknown item leaves it blank.
        holder->removeAllChild();
        const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(
            dropItemArr[static_cast<std::size_t>(index)].id);
        if (!item) return;
        auto pic = Component::create<osvan::core::components::Image>(item->picUrl());
        pic->setMouseEnabled(false);
        pic->setScaleX(0.8);
        pic->setScaleY(0.8);
        pic->setCenterX(0);
        pic->setCenterY(0);
        holder->addChild(pic);
    });
}

// Entry point for showing a gate; initArenasInfo alone is enough to refresh the same gate after
// its counts change.
void UIArenasDetail::initArenas(std::int32_t gate) {
    if (txtCost) txtCost->setLabels("0");
    if (txtCount) txtCount->setLabels("0");
    // Must be set before initArenasInfo, which looks everything up by this gate.
    _index = gate;
    initArenasInfo();
    const auto* g = params();
    cost_ = g ? (isBoss(gate) ? g->ArenasBigBossCountCost : g->ArenasNormalCountCost) : 0;
    // Cleared even when the gate has no row, so the previous gate's drops do not stay in the list.
    dropItemArr.clear();
    const auto row = me::model::proxy::ArenasGateProxy::getInstance().getArenasGateById(std::to_string(gate));
    if (txtName) txtName->setText(row ? row->name : std::string());
    if (txtDes) txtDes->setText(row ? row->description : std::string());
    if (row) {
        const Value reward = platform::data::Json::parse(row->reward);
        const Value& drops = reward["dropItems"];
        if (drops.isArray())
            for (const Value& d : drops.asArray())
                dropItemArr.push_back({d["id"].toString(), static_cast<std::int32_t>(d["num"].toInt()),
                                       d["percent"].toNumber()});
    }
    if (txtCost) txtCost->setLabels(std::to_string(cost_));
    // Handed over after dropItemArr is complete, since drawing a cell reads that array.
    if (rewardsList) {
        platform::data::ValueArray items;
        for (const auto& d : dropItemArr)
            items.emplace_back(d.id);
        rewardsList->setArray(items);
    }
}

void UIArenasDetail::initArenasInfo() {
    const auto& race = FightProxy::getInstance().dragRace;
    const auto& user = me::model::proxy::UserProxy::getInstance();
    const auto stone =
        user.map ? user.map->getStoreStoneMapItemById(me::constant::ItemIdConst::ArenasFightSweepStone)
                 : nullptr;
    if (numTXT) numTXT->setText("X " + std::to_string(stone ? stone->count : 0));
    // Tries are keyed by the gate number but grades by its text form. A gate absent from either
    // counts as 0, meaning no fights today or no stars.
    const auto counts = race.getArenasDayChallengeCount();
    const auto it = counts.find(_index);
    fightCount_ = it == counts.end() ? 0 : it->second;
    const auto grade = race.arenasGrade.find(std::to_string(_index));
    stars_ = grade == race.arenasGrade.end() ? 0 : grade->second;
    const auto* g = params();
    const Controls c =
        controlsFor(stars_, isBoss(_index), fightCount_, g ? g->ArenasGateEveryDayChallengeMax : 0);
    setShown(txtCount, !isBoss(_index));
    setShown(noLimitImg, isBoss(_index));
    // Empty on a boss gate, where the label is hidden and the no-limit picture takes its place.
    if (txtCount && !c.triesLeft.empty()) txtCount->setLabels(c.triesLeft);
    setShown(onceSaoDangBtn, c.once);
    setShown(multiSaoDangBtn, c.multi);
    setShown(multiSaoSiKuang, c.multi);
    setShown(noSaodangbtn, c.none);
    setShown(stoneInfoBox, c.sweepInfo);
    setShown(oneKuang, c.sweepInfo);
    if (multiNumLabel) multiNumLabel->setText(c.multiCount);
    if (btnOK) btnOK->setX(c.okX);
    // The frame keeps 8 units to the left of the button: 205 puts it at 197, 343 at 335.
    if (okKuang) okKuang->setX(c.okX - 8);
    giveButtonsBack();
}

// Undoes the disabling in press and startSaoDang. It restores tapping only; which buttons are
// visible is left as controlsFor chose.
void UIArenasDetail::giveButtonsBack() {
    setTappable(onceSaoDangBtn, true);
    setTappable(multiSaoDangBtn, true);
    setTappable(btnOK, true);
}

void UIArenasDetail::press(const std::string& control) {
    const auto* g = params();
    const std::int32_t dailyMax = g ? g->ArenasGateEveryDayChallengeMax : 0;
    if (control == nameOfCloseBtn) {
        runCallbackWith(E::close_btn, Value::array());
    } else if (control == nameOfOkBtn) {
        // Tries are tested before stamina, so a player short of both is told about the tries. With
        // a maximum of 5, the fifth fight passes at a count of 4 and a sixth is refused.
        if (!isBoss(_index) && fightCount_ >= dailyMax) {
            UIWarnMsgPopup::show(kNoTries);
            return;
        }
        if (stamina() < cost_) {
            UIWarnMsgPopup::show(kNoStamina);
            return;
        }
        // Disabled before the callback, so a second tap cannot send the same fight again, and a
        // callback that gives the buttons back is not overruled.
        setTappable(btnOK, false);
        runCallbackWith(E::OK_btn, Value::array({_index}));
        // Moves the beginner's guide on only if it stands at this step, and after the fight has
        // been requested.
        if (UINovice::num == UINovice::warStar2) UINovice::continuePlay();
    } else if (control == "onceSaoDangBtn") {
        startSaoDang(1, false);
    } else if (control == "multiSaoDangBtn") {
        // Takes the count from the label, so the sweep matches the number on screen. A missing
        // label or text without a number gives 0, which startSaoDang ignores.
        startSaoDang(multiNumLabel ? std::atoi(multiNumLabel->text().c_str()) : 0, true);
    }
}

// Tests the whole batch beforehand and sends one request with gate and count. The multi flag
// decides only which button goes dead.
void UIArenasDetail::startSaoDang(std::int32_t count, bool multi) {
    if (count <= 0) return;
    const auto* g = params();
    const std::int32_t dailyMax = g ? g->ArenasGateEveryDayChallengeMax : 0;
    const std::string n = std::to_string(count);
    // With a maximum of 5 and three fights done, a sweep of 2 passes and one of 3 is refused. Boss
    // gates skip this test.
    if (!isBoss(_index) && dailyMax - fightCount_ < count) {
        UIWarnMsgPopup::show("本关的剩余战斗次数不足，无法进行" + n + "次连续战斗！");
        return;
    }
    // Stamina must cover the full batch: at a cost of 6, two sweeps need 12, and having exactly 12
    // is enough.
    if (stamina() < cost_ * count) {
        UIWarnMsgPopup::show("体力值不足，无法进行" + n + "次连续战斗！");
        return;
    }
    setTappable(multi ? multiSaoDangBtn : onceSaoDangBtn, false);
    runCallbackWith(E::saodang_btn, Value::array({_index, count}));
}

void UIArenasDetail::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIArenasDetail::onTap);
}

void UIArenasDetail::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIArenasDetail::onTap);
}

// Walks up from the object hit, so a tap on a button's inner picture counts for the button.
// Reaching a disabled button ends the walk, and nothing above it gets the tap.
void UIArenasDetail::onTap(MouseEvent& e) {
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& n = d->name();
        if (n == nameOfCloseBtn || n == nameOfOkBtn || n == "onceSaoDangBtn" || n == "multiSaoDangBtn") {
            // An untappable button takes no tap.
            if (auto* c = dynamic_cast<Component*>(d); c && !c->mouseEnabled()) return;
            press(n);
            return;
        }
    }
}

}  // namespace me::view::panel::fight::arenas
