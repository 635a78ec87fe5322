/*
 * Draws the three trees in two passes: defaults for every tree first, then the holders over them
 * if the contest is open and a state was given. A one-second loop then rewrites the time labels
 * until the end is reached. Taps leave the screen through runCallbackWith(), and a tree is passed
 * on only if the contest is open at that moment. The static helpers take the parameters and the
 * time as arguments, so other screens can apply the same hours and rates.
 */
#include "me/view/panel/shengshu/UIPanelHollyTreeMain.h"

#include <cmath>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/events/shengshu/EventHollyTreeMain.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/fight/SaintTreeModel.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/NumberClip.h"
#include "platform/data/Json.h"

namespace me::view::panel::shengshu {

using E = me::events::shengshu::EventHollyTreeMain;
using me::model::vo::GlobalParams;
using me::model::vo::fight::SaintTreeModel;
using me::view::panel::plantRank::PopupTap;
using osvan::core::components::Box;
using osvan::core::components::Label;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
constexpr std::int64_t kDay = 86400;

// Null when the box is missing, has no child of that name, or the child is of another type, so
// callers test the result before use.
template <class T>
std::shared_ptr<T> child(const std::shared_ptr<Box>& box, const char* name) {
    return box ? std::dynamic_pointer_cast<T>(box->getChildByName(name)) : nullptr;
}
}  // namespace

std::shared_ptr<UIPanelHollyTreeMain> UIPanelHollyTreeMain::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelHollyTreeMain>();
    return instance;
}

void UIPanelHollyTreeMain::initialize() {
    shengshuzhujiemianUI::initialize();
    skelvaneLoopClipNames = "effectClip1,effectClip2,effectClip3";
}

const UIPanelHollyTreeMain::Tree* UIPanelHollyTreeMain::treeOf(std::int32_t id) {
    for (const auto& t : kTrees)
        if (t.id == id) return &t;
    return nullptr;
}

// The rates come as JSON text keyed by tree type. Unreadable text, a value that is not an object
// and a missing type all give 0, so the caller needs no error handling.
std::int32_t UIPanelHollyTreeMain::rateOf(const GlobalParams& params, const std::string& type) {
    Value rates;
    try {
        rates = platform::data::Json::parse(params.SaintTree_ProducCash_Rate);
    } catch (const std::exception&) {
        return 0;
    }
    if (!rates.isObject() || !rates.has(type)) return 0;
    return static_cast<std::int32_t>(rates[type].toInt());
}

std::int64_t UIPanelHollyTreeMain::startOf(const GlobalParams& params, std::int64_t now) {
    // Shifts into UTC+8, rounds down to a whole day and shifts back. For now = 100000: 128800 /
    // 86400 is 1, so the day starts at 86400 - 28800 = 57600. With a start hour of 10 the result
    // is 93600.
    const std::int64_t day = (now + kZoneOffset) / kDay * kDay - kZoneOffset;
    return day + static_cast<std::int64_t>(params.SaintTree_StartHour) * 3600;
}

// Counted from the same midnight as the start, so an end hour of 24 means the next midnight, and
// the end hour must be greater than the start hour for the contest to open.
std::int64_t UIPanelHollyTreeMain::endOf(const GlobalParams& params, std::int64_t now) {
    const std::int64_t day = (now + kZoneOffset) / kDay * kDay - kZoneOffset;
    return day + static_cast<std::int64_t>(params.SaintTree_EndHour) * 3600;
}

// The start second belongs to the contest and the end second does not: with hours 10 to 22 it is
// closed at 22:00:00 sharp.
bool UIPanelHollyTreeMain::isOpen(const GlobalParams& params, std::int64_t now) {
    return params.ISOpenSaintTree() && now >= startOf(params, now) && now < endOf(params, now);
}

std::string UIPanelHollyTreeMain::hoursText(const GlobalParams& params) {
    return "每天" + std::to_string(params.SaintTree_StartHour) + ":00至" +
           std::to_string(params.SaintTree_EndHour) + ":00";
}

std::string UIPanelHollyTreeMain::closedWarning(const GlobalParams& params) {
    return "亲～活动时间是每天" + std::to_string(params.SaintTree_StartHour) + ":00至" +
           std::to_string(params.SaintTree_EndHour) + ":00哦～";
}

