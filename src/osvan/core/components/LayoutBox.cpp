/*
 * Places component children one after another along an axis, in the order of the coordinate they
 * already have there. A new gap or alignment and an added, removed or resized child all lead to
 * refresh, which defers arrange; commitMeasure asks for it through exeCallLater. arrange writes
 * the places back and keeps the last one in lastPlace_, from which childAdded numbers newcomers so
 * that they sort behind.
 */
#include "osvan/core/components/LayoutBox.h"

#include <algorithm>

namespace osvan::core::components {

using platform::data::Value;
using platform::events::Event;
using utils::PropKind;

LayoutBox::~LayoutBox() {
    // The listeners were registered with a bare pointer to this box, and a child held elsewhere
    // can outlive it.
    for (int i = 0; i < numChildren(); ++i)
        if (auto c = getChildAt(i)) c->removeEventListener(Event::RESIZE, this, &LayoutBox::onChildResize);
}

void LayoutBox::constructed() {
    Box::constructed();
    addEventListener(Event::REMOVED, this, &LayoutBox::onChildRemoved);
}

void LayoutBox::setSpace(double v) {
    space_ = v;
    refresh();
}

void LayoutBox::setAlign(const std::string& v) {
    align_ = v;
    refresh();
}

void LayoutBox::refresh() {
    callLater(&LayoutBox::arrange);
}

void LayoutBox::commitMeasure() {
    exeCallLater(&LayoutBox::arrange);
}

void LayoutBox::childAdded(DisplayObject& child) {
    Box::childAdded(child);
    if (auto* c = dynamic_cast<Component*>(&child)) {
        // Only the arranged axis is numbered: the other coordinate is the child's own.
        if (horizontal() && c->x() == 0) c->setX(lastPlace_ += 1);
        // With the last child at 60, one added at 0 gets 61 and the next 62, so both sort last in
        // the order they came.
        if (!horizontal() && c->y() == 0) c->setY(lastPlace_ += 1);
        c->addEventListener(Event::RESIZE, this, &LayoutBox::onChildResize);
    }
    refresh();
}

void LayoutBox::onChildRemoved(Event& e) {
    auto* child = dynamic_cast<DisplayObject*>(e.target());
    // Only a direct child that still has this box as its parent counts.
    if (!child || child->parent() != this) return;
    child->removeEventListener(Event::RESIZE, this, &LayoutBox::onChildResize);
    refresh();
}

void LayoutBox::onChildResize(Event& e) {
    // A resize that reached the child from something inside it is ignored.
    if (e.target() == e.currentTarget()) refresh();
}

void LayoutBox::arrange() {
    std::vector<Component*> items;
    double largest = 0;
    for (int i = 0; i < numChildren(); ++i) {
        auto* c = dynamic_cast<Component*>(getChildAt(i).get());
        if (!c) continue;
        items.push_back(c);
        largest = std::max(largest, horizontal() ? c->displayHeight() : c->displayWidth());
    }
    const bool row = horizontal();
    // Equal places keep the child order. With a gap of 10, a row of widths 50 and 30 lands at 0
    // and 60.
    std::stable_sort(items.begin(), items.end(),
                     [row](Component* a, Component* b) { return row ? a->x() < b->x() : a->y() < b->y(); });
    double along = 0;
    for (auto* c : items) {
        const double size = row ? c->displayHeight() : c->displayWidth();
        if (row) {
            c->setX(along);
            c->setY(alignAcross(c->y(), size, largest));
            along += c->displayWidth() + space_;
        } else {
            c->setY(along);
            c->setX(alignAcross(c->x(), size, largest));
            along += c->displayHeight() + space_;
        }
        lastPlace_ = row ? c->x() : c->y();
    }
    // A layout box around this one hears it in onChildResize and arranges in turn.
    sendEvent(Event::RESIZE);
}

const PropertyTable& LayoutBox::properties() const {
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using L = LayoutBox;
        p.add<L>("space", PropKind::Real, [](L& c, const Value& v) { c.setSpace(v.asNumber()); });
        p.add<L>("align", PropKind::Text, [](L& c, const Value& v) { c.setAlign(v.asString()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
