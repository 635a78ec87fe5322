/*
 * Draws the achievement list and sends the player's reward claims to the panel's callback.
 * fillPanel copies and sorts the achievements into _cjArr and gives the list bare indices, which
 * listRender and onListMouse use to find their row again. claimable decides whether a row offers a
 * reward or shows progress. The running pulses are kept in pulses_ by reward box, so that a redraw
 * or hiding the panel can stop them.
 */
#include "me/view/panel/chengjiu/UIPanelGameAchieve1.h"

#include <algorithm>

#include "URI.h"
#include "fw/utils/kvb/TweenUtil.h"
#include "me/events/active/EventGameAchievement.h"
#include "me/model/proxy/AchievementProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/MapItem.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/NumberClip.h"
#include "osvan/core/components/ProgressBar.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/tween/Tween.h"

namespace me::view::panel::chengjiu {

using me::model::proxy::AchievementProxy;
using me::model::proxy::UserProxy;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
template <class C>
std::shared_ptr<C> part(const Box& box, const char* name) {
    // Gives null both for a missing child and for one of another type, so callers test the result
    // before using it.
    return std::dynamic_pointer_cast<C>(box.getChildByName(name));
}

void setText(const Box& cell, const char* name, const std::string& text) {
    if (auto l = part<Label>(cell, name)) l->setText(text);
}

double achieveCount(std::int32_t id) {
    // A player with no record of the achievement counts as 0. The user itself must exist.
    const auto info = UserProxy::getInstance().user()->getPlayerAchieveInfo(id);
    return info ? info->num : 0;
}

// The lowest unclaimed level as {level, reward id}; level 0 when none.
std::pair<std::int32_t, std::string> claimable(std::int32_t id, double count) {
    const Value award = UserProxy::getInstance().user()->getAchievrAward(
        id, me::model::vo::ConfigText::toInt(platform::data::Value(count)));
    // An answer that is not an object, or is an empty one, means nothing can be claimed.
    if (!award.isObject() || award.asObject().keys().empty()) return {0, ""};
    // Keys are level numbers and values are reward ids, so {"3": "8001"} becomes level 3 with
    // reward "8001". Only the first key is read, so the choice of level rests on the order of the
    // keys.
    const std::string level = award.asObject().keys().front();
    return {std::atoi(level.c_str()), award[level].toString()};
}
}  // namespace

std::shared_ptr<UIPanelGameAchieve1> UIPanelGameAchieve1::getInstance() {
    static const auto instance = Component::create<UIPanelGameAchieve1>();
    return instance;
}

void UIPanelGameAchieve1::initialize() {
    chengjiujiemian1UI::initialize();
    if (!chengjiuList) return;
    chengjiuList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        // The index is checked against _cjArr because the list and the array are separate copies
        // of the row count.
        if (cell && index >= 0 && static_cast<std::size_t>(index) < _cjArr.size()) listRender(*cell, index);
    });
    chengjiuList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        if (e && e->type() == MouseEvent::CLICK) onListMouse(*e, Handler::arg<int>(a, 1));
    });
}

void UIPanelGameAchieve1::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelGameAchieve1::onTap);
}

void UIPanelGameAchieve1::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelGameAchieve1::onTap);
}

void UIPanelGameAchieve1::beforeHide() {
    chengjiujiemian1UI::beforeHide();
    // Pulses repeat on boxes nobody can see once the panel is hidden, so they end here; the next
    // fill starts them afresh.
    stopPulses();
}

void UIPanelGameAchieve1::stopPulses() {
    for (auto& [cell, tween] : pulses_)
        if (tween) tween->kill();
    pulses_.clear();
}

void UIPanelGameAchieve1::fillPanel() {
    _cjArr = AchievementProxy::getInstance().achievementArr();
    // Sorting has to come before the indices are handed out, since a row's index is its place in
    // _cjArr. Achievements with equal ids keep the proxy's order.
    std::stable_sort(_cjArr.begin(), _cjArr.end(),
                     [](const auto& a, const auto& b) { return a->id < b->id; });
    if (!chengjiuList) return;
    // Old pulses are stopped before the cells are given new rows; otherwise a box could go on
    // pulsing for a row that has nothing to claim.
    stopPulses();
    chengjiuList->stopTween();
    chengjiuList->setArray({});
    platform::data::ValueArray rows;
    // Three achievements give the rows 0, 1 and 2; the cells read everything else from _cjArr.
    for (std::size_t i = 0; i < _cjArr.size(); ++i)
        rows.emplace_back(static_cast<double>(i));
    chengjiuList->setArray(rows);
}

