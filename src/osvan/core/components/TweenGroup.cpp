/*
 * Keeps an Image bar as child 0 and slides it along the group's axis to the selected item. Setting
 * a new index runs the pending item layout first, so that selectionMarked reads settled positions;
 * it then replaces any running tween, and the bar turns from wherever it has got to.
 */
#include "osvan/core/components/TweenGroup.h"

#include <cmath>

#include "App.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/TweenContainer.h"

namespace osvan::core::components {

TweenGroup::TweenGroup(std::optional<std::string> labels, std::optional<std::string> skin)
    : Group(std::move(labels), std::move(skin)) {}

TweenGroup::~TweenGroup() {
    // The completion callback captures this, so the tween must not outlive the group.
    if (tween_) tween_->kill();
}

void TweenGroup::createChildren() {
    bar_ = Component::create<Image>();
    addChildAt(bar_, 0);
}

void TweenGroup::removeItemsForLabels() {
    // The bar is spared, since createChildren makes it only once; the items are laid out later by
    // changeItems.
    removeAllChild(bar_.get());
    callLater(&Group::changeItems);
}

void TweenGroup::setSkin(const std::optional<std::string>& v) {
    if (v == skin_) return;
    bar_->setSkin(v);
    Group::setSkin(v);
}

void TweenGroup::setSelectedIndex(int index) {
    // The bar slides to where the item will finally stand.
    if (index != selectedIndex_) exeCallLater(&Group::changeItems);
    Group::setSelectedIndex(index);
}

void TweenGroup::selectionMarked() {
    auto item = std::dynamic_pointer_cast<Component>(selection());
    // Without a selection the bar stays where it is.
    if (!item || !parent()) return;
    const bool horizontal = direction_ == HORIZENTAL;
    // Cuts off the fraction so the bar stops on a whole pixel: 37.8 becomes 37.
    const double to = std::trunc(horizontal ? item->x() : item->y());
    if (tween_) tween_->kill();
    tween_ = App::tween().to(bar_, appearEffectTime,
                             {{{horizontal ? "x" : "y", to}}, appearEaseFunc_, [this] { tween_.reset(); }});
}

void TweenGroup::setAppearEaseFunc(const std::string& name) {
    appearEaseFunc_ = TweenContainer::easeIndex(name);
}

const PropertyTable& TweenGroup::properties() const {
    static const PropertyTable t = [this] {
        PropertyTable p(&Group::properties());
        p.add<TweenGroup>(
            "appearEaseFunc", utils::PropKind::Text,
            [](TweenGroup& c, const platform::data::Value& v) { c.setAppearEaseFunc(v.asString()); });
        p.add<TweenGroup>(
            "appearEffectTime", utils::PropKind::Real,
            [](TweenGroup& c, const platform::data::Value& v) { c.appearEffectTime = v.asNumber(); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
