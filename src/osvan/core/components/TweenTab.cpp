/*
 * Builds each tab as a ButtonBox holding an Image named "bg" and a Clip named "clip". Later steps
 * find the two parts by these names: a CHANGE event from the box switches the clip's frame, and
 * styleItem puts a new skin on the background.
 */
#include "osvan/core/components/TweenTab.h"

#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"

namespace osvan::core::components {

TweenTab::TweenTab(std::optional<std::string> labels, std::optional<std::string> skin)
    : TweenGroup(std::move(labels), std::move(skin)) {}

std::shared_ptr<Component> TweenTab::createItem(const std::optional<std::string>& skin,
                                                const std::string& label) {
    // The background only gives the tab its size; the bar is what shows.
    auto bg = Component::create<Image>(skin);
    bg->setName("bg");
    bg->setAlpha(0);
    auto clip = Component::create<Clip>(label, 2, 1);
    clip->setName("clip");
    clip->setCenterX(0);
    clip->setCenterY(0);
    auto box = Component::create<ButtonBox>();
    box->setIsScale(false);
    box->addChild(bg);
    box->addChild(clip);
    box->addEventListener(platform::events::Event::CHANGE, this, &TweenTab::onItemChange);
    return box;
}

// One handler serves all tabs; currentTarget is the box that the listener was added to.
void TweenTab::onItemChange(platform::events::Event& e) {
    auto* box = dynamic_cast<ButtonBox*>(e.currentTarget());
    if (!box) return;
    if (auto c = std::dynamic_pointer_cast<Clip>(box->getChildByName("clip")))
        c->setFrame(box->selected() ? 1 : 0);
}

void TweenTab::styleItem(Component& item) {
    auto* box = dynamic_cast<ButtonBox*>(&item);
    // Items that are not a ButtonBox, and a group without a skin, are left as they are.
    if (!box || !skin_) return;
    if (auto bg = std::dynamic_pointer_cast<Image>(box->getChildByName("bg"))) {
        bg->setSkin(skin_);
    } else {
        auto fresh = Component::create<Image>(skin_);
        fresh->setName("bg");
        // Index 0 keeps the background beneath the label.
        box->addChildAt(fresh, 0);
    }
}

}  // namespace osvan::core::components
