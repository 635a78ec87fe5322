/*
 * Turns the goal and mail state of UserProxy into two moving badges and a one-line hint.
 * refreshPanel is the entry: it starts or stops each badge and falls back to showTaskTips when no
 * finished goal waits. A held tween pointer doubles as the flag that its badge is running. The
 * rest positions noted in initComponent are what stop puts the badges back to, so they must be
 * read while no tween moves them.
 */
#include "me/view/panel/userface/UILeftUserface.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "me/events/userface/EventLeftUserFacePanel.h"
#include "me/model/proxy/GoalsProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GoalsVo.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/novice/UINovice.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Label.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/Tween.h"

namespace me::view::panel::userface {

using E = me::events::userface::EventLeftUserFacePanel;
using fw::utils::kvb::TweenUtil;
using me::model::proxy::GoalsProxy;
using me::model::proxy::UserProxy;
using me::view::panel::novice::UINovice;
using platform::data::Value;

namespace {

// The keys of a goal table, smallest number first; keys that are no numbers go last.
std::vector<std::string> byNumber(const Value& table, bool (*keep)(const Value&)) {
    // Sorting is by numeric value because text order would put "10" before "9". A table that is no
    // object gives an empty list, which callers read as no goals.
    std::vector<std::string> keys;
    if (!table.isObject()) return keys;
    for (const auto& [key, entry] : table.asObject().members())
        if (keep(entry)) keys.push_back(key);
    const auto number = [](const std::string& k) {
        char* end = nullptr;
        const double v = std::strtod(k.c_str(), &end);
        // The whole key must parse: "12" gives 12, while "12a" stops at the letter and gets 1e300,
        // so it sorts last. The test for an empty key is needed because strtod leaves end on the
        // terminator there too, and the key would otherwise count as 0 and come first.
        return end && *end == '\0' && !k.empty() ? v : 1e300;
    };
    // Keys of equal value, such as several that are no numbers, keep the table's own order.
    std::stable_sort(keys.begin(), keys.end(),
                     [&](const std::string& a, const std::string& b) { return number(a) < number(b); });
    return keys;
}

}  // namespace

const std::shared_ptr<UILeftUserface>& UILeftUserface::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UILeftUserface>();
    return instance;
}

UILeftUserface::~UILeftUserface() {
    if (taskTween_) taskTween_->kill();
    if (mailTween_) mailTween_->kill();
}

void UILeftUserface::start(const std::shared_ptr<osvan::core::components::Box>& badge,
                           TweenUtil::TweenPtr& tween) {
    if (!badge) return;
    badge->setVisible(true);
    // A tween already held is left alone, so repeated refreshes do not pile up tweens on one
    // badge.
    if (!tween) tween = TweenUtil::tweenPosition(badge, 0.5, 10);
}

// The tween is killed before x is reset, so that it cannot move the badge again afterwards.
// Without the reset a badge resting at 40 and stopped at 46 would take 46 as the start of its next
// run. Calling this with no tween running is harmless: it hides the badge and sets its rest
// position.
void UILeftUserface::stop(const std::shared_ptr<osvan::core::components::Box>& badge,
                          TweenUtil::TweenPtr& tween, double restX) {
    if (tween) tween->kill();
    tween = nullptr;
    if (!badge) return;
    badge->setVisible(false);
    badge->setX(restX);
}

void UILeftUserface::initComponent(const std::optional<std::string>& name) {
    LeftUserFaceUI::initComponent(name);
    if (taskTipsBox) taskTipsBox->setVisible(false);
    // While a tween runs, the badge's present x is some point of its movement and must not be
    // noted as the rest position. In that case the earlier noted value stays and the badge is
    // returned to it; only an idle badge is measured.
    if (taskTween_)
        stop(taskFinishImg, taskTween_, taskRestX_);
    else if (taskFinishImg)
        taskRestX_ = taskFinishImg->x();
    if (mailTween_)
        stop(newEmailImg, mailTween_, mailRestX_);
    else if (newEmailImg)
        mailRestX_ = newEmailImg->x();
}

// Both tween pointers are empty after this, so the badges come back only with the next
// refreshPanel.
void UILeftUserface::afterHide() {
    stop(taskFinishImg, taskTween_, taskRestX_);
    stop(newEmailImg, mailTween_, mailRestX_);
}

void UILeftUserface::refreshPanel() {
    // The hint is hidden first, and showTaskTips turns it on again only once it has a goal to
    // show.
    if (taskTipsBox) taskTipsBox->setVisible(false);
    auto& users = UserProxy::getInstance();
    if (users.dailyGoals_FinishAndNoReward_NUM() + users.mainGoals_FinishAndNoReward_NUM() > 0) {
        start(taskFinishImg, taskTween_);
    } else {
        stop(taskFinishImg, taskTween_, taskRestX_);
        showTaskTips();
    }
    if (!users.emailArr().empty())
        start(newEmailImg, mailTween_);
    else
        stop(newEmailImg, mailTween_, mailRestX_);
}

// Main goals come first, and the lowest number wins: with keys "12" and "7" the hint is for "7".
// Daily goals are looked at only when the main table has no keys. If GoalsProxy has no goal for
// the chosen key, no other key is tried and the hint stays hidden.
void UILeftUserface::showTaskTips() {
    const auto& user = *UserProxy::getInstance().user();
    auto& goals = GoalsProxy::getInstance();
    std::shared_ptr<const me::model::vo::GoalsVo> goal;
    const auto main = byNumber(user.goals, [](const Value&) { return true; });
    if (!main.empty()) {
        goal = goals.getGoalsById(main.front());
    } else {
        // A daily goal is still open when its entry is an object without a "rewarded" key,
        // whatever that key's value would be, and its tag is not the string "ok".
        const auto open = byNumber(user.goalsDaily, [](const Value& g) {
            return g.isObject() && !g.has("rewarded") &&
                   !(g["tag"].isString() && g["tag"].asString() == "ok");
        });
        if (!open.empty()) goal = goals.getGoalsDailyGoalById(open.front());
    }
    if (!goal || !taskTipsBox) return;
    taskTipsBox->setVisible(true);
    if (auto label = std::dynamic_pointer_cast<osvan::core::components::Label>(
            taskTipsBox->getChildByName("describeTXT")))
        label->setText(goal->subtitle);
}

void UILeftUserface::registListeners() {
    addEventListener(platform::events::MouseEvent::CLICK, this, &UILeftUserface::onClick);
}

void UILeftUserface::distroyListeners() {
    removeEventListener(platform::events::MouseEvent::CLICK, this, &UILeftUserface::onClick);
}

void UILeftUserface::onClick(platform::events::Event& e) {
    auto* node = dynamic_cast<platform::display::DisplayObject*>(e.target());
    // A control missing from the skin never matches. The branches below exclude each other, so one
    // tap sends at most one callback.
    const auto is = [&](const auto& control) { return control && control->contains(node); };
    if (is(taskBtn)) {
        // Only the tutorial's step that points at the goals button moves on by its tap.
        if (UINovice::num == UINovice::leadTask1) UINovice::continuePlay();
        runCallbackWith(E::taskBtn, Value::array());
    } else if (is(emailBtn)) {
        runCallbackWith(E::email_btn, Value::array());
    } else if (is(actBtn)) {
        runCallbackWith(E::activity_btn, Value::array());
    } else if (is(achieveBtn)) {
        runCallbackWith(E::achieve_Btn, Value::array());
    }
}

}  // namespace me::view::panel::userface
