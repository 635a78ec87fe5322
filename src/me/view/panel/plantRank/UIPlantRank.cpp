/*
 * Fills the contest panel from two sources and keeps its countdown running. fillPanel empties what
 * the ranking reply fills, then draws the rewards and picks the running contest from
 * PlantRankRewardProxy; initData later writes the lucky line, the ranking and the player's own
 * figures. It has to run after fillPanel, which would wipe its work. The ranking list holds row
 * numbers, and renderRow reads the row itself from rankArr_. timeTick works from activeVo_ and
 * runs once a second between registListeners and distroyListeners.
 */
#include "me/view/panel/plantRank/UIPlantRank.h"

#include <cmath>
#include <string>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/events/farm/EventPlantRank.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/PlantRankRewardProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/FarmPlant.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "me/view/panel/plantRank/UIZhongzhiHelpAlert.h"
#include "me/view/panel/plantRank/UIZhongzhiLijieAlert.h"
#include "me/view/panel/plantRank/UIZhongzhiWangAlert.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/data/Value.h"

namespace me::view::panel::plantRank {

using me::model::vo::ConfigText;
using osvan::core::components::Box;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
// A cell without a label of that name is passed over.
void setLabel(Box& cell, const char* name, const std::string& text) {
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName(name))) l->setText(text);
}

// The "|"-part of a text at its place; "" when there is none.
std::string part(const std::string& text, std::size_t at) {
    const auto parts = ConfigText::split(text, '|');
    return at < parts.size() ? parts[at] : std::string();
}
}  // namespace

std::shared_ptr<UIPlantRank> UIPlantRank::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPlantRank>();
    return instance;
}

// The timer job is registered under this object's raw pointer, so it must not outlive the object.
UIPlantRank::~UIPlantRank() {
    App::clearJobsOf(this);
}

void UIPlantRank::initialize() {
    zhongzhisaiUI::initialize();
    if (!rankList) return;
    rankList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        if (cell) renderRow(*cell, Handler::arg<int>(a, 1));
    });
}

void UIPlantRank::fillPanel() {
    // Emptied before the list is touched, so a row drawn from here on finds no old entry.
    rankArr_ = Value::array();
    if (rankList) {
        rankList->stopTween();
        rankList->setArray({});
        rankList->refresh();
    }
    // Nothing from an earlier showing stands as current until the ranking reply comes.
    for (const auto& l : {luckyTxt, pointTxt, rankTxt})
        if (l) l->setText("");

    auto& proxy = me::model::proxy::PlantRankRewardProxy::getInstance();
    arrList_ = proxy.rewardArr();
    const std::shared_ptr<Box> boxes[] = {showBox1, showBox2, showBox3};
    // The first three reward rows belong to the pet boxes. A box is emptied before its row and pet
    // are looked up, so a missing one leaves it blank instead of showing an earlier picture.
    for (std::size_t i = 0; i < 3; ++i) {
        if (!boxes[i]) continue;
        boxes[i]->removeAllChild();
        if (i >= arrList_.size() || !arrList_[i]) continue;
        // In these rows the first "|"-part of scene is the pet's id.
        const auto pet =
            me::model::proxy::BuildProxy::getInstance().getDragonById(part(arrList_[i]->scene, 0));
        if (!pet) continue;
        auto picture =
            osvan::core::components::Component::create<osvan::core::components::Image>(pet->itemPicUrl());
        picture->setScale(0.8);
        boxes[i]->addChild(picture);
    }
    const std::shared_ptr<Label> lines[] = {txt1, txt2, txt3};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!lines[i]) continue;
        const std::size_t row = i + 3;
        if (row >= arrList_.size() || !arrList_[row]) {
            lines[i]->setText("");
            continue;
        }
        const auto& r = *arrList_[row];
        // Here rank holds both ends of the place band and the second part of scene the diamonds:
        // rank "4|10" with scene "0|50" reads "第4-10名奖励50钻石".
        lines[i]->setText("第" + part(r.rank, 0) + "-" + part(r.rank, 1) + "名奖励" + part(r.scene, 1) +
                          "钻石");
    }
    // Chosen once per filling; timeTick counts down to this contest's endTs and does not look for
    // another one.
    activeVo_ = proxy.runningAt(me::model::proxy::UserProxy::getInstance().user()->getNowServerTime());
}