void UIPanelGameAchieve1::runCallBack(const std::string&) {
    fillPanel();
}

bool UIPanelGameAchieve1::checkCouldGetReward(std::int32_t id, double count) const {
    return claimable(id, count).first > 0;
}

std::string UIPanelGameAchieve1::rewardPicture(const me::model::vo::map::MapItem& item) {
    static const std::pair<const char*, const char*> kResources[] = {
        {"7", "gameitem/yuanbao1.png"},
        {"1", "gameitem/80031_bag_1.png"},
        {"3", "gameitem/80032_bag_2.png"},
        {"2", "gameitem/80033_bag_3.png"},
    };
    // Fixed resource ids are tried first, and only then does the item's type decide.
    for (const auto& [id, file] : kResources)
        if (item.id == id) return URI::picUrl() + file;
    if (const auto* pet = dynamic_cast<const me::model::vo::PetVo*>(&item))
        return pet->currStar > 0 ? pet->fullLengthPortraitPicUrl() : pet->eggPicUrl();
    if (const auto* stone = dynamic_cast<const me::model::vo::StoneVo*>(&item)) return stone->picUrl();
    return "";
}

void UIPanelGameAchieve1::listRender(Box& cell, int index) {
    const auto& row = *_cjArr[static_cast<std::size_t>(index)];
    if (auto effect = part<Component>(cell, "effectClip1")) effect->setVisible(true);
    const auto box = part<Box>(cell, "rewardBox");
    // Cells are drawn again for other rows, so a pulse left on this box is ended first. A missing
    // box finds nothing, as null is never stored as a key.
    if (auto it = pulses_.find(box.get()); it != pulses_.end()) {
        if (it->second) it->second->kill();
        pulses_.erase(it);
    }
    if (box) {
        // The box starts hidden, untappable and at scale 1, since a killed pulse can stop at any
        // size. Only a claimable reward with contents turns it on again below.
        box->setVisible(false);
        box->setMouseEnabled(false);
        box->setScaleX(1);
        box->setScaleY(1);
    }
    if (const auto badges = part<Box>(cell, "chengjiutuzhang")) {
        if (auto bg = part<Image>(*badges, "chengjiudise")) bg->setSkin(row.diSeUrl());
        if (auto icon = part<Image>(*badges, "chengjiutubiao")) {
            icon->setSkin(row.tuBiaoUrl());
            // Achievements 5 and 6 use a smaller icon. On a plate 100 wide, an icon 80 wide at 0.7
            // takes up 56 and so sits at x = 22.
            const double scale = row.id == 5 || row.id == 6 ? 0.7 : 1.0;
            icon->setScaleX(scale);
            icon->setScaleY(scale);
            // Kept centred on its plate at either size.
            icon->setX((badges->width() - icon->width() * scale) / 2);
            // The extra 6 lifts the icon a little above the vertical centre.
            icon->setY((badges->height() - icon->height() * scale) / 2 - 6);
        }
    }
    const double count = achieveCount(row.id);
    // Without a record for this achievement the award lookup is skipped and the row shows progress
    // only.
    const auto [level, rewardId] = UserProxy::getInstance().user()->getPlayerAchieveInfo(row.id)
                                       ? claimable(row.id, count)
                                       : std::pair<std::int32_t, std::string>{0, ""};
    double target = 0, shown = 0;
    std::string title, reward, badge;
    if (level > 0) {
        // Texts and badge are taken at the level's own threshold, not at the player's count, which
        // may already be well past it.
        const double t = row.thresholdOf(level);
        target = shown = t;
        badge = row.imgHuiZhang(t);
        title = row.achieveName(t, false);
        reward = row.getRewardPerLv(t, false);
        if (box) {
            const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(rewardId);
            const auto contents =
                item ? item->getItems() : std::vector<std::shared_ptr<me::model::vo::map::MapItem>>{};
            // A bundle may hold several items, but the box pictures only the last one. An unknown
            // or empty bundle, or a last item with no count, leaves the box hidden.
            const auto last = contents.empty() ? nullptr : contents.back();
            if (last && last->count > 0) {
                if (auto num = part<osvan::core::components::NumberClip>(*box, "cashNum"))
                    num->setLabels("+" + std::to_string(last->count));
                if (auto pic = part<Image>(*box, "cashName")) {
                    pic->setSkin(rewardPicture(*last));
                    pic->setWidth(40);
                    pic->setHeight(40);
                }
                box->setVisible(true);
                box->setMouseEnabled(true);
                // The tween is stored by its box so that the next draw of this cell, or
                // stopPulses, can end it.
                pulses_[box.get()] = fw::utils::kvb::TweenUtil::tweenScale(box, 0.8, 1.2);
            }
        }
    } else {
        // With nothing to claim, the target is the next threshold for the count, and the player's
        // real count is shown against it.
        target = row.getNextValue(count, true);
        shown = count;
        badge = row.imgHuiZhang(count);
        title = row.achieveName(count, true);
        reward = row.getRewardPerLv(count, true);
    }
    // The count is capped at the target: 130 against 100 shows as 100/100 with a full bar.
    if (shown >= target) shown = target;
    if (const auto badges = part<Box>(cell, "chengjiutuzhang"))
        if (auto b = part<Image>(*badges, "chengjiuhuizhang")) b->setSkin(badge);
    std::string condition = row.getAchievementMessage(target);
    std::string line = "奖励：" + reward;
    // Reaching the top level is not enough, because a visible reward box means something is still
    // to be claimed. This test therefore has to come after the box has been set up above.
    const bool done =
        row.levels() > 0 && row.getLvlByValue(count) == row.levels() && !(box && box->visible());
    if (done) {
        title = row.achieveName(count, false);
        condition = "您已经完成了当前成就的所有成就";
        line = "奖励已全部领取";
    }
    setText(cell, "chengjiuchenghao", title);
    setText(cell, "chengjiutiaojian", condition);
    setText(cell, "jinduNum",
            std::to_string(platform::data::Value(shown).toInt()) + "/" +
                std::to_string(platform::data::Value(target).toInt()));
    setText(cell, "chengjiujiangli", line);
    // Testing for 0 avoids dividing by a zero target; otherwise 30 of 50 gives 0.6.
    if (auto bar = part<osvan::core::components::ProgressBar>(cell, "chengjiujindu"))
        bar->setValue(shown == 0 || target == 0 ? 0 : shown / target);
}

