/*
 * Labels the hub's contest buttons and routes their taps. initPanel reads the server clock once
 * and hands that reading to periodLabel for the three contests whose periods come from proxies,
 * and to monthLabel for the building contest, which follows the calendar alone; setButton then
 * applies each result. A tap goes from onTap to press, which reports a callback and hides the hub.
 * The breeding tap first goes through tapBreeding, which keeps the building it found for whoever
 * handles the callback.
 */
#include "me/view/panel/active/UIHuodong.h"

#include <cmath>
#include <string>

#include "App.h"
#include "me/constant/SubCategoryIdConst.h"
#include "me/events/active/EventHuodong.h"
#include "me/model/proxy/DanwangProxy.h"
#include "me/model/proxy/PetRankRewardProxy.h"
#include "me/model/proxy/PlantRankRewardProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "me/view/scene/SceneBase.h"
#include "osvan/core/components/Label.h"
#include "platform/render/ControlMarks.h"
#include "platform/runtime/DeviceClock.h"

namespace me::view::panel::active {

using me::events::active::EventHuodong;
using me::model::vo::ConfigText;
using osvan::core::components::ButtonBox;
using osvan::core::components::Label;
using platform::data::Value;
using platform::events::MouseEvent;
using platform::runtime::DeviceClock;

namespace {
// The month is printed as toLocal gives it, counted from 1, which the December wrap in monthLabel
// also relies on.
std::string monthDay(double ts) {
    const auto t = DeviceClock::toLocal(Value(std::floor(ts)).toInt());
    return std::to_string(t.month) + "." + std::to_string(t.day);
}

// The breeding buildings: catalog ids 130400 to 130408, or any building of the breeding kind (the
// configuration's breeding grounds carry other ids).
bool isBreeding(const me::model::vo::map::GameMapItem& b) {
    // An item without a build record can't be classified, and both tests below read through that
    // pointer.
    if (!b.itemBuild()) return false;
    if (b.itemBuild()->subcategoryId == me::constant::SubCategoryIdConst::Breed) return true;
    const auto id = me::model::vo::ConfigText::toInt(Value(b.itemBuild()->id));
    return id >= 130400 && id <= 130408;
}
}  // namespace

std::shared_ptr<UIHuodong> UIHuodong::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIHuodong>();
    return instance;
}

std::string UIHuodong::periodDates(double startTs, double endTs) {
    return monthDay(startTs) + "-" + monthDay(endTs);
}

// Returns at the first match, so the list has to be in ascending start order; a later period
// placed ahead would hide the running one. With periods 100-200 and 300-400, a time of 150 gives
// the first as running, 250 passes over the ended first and gives the second as upcoming, and 450
// reaches the fallback text.
UIHuodong::PeriodLabel UIHuodong::periodLabel(const Periods& periods, double now) {
    for (const auto& p : periods) {
        if (!p) continue;
        if (now > p->startTs && now < p->endTs) return {"本期: " + periodDates(p->startTs, p->endTs), true};
        if (now < p->startTs) return {"下期: " + periodDates(p->startTs, p->endTs), false};
    }
    return {"敬请期待", false};
}

UIHuodong::PeriodLabel UIHuodong::monthLabel(double now) {
    const auto t = DeviceClock::toLocal(Value(std::floor(now)).toInt());
    // On the 1st, 00:30 is still settling and 01:00 already shows the new month as open.
    if (t.day == 1 && t.hours == 0) return {"活动结算中", false};
    // The end is the first day of the following month, so December reads "12.1-1.1".
    const int next = t.month == 12 ? 1 : t.month + 1;
    return {"本期: " + std::to_string(t.month) + ".1-" + std::to_string(next) + ".1", true};
}

// The same buttons are filled again at a later showing, so cover, mouse flags and mark are written
// for both the open and the closed state; setting them only when closed would leave a reopened
// contest locked.
void UIHuodong::setButton(ButtonBox* button, const PeriodLabel& label) {
    if (!button) return;
    if (auto l = std::dynamic_pointer_cast<Label>(button->getChildByName("levelText")))
        l->setText(label.text);
    if (auto cover = button->getChildByName("VsBox")) cover->setVisible(!label.enabled);
    button->setMouseEnabled(label.enabled);
    // The children are switched along with the button, so the label or cover inside a closed one
    // doesn't take the tap in its place.
    button->setMouseChildren(label.enabled);
    platform::render::ControlMarks::markInert(*button,
                                              label.enabled ? "" : "closed: its cover tells when it opens");
}

void UIHuodong::initPanel() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // Without a user the time is 0, and a listed period that starts later than that comes out as
    // upcoming, with its button closed.
    filledAt_ = user ? std::floor(user->getNowServerTime()) : 0;
    setButton(danwangBtn.get(),
              periodLabel(me::model::proxy::DanwangProxy::getInstance().activeArr(), filledAt_));
    setButton(zhongzhiBtn.get(),
              periodLabel(me::model::proxy::PlantRankRewardProxy::getInstance().activeArr(), filledAt_));
    setButton(peiyuBtn.get(),
              periodLabel(me::model::proxy::PetRankRewardProxy::getInstance().activeArr(), filledAt_));
    setButton(jianzhuBtn.get(), monthLabel(filledAt_));
}

void UIHuodong::tapBreeding() {
    // Cleared first, so a search that finds nothing doesn't leave the building of an earlier tap
    // behind.
    breedBuilding_.reset();
    if (const auto& scene = me::view::scene::SceneBase::getInstance()) {
        for (const auto& b : scene->buildingArr())
            if (b && isBreeding(*b)) {
                breedBuilding_ = b;
                break;
            }
    }
    // The building is stored before the callback runs, so a handler can already read it through
    // breedBuilding().
    if (breedBuilding_)
        runCallbackWith(EventHuodong::Peiyu_Btn, Value::array());
    else
        // Either answer only closes the question.
        alert::useAlert::UIQuerryMsgPopup::show(kNoBreedingText, [](const std::string&) {});
}

void UIHuodong::press(const std::string& control) {
    static const std::pair<const char*, const char*> kReports[] = {
        {"closeBtn", EventHuodong::Close_btn},
        {"danwangBtn", EventHuodong::Danwang_Btn},
        {"jianzhuBtn", EventHuodong::Jianzhu_Btn},
        {"zhongzhiBtn", EventHuodong::Zhongzhi_Btn},
    };
    // This name is absent from the table above, so the loop below adds no second report for it.
    if (control == "peiyuBtn") tapBreeding();
    for (const auto& [name, callback] : kReports)
        if (control == name) runCallbackWith(callback, Value::array());
    // A contest button hides the hub itself; its mediator stays for the next showing.
    if (isShown()) hide();
}

void UIHuodong::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIHuodong::onTap);
}

void UIHuodong::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIHuodong::onTap);
}

void UIHuodong::onTap(MouseEvent& e) {
    // Stops at the first control hit, so one tap leads to one press.
    for (const char* name : {"closeBtn", "danwangBtn", "jianzhuBtn", "zhongzhiBtn", "peiyuBtn"})
        if (me::view::panel::plantRank::PopupTap::on(*this, e, name)) return press(name);
}

}  // namespace me::view::panel::active