void UIPlantRank::initData(const Value& reply) {
    // The lucky id may name a stone item or a farm plant, so both proxies are asked.
    const std::string lucky = me::model::proxy::UserProxy::getInstance().user()->fortunatePlant;
    // Both are looked up; the stone item's name wins.
    const auto stone = me::model::proxy::StoneProxy::getInstance().getStoneById(lucky);
    const auto crop = me::model::proxy::BuildProxy::getInstance().getFarmPlantById(lucky);
    const std::string name = stone ? stone->name : (crop ? crop->name : std::string());
    // With no name found the line stays empty rather than showing the sentence with a gap in it.
    if (luckyTxt) luckyTxt->setText(name.empty() ? std::string() : "今日种植" + name + "收获仙灵果x2倍");

    // A reply without a rankArr array counts as an empty ranking.
    rankArr_ = reply["rankArr"].isArray() ? reply["rankArr"] : Value::array();
    if (rankList) {
        // The items are just the indexes 0, 1, 2 and so on, one for each row of rankArr_.
        platform::data::ValueArray rows;
        for (std::size_t i = 0; i < rankArr_.size(); ++i)
            rows.emplace_back(static_cast<double>(i));
        rankList->setArray(rows);
        rankList->refresh();
    }
    if (pointTxt) pointTxt->setText(reply["userScore"].toString());
    if (rankTxt) rankTxt->setText(reply["userOrder"].toString());
}

// An index outside the ranking blanks all three labels, since a reused cell would otherwise keep
// the text of its former row.
void UIPlantRank::renderRow(Box& cell, int index) {
    const bool inRange = index >= 0 && static_cast<std::size_t>(index) < rankArr_.size();
    const Value row = inRange ? rankArr_[static_cast<std::size_t>(index)] : Value();
    setLabel(cell, "rankTxt", inRange ? row["rank"].toString() : "");
    setLabel(cell, "nameTxt", inRange ? row["name"].toString() : "");
    setLabel(cell, "pointTxt", inRange ? row["score"].toString() : "");
}

void UIPlantRank::timeTick() {
    // Caption and visibility are set again at each tick, because the branch for no time left
    // changes both.
    if (timeLable) timeLable->setText("比赛截止日期:");
    if (timeTxt) timeTxt->setVisible(true);
    const double now = me::model::proxy::UserProxy::getInstance().user()->getNowServerTime();
    // Without a contest or a finite server time, left is 0. Rounding down also makes the last part
    // of a second count as nothing left: 0.9 becomes 0.
    const double left = activeVo_ && std::isfinite(now) ? std::floor(activeVo_->endTs - now) : 0;
    if (left <= 0) {
        if (timeLable) timeLable->setText("比赛尚未开始");
        if (timeTxt) timeTxt->setVisible(false);
        return;
    }
    if (!timeTxt) return;
    // More than one day is shown in days: 200000 seconds are about 2.31 days and read "剩余:2天".
    // Exactly 86400 seconds give 1, which is not above 1, and go to the finer text below.
    if (left / 86400 > 1)
        timeTxt->setText("剩余:" + std::to_string(platform::data::Value(left / 86400).toInt()) + "天");
    else
        timeTxt->setText("剩余:" + fw::utils::Sutil::turnTimeToChinaStr(left));
}

void UIPlantRank::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPlantRank::onTap);
    App::timer().doLoop(1000, this, &UIPlantRank::timeTick);
}

void UIPlantRank::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPlantRank::onTap);
    // Must name the same object and method as doLoop, or the ticks would go on after the panel
    // closes.
    App::timer().clearTimer(this, &UIPlantRank::timeTick);
}

void UIPlantRank::onTap(MouseEvent& e) {
    if (PopupTap::on(*this, e, "closeBtn")) {
        // Dropping the contest makes a later tick take the branch for no time left. The panel
        // doesn't hide itself here; it passes the close event to its callback.
        activeVo_.reset();
        runCallbackWith(me::events::farm::EventPlantRank::close_btn, Value::array());
    } else if (PopupTap::on(*this, e, "lastBtn")) {
        UIZhongzhiWangAlert::show();
    } else if (PopupTap::on(*this, e, "historyBtn")) {
        UIZhongzhiLijieAlert::show();
    } else if (PopupTap::on(*this, e, "tipBtn")) {
        UIZhongzhiHelpAlert::show();
    }
}

}  // namespace me::view::panel::plantRank
