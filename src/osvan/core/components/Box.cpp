/*
 * Places, moves and removes a box's children and spreads a data object over them by name. The add
 * methods set the position first, so the element is already in place when it joins the box. A null
 * element is ignored by the methods that take a single one.
 */
#include "osvan/core/components/Box.h"

#include <algorithm>

namespace osvan::core::components {

void Box::preinitialize() {
    setMouseChildren(true);
}

void Box::addElement(Ptr element, double x, double y) {
    if (!element) return;
    element->setX(x);
    element->setY(y);
    addChild(std::move(element));
}

void Box::addElementAt(Ptr element, int index, double x, double y) {
    if (!element) return;
    element->setX(x);
    element->setY(y);
    addChildAt(std::move(element), index);
}

void Box::addElements(const std::vector<Ptr>& elements) {
    for (const auto& e : elements)
        addChild(e);
}

void Box::removeElement(const Ptr& element) {
    if (element && element->parent() == this) removeChild(element.get());
}

void Box::removeAllChild(const DisplayObject* except) {
    // Counts down because a removal shifts the later children; going up would skip the one that
    // slides into the freed slot.
    for (int i = numChildren() - 1; i >= 0; --i) {
        auto c = getChildAt(i);
        if (c.get() != except) removeChildAt(i);
    }
}

void Box::insertAbove(Ptr element, const DisplayObject* compare) {
    if (!element) return;
    // Taken out first so that the index is read from the list without it. With children a, b, c,
    // moving a above c leaves b, c; c is at 1, so a goes in at 2.
    if (element->parent() == this) removeChild(element.get());
    const int at = getChildIndex(compare);
    const int index = at < 0 ? numChildren() : std::min(at + 1, numChildren());
    addChildAt(std::move(element), index);
}

void Box::insertBelow(Ptr element, const DisplayObject* compare) {
    if (!element) return;
    if (element->parent() == this) removeChild(element.get());
    addChildAt(std::move(element), std::max(getChildIndex(compare), 0));
}

// A value that is not an object is only stored and reaches no child.
void Box::setDataSource(const platform::data::Value& v) {
    storeDataSource(v);
    if (!v.isObject()) return;
    for (const auto& [key, value] : v.asObject().members()) {
        auto child = getChildByName(key);
        if (auto* c = dynamic_cast<Component*>(child.get())) {
            c->setDataSource(value);
        } else {
            setProperty(key, value);
        }
    }
}

void Box::storeDataSource(const platform::data::Value& v) {
    // Only the stored value of Component's setter; its key assignment is not run.
    Component::setDataSourceValue(v);
}

}  // namespace osvan::core::components
