/*
 * Makes a whole box of children behave as one button that swells while pressed. The children live
 * in an inner content box, and only that inner box is scaled and moved, so the outer box keeps its
 * own position and scale. A press stores this box in a slot shared by all of its kind; release and
 * roll events shrink or regrow the content only for the box in that slot.
 */
#include "osvan/core/components/ButtonBox.h"

#include <cmath>
#include <cstdint>

namespace osvan::core::components {

using platform::events::MouseEvent;

namespace {
ButtonBox*& pressed() {
    static ButtonBox* box = nullptr;
    return box;
}
}  // namespace

ButtonBox* ButtonBox::pressedBox() {
    return pressed();
}

ButtonBox::ButtonBox() {
    for (const char* type : {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_DOWN,
                             MouseEvent::MOUSE_UP, MouseEvent::CLICK})
        addEventListener(type, this, &ButtonBox::onMouse);
}

void ButtonBox::createChildren() {
    // One mouse target as a whole: a click reports the box itself.
    setMouseChildren(false);
    // Added before it becomes the host, so that it is the box's own child.
    auto content = Component::create<Box>();
    addChildAt(content, 0);
    content_ = std::move(content);
}

const PropertyTable& ButtonBox::properties() const {
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        p.add<ButtonBox>("isScale", utils::PropKind::Bool,
                         [](ButtonBox& c, const platform::data::Value& v) { c.setIsScale(v.asBool()); });
        p.add<ButtonBox>("selected", utils::PropKind::Bool,
                         [](ButtonBox& c, const platform::data::Value& v) { c.setSelected(v.asBool()); });
        return p;
    }();
    return t;
}

double ButtonBox::width() {
    // An explicit or already measured size wins, as does the time before the content box exists.
    // Otherwise pending placement is settled first, because the content's size depends on where
    // its children stand.
    if (!content_ || !std::isnan(explicitWidth()) || contentWidth() != 0) return Box::width();
    settlePlacement();
    return content_->width();
}

double ButtonBox::height() {
    if (!content_ || !std::isnan(explicitHeight()) || contentHeight() != 0) return Box::height();
    settlePlacement();
    return content_->height();
}

void ButtonBox::setSelected(bool v) {
    if (v == selected_) return;
    selected_ = v;
    sendEvent(platform::events::Event::CHANGE);
    sendEvent(platform::events::Event::SELECT);
}

void ButtonBox::onMouse(MouseEvent& e) {
    // A selected box ignores clicks as well, and no click ever deselects it; that takes
    // setSelected(false).
    if (selected_ || disabled()) return;
    const std::string& type = e.type();
    if (type == MouseEvent::CLICK) {
        if (clickHandler_) clickHandler_->execute();
        return;
    }
    if (type == MouseEvent::MOUSE_DOWN) {
        pressed() = this;
        grow();
    } else if (type == MouseEvent::ROLL_OVER) {
        if (e.buttonDown && pressed() == this) grow();
    } else if (type == MouseEvent::MOUSE_UP) {
        if (pressed() == this) {
            // The slot is emptied before shrinking, so a later release without a new press does
            // nothing.
            pressed() = nullptr;
            shrink();
        }
    } else if (type == MouseEvent::ROLL_OUT) {
        if (e.buttonDown && pressed() == this) shrink();
    }
}

// Sets the scale outright instead of multiplying it, so repeated calls do not compound. Content 45
// wide at scale 1 becomes 49.5, rounded up to 50; dx is 5, the shift drops the half, and x moves 2
// left of home.
void ButtonBox::grow() {
    if (!isScale_) return;
    // Recorded once, before the first shift, so that a later grow never takes a shifted position
    // for the resting one.
    if (!home_) home_ = platform::display::Point{content_->x(), content_->y()};
    const double w1 = content_->width() * content_->scaleX();
    const double h1 = content_->height() * content_->scaleY();
    content_->setScaleX(pressScale_);
    content_->setScaleY(pressScale_);
    const double w2 = std::ceil(content_->width() * content_->scaleX());
    const double h2 = std::ceil(content_->height() * content_->scaleY());
    auto dx = static_cast<std::int64_t>(content_->scaleX() < 0 ? -(w2 - w1) : (w2 - w1));
    auto dy = static_cast<std::int64_t>(content_->scaleY() < 0 ? -(h2 - h1) : (h2 - h1));
    content_->setX(home_->x - static_cast<double>(dx >> 1));
    content_->setY(home_->y - static_cast<double>(dy >> 1));
}

void ButtonBox::shrink() {
    if (!isScale_) return;
    content_->setScaleX(1);
    content_->setScaleY(1);
    // Empty when nothing has grown yet; the content then stays where it is.
    if (home_) {
        content_->setX(home_->x);
        content_->setY(home_->y);
    }
}

}  // namespace osvan::core::components
