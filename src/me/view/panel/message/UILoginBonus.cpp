/*
 * Draws the day cards from two arrays and raises a claim for a tapped day. flags_ keeps what fill
 * was given, while shown_ keeps what each card displays now; a claim changes shown_ alone, so a
 * tap needs both to say claimable. callBack then counts the answers down from the number of
 * claimable cards that fill found.
 */
#include "me/view/panel/message/UILoginBonus.h"

#include <string>

#include "App.h"
#include "me/events/message/EventLoginBonus.h"
#include "me/model/proxy/BuildProxy.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"

namespace me::view::panel::message {

using osvan::core::components::Box;
using osvan::core::components::Label;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

// Null when the content box is missing, or when it has no child of that name that is a Box.
std::shared_ptr<Box> card(Box* content, std::int32_t day) {
    if (!content) return nullptr;
    return std::dynamic_pointer_cast<Box>(content->getChildByName("item" + std::to_string(day)));
}

}  // namespace

std::shared_ptr<UILoginBonus> UILoginBonus::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UILoginBonus>();
    return instance;
}

// With the flags [false, true, true], day 1 is HadState, days 2 and 3 are CanState, and day 4 on
// is NoState.
UILoginBonus::State UILoginBonus::stateOf(std::int32_t day) const {
    if (day < 1 || !flags_.isArray() || static_cast<std::size_t>(day) > flags_.size()) return NoState;
    return flags_[static_cast<std::size_t>(day - 1)].toBoolean() ? CanState : HadState;
}

int UILoginBonus::cardFrame(std::int32_t day) const {
    if (day < 1 || day > Days) return 2;
    // Clip frames count from 0 and states from 1, so CanState is frame 0, HadState 1 and NoState
    // 2. shown_ has a spare slot 0, which lets the day serve as its index.
    return static_cast<int>(shown_[static_cast<std::size_t>(day)]) - 1;
}

void UILoginBonus::fill(const Value& bonus, const Value& flags) {
    // Anything but an array is treated as an empty one; empty flags put all cards in NoState.
    bonus_ = bonus.isArray() ? bonus : Value::array();
    flags_ = flags.isArray() ? flags : Value::array();
    const std::size_t n = std::min<std::size_t>(Days, bonus_.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = card(contentBox.get(), static_cast<std::int32_t>(i + 1));
        if (!c) continue;
        if (auto l = std::dynamic_pointer_cast<Label>(c->getChildByName("dayTXT")))
            l->setText("第" + std::to_string(i + 1) + "天");
        const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(bonus_[i].toString());
        if (auto l = std::dynamic_pointer_cast<Label>(c->getChildByName("nameTXT")))
            l->setText(item ? item->name : std::string());
        auto holder = std::dynamic_pointer_cast<Box>(c->getChildByName("imgMc"));
        if (!holder) continue;
        // The window is a singleton and can be filled again, so the old picture goes first or the
        // new one would lie on top of it.
        holder->removeAllChild();
        if (!item || item->itemImg.empty()) continue;
        auto picture =
            osvan::core::components::Component::create<osvan::core::components::Image>(item->picUrl());
        picture->setScale(0.9);
        holder->addChild(picture);
    }
    _NeedGetBounsNUM = 0;
    // Covers all seven days even when fewer bundles came, so states and marks from an earlier fill
    // are overwritten.
    for (std::int32_t day = 1; day <= Days; ++day) {
        const State s = stateOf(day);
        if (s == CanState) ++_NeedGetBounsNUM;
        showCard(day, s);
    }
}

void UILoginBonus::showCard(std::int32_t day, State state) {
    shown_[static_cast<std::size_t>(day)] = state;
    const auto c = card(contentBox.get(), day);
    if (!c) return;
    if (auto clip = std::dynamic_pointer_cast<osvan::core::components::Clip>(c->getChildByName("clipBg")))
        clip->setFrame(static_cast<int>(state) - 1);
    if (auto m = c->getChildByName("getFlag")) m->setVisible(state == CanState);
    if (auto m = c->getChildByName("flag")) m->setVisible(state == HadState);
}

void UILoginBonus::tapCard(std::int32_t day) {
    // A second tap on the same day stops at shown_, which the first tap set to HadState, although
    // the flag in flags_ is still true.
    if (day < 1 || day > Days || stateOf(day) != CanState ||
        shown_[static_cast<std::size_t>(day)] != CanState)
        return;
    showCard(day, HadState);
    runCallbackWith(me::events::message::EventLoginBonus::okClick, Value::array({Value(day)}));
}

void UILoginBonus::callBack() {
    // With two claimable cards the first answer leaves 1 and the second reaches 0 and raises the
    // close callback.
    if (--_NeedGetBounsNUM <= 0)
        runCallbackWith(me::events::message::EventLoginBonus::closeClick, Value::array());
}

void UILoginBonus::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UILoginBonus::onTap);
}

void UILoginBonus::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UILoginBonus::onTap);
}

void UILoginBonus::onTap(MouseEvent& e) {
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& name = d->name();
        if (name == "closeBtn") {
            runCallbackWith(me::events::message::EventLoginBonus::closeClick, Value::array());
            return;
        }
        // Accepts exactly "item1" to "item7"; the length check turns away names such as "item10",
        // and the last character gives the day.
        if (name.size() == 5 && name.rfind("item", 0) == 0 && name[4] >= '1' && name[4] <= '7') {
            tapCard(name[4] - '0');
            return;
        }
    }
}

}  // namespace me::view::panel::message