void UIPanelGameAchieve1::onTap(MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "btnClose"))
        runCallbackWith(me::events::active::EventGameAchievement::close, Value::array());
}

void UIPanelGameAchieve1::onListMouse(MouseEvent& e, int index) {
    // The list reports clicks anywhere in a cell, so those outside the reward box are dropped
    // here.
    if (index < 0 || static_cast<std::size_t>(index) >= _cjArr.size() ||
        !me::view::panel::plantRank::PopupTap::on(*this, e, "rewardBox"))
        return;
    const auto& row = *_cjArr[static_cast<std::size_t>(index)];
    if (!chengjiuList) return;
    const auto cell = chengjiuList->getCell(index);
    const auto box = cell ? part<Box>(*cell, "rewardBox") : nullptr;
    // A box that is hidden or already tapped sends nothing.
    if (!box || !box->mouseEnabled() || !box->visible()) return;
    const double count = achieveCount(row.id);
    const auto level = claimable(row.id, count).first;
    // Switched off before the callback runs, so a second click cannot send the claim again. Doing
    // it afterwards could undo a redraw made during the callback.
    box->setMouseEnabled(false);
    // The callback receives the achievement id, "p", the level and the count; the level is an
    // empty text when nothing is claimable.
    runCallbackWith(me::events::active::EventGameAchievement::reward_btn,
                    Value::array({Value(std::to_string(row.id)), Value("p"),
                                  Value(level > 0 ? std::to_string(level) : std::string()), Value(count)}));
}

}  // namespace me::view::panel::chengjiu