// Gives 0 while there is no user; the device's clock is not used in its place.
std::int64_t UIPanelHollyTreeMain::serverNow() {
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    return user ? user->nowServerSeconds() : 0;
}

void UIPanelHollyTreeMain::setTimeTexts(const std::string& text) {
    for (const auto& box : {treeBox1, treeBox2, treeBox3})
        if (auto l = child<Label>(box, "remainTimeTXT")) l->setText(text);
}

void UIPanelHollyTreeMain::fillPanel(const Value& state) {
    const auto& params = me::model::proxy::GameProxy::getInstance().params();
    // Must stay in the order of kTrees, because the same index picks the box and the tree's type.
    const std::shared_ptr<Box> boxes[] = {treeBox1, treeBox2, treeBox3};
    for (std::size_t i = 0; i < kTrees.size(); ++i) {
        if (auto l = child<Label>(boxes[i], "playerNameTXT")) l->setText(kUnoccupied);
        if (auto l = child<Label>(boxes[i], "remainTimeTXT")) l->setText(hoursText(params));
        if (auto n = child<osvan::core::components::NumberClip>(boxes[i], "numclip"))
            n->setLabels(std::to_string(rateOf(params, kTrees[i].type)));
    }
    // Stopped before the early returns below, so that filling a closed or empty screen cannot
    // leave an older countdown running.
    App::timer().clearTimer(this, &UIPanelHollyTreeMain::tick);
    remaining_ = 0;
    const std::int64_t now = serverNow();
    // When closed, the defaults stay: no holder names, and the opening hours in place of a
    // countdown.
    if (!isOpen(params, now)) return;
    state_ = state;
    if (state.isNil()) return;
    // Open, so the start lies behind: the countdown runs to the end.
    remaining_ = endOf(params, now) - now;
    App::timer().doLoop(1000, this, &UIPanelHollyTreeMain::tick);
    for (std::size_t i = 0; i < kTrees.size(); ++i) {
        const auto tree = SaintTreeModel::of(state, kTrees[i].type);
        // A tree that the state does not describe keeps its unoccupied text.
        if (!tree) continue;
        const auto holder = tree->currentTreePlayer();
        if (auto l = child<Label>(boxes[i], "playerNameTXT"))
            l->setText(tree->hasHolder() ? holder->holderText() : std::string(kUnoccupied));
    }
}

void UIPanelHollyTreeMain::tick() {
    // Counts down locally without asking for the server's time again. From 3, the ticks show 2,
    // then 1, and the third shows the ended text and stops the loop.
    if (--remaining_ > 0) {
        setTimeTexts("剩余时间：" + fw::utils::Sutil::turnTimeToStr(static_cast<double>(remaining_)));
        return;
    }
    remaining_ = 0;
    setTimeTexts(kEnded);
    App::timer().clearTimer(this, &UIPanelHollyTreeMain::tick);
}

void UIPanelHollyTreeMain::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelHollyTreeMain::onTap);
}

void UIPanelHollyTreeMain::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelHollyTreeMain::onTap);
    // A hidden screen counts nothing down; the next fill starts again.
    App::timer().clearTimer(this, &UIPanelHollyTreeMain::tick);
}

void UIPanelHollyTreeMain::onTap(MouseEvent& e) {
    if (PopupTap::on(*this, e, "closeBtn")) return runCallbackWith(E::close_btn, Value::array());
    if (PopupTap::on(*this, e, "ruleBtn")) return runCallbackWith(E::rule_btn, Value::array());
    for (const auto& t : kTrees) {
        // The child's name in the layout carries the tree's id, so id 2 is looked up as
        // "treeBox2".
        const std::string name = "treeBox" + std::to_string(t.id);
        if (!PopupTap::on(*this, e, name)) continue;
        const auto& params = me::model::proxy::GameProxy::getInstance().params();
        // Tested on each tap and not remembered from the fill, since the contest may open or close
        // while the screen shows.
        if (isOpen(params, serverNow()))
            runCallbackWith(E::selectTree_btn, Value::array({static_cast<double>(t.id)}));
        else
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(closedWarning(params));
        return;
    }
}

}  // namespace me::view::panel::shengshu
