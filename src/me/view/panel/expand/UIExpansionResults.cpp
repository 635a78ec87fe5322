/*
 * Shows how a battle ended and passes on the press of the return button. Filling turns the outcome
 * into a won flag and a reward list, and both decide which picture and items are visible. A press
 * reports to the panel's callback first and, after a victory, then tells the current map to move
 * its shadow.
 */
#include "me/view/panel/expand/UIExpansionResults.h"

#include "me/events/expand/EventExpansionResults.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/map/MapBase.h"

namespace me::view::panel::expand {

using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIExpansionResults> UIExpansionResults::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIExpansionResults>();
    return instance;
}

void UIExpansionResults::fillPanel(const Value& outcome) {
    // A text result ("1") counts as its number; junk or nothing is a defeat.
    won_ = outcome["result"].toInt() > 0;
    // Cleared for either outcome, so a defeat after a victory binds an empty list. A reward id
    // unknown to the catalog also leaves it empty, while the victory picture still shows.
    rewards_->clear();
    if (won_) {
        const auto item =
            me::model::proxy::BuildProxy::getInstance().getGameitemById(outcome["reward"].toString());
        if (item) *rewards_ = item->getItems();
    }
    if (pic_win) pic_win->setVisible(won_);
    if (pic_lose) pic_lose->setVisible(!won_);
    if (itemList) {
        itemList->setVisible(won_);
        ExpandRewardCell::bind(*itemList, rewards_);
    }
}

void UIExpansionResults::pressReturn() {
    // Decided before the callback runs, because the callback may hide or refill the panel and so
    // change what is tested here.
    const bool opening = won_ && pic_win && pic_win->visible();
    runCallbackWith(me::events::expand::EventExpansionResults::closeBtn, Value::array());
    if (!opening) return;
    const auto& scene = me::view::scene::SceneBase::getInstance();
    // Scene and map are looked up after the callback, so the call goes to whichever map is current
    // by then, or is skipped if there is none.
    if (scene && scene->curMap) scene->curMap->moveShadow();
}

void UIExpansionResults::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIExpansionResults::onTap);
}

void UIExpansionResults::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIExpansionResults::onTap);
}

void UIExpansionResults::onTap(MouseEvent& e) {
    // Climbs from the clicked object to the panel, so a click on a part inside the button counts
    // as the button.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "returnBtn") {
            pressReturn();
            return;
        }
}

}  // namespace me::view::panel::expand
