/*
 * Wraps one operate view, picked by a numeric type, and passes a tap on it to the owner's callback
 * together with that type. The constructor builds the view and has initCard set its warning mark
 * from UserProxy, so the mark shows the state at that moment. show puts the view into a container
 * and starts listening; hide undoes both. A type without a view gives a card that exists but shows
 * nothing, which is why the methods check cardView_.
 */
#include "me/view/panel/userface/UIPlayerOpeCard.h"

#include <utility>

#include "App.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/ui/inheritedBtnUI.h"
#include "me/view/ui/operateView/cangkuUI.h"
#include "me/view/ui/operateView/chengjiuUI.h"
#include "me/view/ui/operateView/gonghuiUI.h"
#include "me/view/ui/operateView/huodongBtnUI.h"
#include "me/view/ui/operateView/jianzaoshangdianUI.h"
#include "me/view/ui/operateView/jiaohuUI.h"
#include "me/view/ui/operateView/jiayuanUI.h"
#include "me/view/ui/operateView/paimaiUI.h"
#include "me/view/ui/operateView/qianghuaUI.h"
#include "me/view/ui/operateView/renwuUI.h"
#include "me/view/ui/operateView/shangdianUI.h"
#include "me/view/ui/operateView/tujianUI.h"
#include "me/view/ui/operateView/youjianUI.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::userface {

namespace ov = me::view::ui::operateView;
using me::model::proxy::UserProxy;
using osvan::core::components::Component;
using osvan::core::components::View;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {

// Each instance is a plain function returning the common base pointer, so views of different
// classes fit one table of function pointers.
template <class T>
std::shared_ptr<View> make() {
    return Component::create<T>();
}

// A claimed reward leaves its level's entry empty.
bool waiting(const Value& reward) {
    // Nil, "", an empty array and an empty object count as claimed. Any other value, even the
    // number 0, counts as a waiting reward.
    if (reward.isNil()) return false;
    if (reward.isString()) return !reward.toString().empty();
    if (reward.isArray() || reward.isObject()) return reward.size() > 0;
    return true;
}

}  // namespace

// Unlike the getInstance of the faces, each call makes a new card, and the caller owns it.
std::shared_ptr<UIPlayerOpeCard> UIPlayerOpeCard::getInstance(std::int32_t type, Callback callback) {
    return std::shared_ptr<UIPlayerOpeCard>(new UIPlayerOpeCard(type, std::move(callback)));
}

UIPlayerOpeCard::UIPlayerOpeCard(std::int32_t type, Callback callback)
    : type_(type), callback_(std::move(callback)) {
    using Factory = std::shared_ptr<View> (*)();
    // The table holds functions and not views, so creating a card builds only the one view whose
    // type matches.
    static const std::pair<std::int32_t, Factory> kViews[] = {
        {1, make<ov::cangkuUI>},
        {2, make<ov::chengjiuUI>},
        {3, make<ov::tujianUI>},
        {4, make<ov::shangdianUI>},
        {5, make<ov::renwuUI>},
        {6, make<ov::youjianUI>},
        {7, make<ov::jiaohuUI>},
        {8, make<ov::qianghuaUI>},
        {9, make<ov::paimaiUI>},
        {10, make<ov::gonghuiUI>},
        {11, make<ov::jianzaoshangdianUI>},
        {12, make<ov::jiayuanUI>},
        {13, make<me::view::ui::inheritedBtnUI>},
        {14, make<ov::huodongBtnUI>},
    };
    for (const auto& [t, factory] : kViews)
        if (t == type_) {
            cardView_ = factory();
            // Scripts and the tutorial find a card by its kind.
            cardView_->setName("opeBarCard" + std::to_string(type_));
            break;
        }
    initCard();
}

// The listener is registered with a bare pointer to this card, and the view can outlive the card
// inside its container. It must therefore be removed here, as must the jobs held under this
// pointer. Taking the view out of the container is the work of hide.
UIPlayerOpeCard::~UIPlayerOpeCard() {
    if (cardView_) cardView_->removeEventListener(MouseEvent::CLICK, this, &UIPlayerOpeCard::onClick);
    App::clearJobsOf(this);
}

// Counts single levels, not achievements. The levels of one id may come as an object or as an
// array: {"a": {"1": [5], "2": []}, "b": ["x", ""]} gives 2, one from each id. An entry of another
// kind adds nothing, and a list that is no object gives 0.
std::int32_t UIPlayerOpeCard::unclaimedAchievementRewards() {
    const Value& list = UserProxy::getInstance().user()->privateNumList;
    if (!list.isObject()) return 0;
    std::int32_t count = 0;
    for (const auto& [id, levels] : list.asObject().members()) {
        if (levels.isObject()) {
            for (const auto& [level, reward] : levels.asObject().members())
                if (waiting(reward)) ++count;
        } else if (levels.isArray()) {
            for (const auto& reward : levels.asArray())
                if (waiting(reward)) ++count;
        }
    }
    return count;
}

void UIPlayerOpeCard::initCard() {
    if (!cardView_) return;
    auto& users = UserProxy::getInstance();
    switch (type_) {
        case 2: {
            auto v = std::dynamic_pointer_cast<ov::chengjiuUI>(cardView_);
            if (!v || !v->chengjiuBox) break;
            const std::int32_t count = unclaimedAchievementRewards();
            v->chengjiuBox->setVisible(count > 0);
            // At 0 the old number may stay in the label, since the box around it is hidden.
            if (count > 0 && v->chengjiuTXT) v->chengjiuTXT->setText(std::to_string(count));
            break;
        }
        case 5: {
            auto v = std::dynamic_pointer_cast<ov::renwuUI>(cardView_);
            // One mark stands for both kinds of goals, so a single unclaimed reward of either kind
            // shows it.
            if (v && v->taskWarnImg)
                v->taskWarnImg->setVisible(
                    users.mainGoals_FinishAndNoReward_NUM() + users.dailyGoals_FinishAndNoReward_NUM() > 0);
            break;
        }
        case 6: {
            auto v = std::dynamic_pointer_cast<ov::youjianUI>(cardView_);
            if (v && v->emailWarnImg) v->emailWarnImg->setVisible(!users.emailArr().empty());
            break;
        }
        default:
            break;
    }
}

void UIPlayerOpeCard::show(platform::display::DisplayObjectContainer* container) {
    // The flag is set before the check, so a card without a view or container also counts as shown
    // until hide.
    isShown_ = true;
    if (!cardView_ || !container) return;
    cardView_->addEventListener(MouseEvent::CLICK, this, &UIPlayerOpeCard::onClick);
    container->addChild(cardView_);
}

void UIPlayerOpeCard::hide() {
    if (cardView_) {
        cardView_->removeEventListener(MouseEvent::CLICK, this, &UIPlayerOpeCard::onClick);
        // The container lets go of the view, but cardView_ still holds it, so the same card can be
        // shown again later.
        if (cardView_->parent()) cardView_->parent()->removeChild(cardView_.get());
    }
    isShown_ = false;
}

void UIPlayerOpeCard::onClick(platform::events::Event&) {
    // The type tells the receiver which card was tapped, so one callback can serve several cards.
    // With an empty callback a tap does nothing.
    if (callback_) callback_(type_);
}

}  // namespace me::view::panel::userface
