/*
 * Plays the announcements of a reply one by one in a masked strip. updateMsg replaces queue_ and
 * calls showQueue, which turns the front entry into text through textOf, puts it into a new
 * holder_ and arms two timers. The first, slideOut, moves that holder away; the second, next,
 * drops the front entry and calls showQueue again, until the queue is empty and the strip is
 * hidden. Timers and slides work on the current holder_, so initShow and updateMsg call
 * cancelSteps before they drop it.
 */
#include "me/view/panel/message/UIPanelSystemMsg.h"

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/SysMessageProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Label.h"
#include "platform/display/Sprite.h"
#include "platform/render/ControlMarks.h"
#include "platform/tween/DisplayTween.h"

namespace me::view::panel::message {

using me::model::vo::ConfigText;
using osvan::core::components::Box;
using osvan::core::components::Label;
using platform::data::Value;

namespace {

std::string nameOf(const Value& msg) {
    return "<font color='#fff88a'>[" + fw::utils::Sutil::escapeHtml(msg["name"].toString()) + "]</font>";
}

// Inserts the text as it is, so callers escape whatever came from a message or the catalog first.
std::string highlight(const std::string& text) {
    return "<font color='#00FF33'>" + text + "</font>";
}

// A missing list, or one too short, gives an empty string instead of a read past the end.
std::string data(const Value& msg, std::size_t i) {
    const Value& d = msg["datas"];
    return d.isArray() && i < d.size() ? d[i].toString() : std::string();
}

auto& tweens() {
    return App::tween().tweens();
}

}  // namespace

// One set of hooks for the whole run. textOf tests each before calling it; an unset one only
// leaves its name out of the sentence.
UIPanelSystemMsg::Links& UIPanelSystemMsg::links() {
    static Links l;
    return l;
}

std::shared_ptr<UIPanelSystemMsg> UIPanelSystemMsg::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelSystemMsg>();
    return instance;
}

UIPanelSystemMsg::~UIPanelSystemMsg() {
    App::clearJobsOf(this);
}

std::string UIPanelSystemMsg::textOf(const Value& msg) {
    const auto& catalog = me::model::proxy::BuildProxy::getInstance();
    switch (ConfigText::toInt(msg["type"])) {
        case 1: {
            const auto item = catalog.getGameitemById(data(msg, 0));
            if (!item) return {};
            return "恭喜" + nameOf(msg) + "幸运抽中了" + highlight(fw::utils::Sutil::escapeHtml(item->name));
        }
        case 2:
            return "恭喜" + nameOf(msg) + "在争霸赛中获得" + highlight("第一名");
        case 4: {
            const std::int32_t verb = ConfigText::toInt(msg["datas"][0]);
            const std::int32_t town = ConfigText::toInt(msg["datas"][1]);
            std::string townName;
            // Town ids start at 1, so id 3 reads names[2]. An id outside 1 to 6, or beyond the end
            // of the list, leaves the name empty and the sentence still goes out.
            if (town >= 1 && town <= 6 && links().townNames) {
                const auto names = links().townNames();
                if (static_cast<std::size_t>(town) <= names.size())
                    townName = names[static_cast<std::size_t>(town - 1)];
            }
            return nameOf(msg) + "公会浴血奋战,成功" +
                   (verb == 1   ? "据守"
                    : verb == 2 ? "占领"
                                : "") +
                   highlight(fw::utils::Sutil::escapeHtml(townName));
        }
        case 5: {
            const auto pet = catalog.getDragonById(data(msg, 0));
            if (!pet) return {};
            return "恭喜" + nameOf(msg) + "培育出神兽" + highlight(fw::utils::Sutil::escapeHtml(pet->name));
        }
        case 6:
        case 7: {
            // Both types look up the same kind of key: 6 takes the first title of the pair, 7 the
            // second, each with its own suffix.
            const bool king = ConfigText::toInt(msg["type"]) == 6;
            std::string title;
            if (links().kingTitles) {
                const auto t = links().kingTitles(data(msg, 0));
                title = king ? t.first : t.second;
            }
            return "恭喜" + nameOf(msg) + "获得" +
                   highlight(fw::utils::Sutil::escapeHtml(title) + (king ? "称号" : "——超级神王第一名"));
        }
        case 8:
            return "恭喜" + nameOf(msg) + "在争霸赛中连胜" +
                   highlight(fw::utils::Sutil::escapeHtml(data(msg, 0)) + "场");
        case 9:
            return nameOf(msg) + highlight(fw::utils::Sutil::escapeHtml(data(msg, 0)));
        default:
            return {};
    }
}

