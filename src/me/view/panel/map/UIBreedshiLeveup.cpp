/*
 * Leads the player through a gain of several breeder levels, one popup step at a time. A server
 * reply updates the shared user record, and a changed level starts the steps from the level held
 * before. From then on curLeve_ holds the step on show, and a tap compares it with the user's
 * current level to either schedule the next step on the timer or hide the popup.
 */
#include "me/view/panel/map/UIBreedshiLeveup.h"

#include <cstdio>
#include <cstdlib>

#include "App.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::map {

using platform::data::Value;
using platform::events::MouseEvent;

namespace {
std::int32_t breederLevel() {
    return me::model::proxy::UserProxy::getInstance().user()->nurturingDivisionLevel;
}
}  // namespace

std::shared_ptr<UIBreedshiLeveup> UIBreedshiLeveup::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIBreedshiLeveup>();
    return instance;
}

// The record holds tenths of a percent as text: "25" becomes 2.5 and gives "2.5%", and "30" gives
// "3%" because %g drops trailing zeros.
std::string UIBreedshiLeveup::bonusText(std::int32_t level) {
    const auto info = me::model::proxy::DanMedicineProxy::getInstance().getPeiyuInfoByLeve(level);
    if (!info || info->plus.empty()) return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", std::atof(info->plus.c_str()) / 10);
    return std::string(buf) + "%";
}

void UIBreedshiLeveup::ShowPanl(std::int32_t oldLevel) {
    curLeve_ = oldLevel + 1;
    // This also covers a level that went down: from 5 to 3 the step would be 6, which is above 3,
    // so the popup hides.
    if (curLeve_ > breederLevel()) {
        hide();
        return;
    }
    if (titleImg) titleImg->setSkin("png.common2.bree_chenghu_" + std::to_string(curLeve_));
    if (curSeccesText) curSeccesText->setText(bonusText(curLeve_ - 1));
    if (nextSeccesText) nextSeccesText->setText(bonusText(curLeve_));
    if (bgBox) bgBox->setVisible(true);
    if (!isShown()) show(osvan::core::structure::UIPanelStruct::instance().get(), true);
}

void UIBreedshiLeveup::updateFromReply(const Value& reply) {
    auto& user = *me::model::proxy::UserProxy::getInstance().user();
    const std::int32_t before = user.nurturingDivisionLevel;
    if (reply.has("nurturingDivisionLevel"))
        user.nurturingDivisionLevel = static_cast<std::int32_t>(reply["nurturingDivisionLevel"].toInt());
    if (reply.has("nurturingDivisionExp")) user.nurturingDivisionExp = reply["nurturingDivisionExp"].toInt();
    // Capped before the comparison below, so a player at 8 who is sent 9 stays at 8 and gets no
    // popup.
    if (user.nurturingDivisionLevel > kMaxLevel) {
        user.nurturingDivisionLevel = kMaxLevel;
        user.nurturingDivisionExp = 0;
    }
    if (user.nurturingDivisionLevel != before) getInstance()->ShowPanl(before);
}

void UIBreedshiLeveup::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIBreedshiLeveup::onTap);
}

void UIBreedshiLeveup::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIBreedshiLeveup::onTap);
    // Drops a step still waiting on the timer, which would otherwise call ShowPanl after the
    // listeners are gone.
    App::timer().clearTimer(this, &UIBreedshiLeveup::nextStep);
}

void UIBreedshiLeveup::onTap(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.target());
    if (target && target->name() == "jiesuoList") return;
    if (curLeve_ < breederLevel()) {
        if (bgBox) bgBox->setVisible(false);
        App::timer().doOnce(kStepMs, this, &UIBreedshiLeveup::nextStep);
    } else {
        hide();
    }
}

void UIBreedshiLeveup::nextStep() {
    // The step just seen becomes the old level, so step 3 leads to step 4.
    ShowPanl(curLeve_);
}

}  // namespace me::view::panel::map
