/*
 * Scrolls by moving a clip rectangle over an inner box that holds the children. A new size, a
 * child that comes, goes or resizes, or a new bar schedules measure, which finds how far the
 * children reach and gives each bar its length, thumb and range. A bar's CHANGE comes back through
 * onBarChange, which shifts the rectangle. A bar is made when its skin is first set, so code using
 * vBar_ or hBar_ must allow for null.
 */
#include "osvan/core/components/Panel.h"

#include <algorithm>
#include <cmath>

#include "osvan/core/components/HScrollBar.h"
#include "osvan/core/components/VScrollBar.h"

namespace osvan::core::components {

using platform::data::Value;
using platform::display::DisplayObject;
using platform::events::Event;
using utils::PropKind;

Panel::Panel() = default;

Panel::~Panel() {
    // The children and bars are shared and may outlive the panel, so listeners bound to this
    // object come off them here. content_ is null if createChildren never ran.
    for (int i = 0; content_ && i < content_->numChildren(); ++i)
        if (auto c = content_->getChildAt(i))
            c->removeEventListener(Event::RESIZE, this, &Panel::onChildResize);
    for (auto* bar : {vBar_.get(), hBar_.get()})
        if (bar) bar->removeEventListener(Event::CHANGE, this, &Panel::onBarChange);
}

void Panel::createChildren() {
    Box::createChildren();
    auto content = Component::create<Box>();
    addChild(content);
    // Set after addChild: childHost still yields null there, so the box lands on the panel and not
    // inside itself.
    content_ = content;
    content_->addEventListener(Event::ADDED, this, &Panel::onContentAdded);
    content_->addEventListener(Event::REMOVED, this, &Panel::onContentRemoved);
    setSize(100, 100);
}

void Panel::onContentAdded(Event& e) {
    auto* child = dynamic_cast<DisplayObject*>(e.target());
    // Descendants further down can report here too, but measure looks at direct children of the
    // content box alone.
    if (!child || child->parent() != content_.get()) return;
    child->addEventListener(Event::RESIZE, this, &Panel::onChildResize);
    schedule();
}

void Panel::onContentRemoved(Event& e) {
    auto* child = dynamic_cast<DisplayObject*>(e.target());
    // Relies on the child still having its parent while REMOVED is sent. The measure is put off,
    // so it runs without the child.
    if (!child || child->parent() != content_.get()) return;
    // A child that has gone no longer makes the panel measure.
    child->removeEventListener(Event::RESIZE, this, &Panel::onChildResize);
    schedule();
}

void Panel::onChildResize(Event& e) {
    // Ignores a resize that came up from something inside the child.
    if (e.target() == e.currentTarget()) schedule();
}

std::shared_ptr<ScrollBar> Panel::makeBar(bool vertical) {
    std::shared_ptr<ScrollBar> bar;
    if (vertical)
        bar = Component::create<VScrollBar>();
    else
        bar = Component::create<HScrollBar>();
    // The bars stand beside the content box, on the panel itself.
    ownAdd_ = true;
    addChild(bar);
    // Reset at once, or children added later would land on the panel beside the content box.
    ownAdd_ = false;
    bar->addEventListener(Event::CHANGE, this, &Panel::onBarChange);
    // Needs the panel to be owned by a shared_ptr already. The bar keeps a weak pointer, so the
    // two don't hold each other alive.
    bar->setTarget(std::static_pointer_cast<DisplayObject>(shared_from_this()));
    // Both bars listen on the same panel; with this off, the wheel moves the vertical one alone.
    if (!vertical) bar->setMouseWheelEnable(false);
    schedule();
    return bar;
}

std::optional<std::string> Panel::vScrollBarSkin() const {
    return vBar_ ? vBar_->skin() : std::nullopt;
}

std::optional<std::string> Panel::hScrollBarSkin() const {
    return hBar_ ? hBar_->skin() : std::nullopt;
}

void Panel::setVScrollBarSkin(const std::string& skin) {
    if (!vBar_) vBar_ = makeBar(true);
    vBar_->setSkin(skin);
}

void Panel::setHScrollBarSkin(const std::string& skin) {
    if (!hBar_) hBar_ = makeBar(false);
    hBar_->setSkin(skin);
}

void Panel::setImgScalGetErr(bool v) {
    imgScalGetErr_ = v;
    schedule();
}

void Panel::setWidth(double v) {
    Box::setWidth(v);
    schedule();
}

void Panel::setHeight(double v) {
    Box::setHeight(v);
    schedule();
}

void Panel::measure() {
    double cw = 0, ch = 0;
    for (int i = 0; i < content_->numChildren(); ++i) {
        auto d = content_->getChildAt(i);
        double w = 0, h = 0;
        if (auto* c = dynamic_cast<Component*>(d.get())) {
            w = c->width();
            h = c->height();
        } else {
            w = d->width();
            h = d->height();
        }
        // A child at x 10, 50 wide with scaleX 2 reaches 110, or 60 when imgScalGetErr_ is set.
        // Heights are scaled in both cases.
        cw = std::max(cw, d->x() + (imgScalGetErr_ ? w : w * d->scaleX()));
        ch = std::max(ch, d->y() + h * d->scaleY());
    }
    const double vw = width(), vh = height();
    graphics().clear();
    // The invisible rectangle gives the panel a surface to hit where no child lies.
    graphics().beginFill(0xFFFF00, 0);
    graphics().drawRect(0, 0, vw, vh);
    graphics().endFill();
    content_->setWidth(vw);
    content_->setHeight(vh);
    content_->setScrollRect(platform::display::Rectangle(0, 0, vw, vh));
    if (vBar_) {
        vBar_->setX(vw - vBar_->width());
        vBar_->setY(0);
        // Leaves the corner free when both bars are needed: a panel 100 high with a horizontal bar
        // of 15 gives 85.
        vBar_->setHeight(vh - (hBar_ && cw > vw ? hBar_->height() : 0));
        vBar_->setScrollSize(std::max(vh * 0.033, 1.0));
        // Content 400 high in a panel of 100 gives a thumb of 0.25 and a range of 0 to 300.
        // Content that fits gives a maximum of 0 or less.
        vBar_->setThumbPercent(ch > 0 ? vh / ch : 1);
        vBar_->setScroll(0, ch - vh, vBar_->value());
    }
    if (hBar_) {
        hBar_->setX(0);
        hBar_->setY(vh - hBar_->height());
        hBar_->setWidth(vw - (vBar_ && ch > vh ? vBar_->width() : 0));
        hBar_->setScrollSize(std::max(vw * 0.033, 1.0));
        hBar_->setThumbPercent(cw > 0 ? vw / cw : 1);
        hBar_->setScroll(0, cw - vw, hBar_->value());
    }
}

void Panel::onBarChange(Event& e) {
    auto r = content_->scrollRect().value_or(platform::display::Rectangle(0, 0, width(), height()));
    // Replaces the axis of the bar that moved and keeps the other; rounding holds the content on
    // whole pixels.
    if (vBar_ && e.target() == vBar_.get()) r.y = std::round(vBar_->value());
    if (hBar_ && e.target() == hBar_.get()) r.x = std::round(hBar_->value());
    content_->setScrollRect(r);
}

void Panel::scrollTo(double x, double y) {
    // A waiting measure has to run first, or the values would be set against an outdated range.
    exeCallLater(&Panel::measure);
    if (vBar_) vBar_->setValue(y);
    if (hBar_) hBar_->setValue(x);
}

void Panel::refresh() {
    measure();
}

void Panel::commitMeasure() {
    exeCallLater(&Panel::measure);
}

void Panel::stopTween() {
    if (vBar_) vBar_->stopTween();
    if (hBar_) hBar_->stopTween();
}

const PropertyTable& Panel::properties() const {
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using P = Panel;
        p.add<P>("vScrollBarSkin", PropKind::Text,
                 [](P& c, const Value& v) { c.setVScrollBarSkin(v.asString()); });
        p.add<P>("hScrollBarSkin", PropKind::Text,
                 [](P& c, const Value& v) { c.setHScrollBarSkin(v.asString()); });
        p.add<P>("ImgScalGetErr", PropKind::Bool,
                 [](P& c, const Value& v) { c.setImgScalGetErr(v.asBool()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