void UIPanelSystemMsg::initShow() {
    // Touches pass through to the island below.
    setMouseEnabled(false);
    setMouseChildren(false);
    if (contentBox && showSprite) {
        // The old mask goes first, so repeated calls do not pile up masks in contentBox. The new
        // one is drawn from the place showSprite has at this moment; it does not follow a later
        // move.
        if (mask_) contentBox->removeChild(mask_.get());
        auto mask = std::make_shared<platform::display::Sprite>();
        mask->graphics().beginFill(0xFFFFFF);
        mask->graphics().drawRect(showSprite->x(), showSprite->y() - 3, 420, 30);
        contentBox->addChild(mask);
        showSprite->setMask(mask);
        mask_ = mask;
        platform::render::ControlMarks::markCut(*showSprite, "a notice slides in and out through its strip");
    }
    cancelSteps();
    if (showSprite) showSprite->removeAllChild();
    holder_.reset();
    if (msgBox) msgBox->setVisible(false);
}

// Must run while holder_ is still set, since its tweens are found by that pointer. Without this, a
// timer left from the old announcement would push out or skip the new one early.
void UIPanelSystemMsg::cancelSteps() {
    App::timer().clearTimer(this, &UIPanelSystemMsg::slideOut);
    App::timer().clearTimer(this, &UIPanelSystemMsg::next);
    if (holder_) tweens().killTweensOf(holder_.get());
}

// A reply whose sysMessage is not an array counts as an empty list: the running text is removed
// and the strip closes.
void UIPanelSystemMsg::updateMsg(const Value& reply) {
    cancelSteps();
    if (showSprite) showSprite->removeAllChild();
    holder_.reset();
    queue_.clear();
    const Value& list = reply["sysMessage"];
    if (list.isArray())
        for (const auto& m : list.asArray())
            queue_.push_back(m);
    showQueue();
}

void UIPanelSystemMsg::showQueue() {
    if (queue_.empty()) {
        closePanel();
        return;
    }
    // Asked again before each announcement, so when it turns false the text on screen still
    // finishes its run, and then the rest of the queue is discarded.
    if (!me::model::proxy::SysMessageProxy::getInstance().IsOpenPushSystemMsg()) {
        if (showSprite) showSprite->removeAllChild();
        holder_.reset();
        closePanel();
        queue_.clear();
        return;
    }
    showPanel();
    const std::string text = textOf(queue_.front());
    // An announcement with no text leaves the strip empty until the next reply.
    if (text.empty() || !showSprite) return;
    auto label = osvan::core::components::Component::create<Label>();
    label->setSize(16);
    label->setColor(0xFFFFFF);
    label->setIsHtml(true);
    label->setText(text);
    holder_ = osvan::core::components::Component::create<Box>();
    holder_->addChild(label);
    // Tweens count in seconds, timers in milliseconds. The text travels from 370 to 0 in 2 s,
    // rests for 1 s, leaves from 3 s to 4.5 s, and the next one starts at 5 s. Changing one of
    // these numbers means checking the others.
    holder_->setX(370);
    showSprite->addChild(holder_);
    platform::tween::TweenVars in;
    in.ease = &platform::tween::Ease::linear;
    platform::tween::DisplayTween::to(tweens(), holder_, 2.0, {{"x", 0.0}}, std::move(in));
    App::timer().doOnce(3000, this, &UIPanelSystemMsg::slideOut);
    App::timer().doOnce(5000, this, &UIPanelSystemMsg::next);
}

void UIPanelSystemMsg::slideOut() {
    if (!holder_) return;
    platform::tween::TweenVars out;
    out.ease = &platform::tween::Ease::linear;
    // The target is the text's own width left of the origin, so a text of any length leaves
    // completely. The time is fixed, so longer texts move faster.
    platform::tween::DisplayTween::to(tweens(), holder_, 1.5, {{"x", -holder_->width()}}, std::move(out));
}

void UIPanelSystemMsg::next() {
    if (holder_) tweens().killTweensOf(holder_.get());
    if (showSprite) showSprite->removeAllChild();
    holder_.reset();
    // An entry stays at the front while its text is on screen and is dropped only here, so queue()
    // includes the running announcement.
    if (!queue_.empty()) queue_.erase(queue_.begin());
    showQueue();
}

// Like closePanel, touches only the visibility of msgBox; the queue and the timers carry on.
void UIPanelSystemMsg::showPanel() {
    if (msgBox) msgBox->setVisible(true);
}

void UIPanelSystemMsg::closePanel() {
    if (msgBox) msgBox->setVisible(false);
}

}  // namespace me::view::panel::message
