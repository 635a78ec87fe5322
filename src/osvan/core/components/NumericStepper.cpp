/*
 * Combines a text input and two buttons into a number field that is typed into or stepped. New
 * values go through clampRound and then show, which stores the number and writes its text; a
 * change of the input is reported only while show is writing. Typed text is committed on Enter, on
 * loss of focus, or as part of a button press. The parts come from createChildren, which has to
 * run before constructed and the setters that use them. Size changes end in placeParts, which
 * arranges the parts by direction_.
 */
#include "osvan/core/components/NumericStepper.h"

#include <algorithm>
#include <cmath>

#include "osvan/core/components/Button.h"
#include "osvan/core/components/TextInput.h"
#include "osvan/core/utils/ValueConvert.h"
#include "platform/display/TextField.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"

namespace osvan::core::components {

using platform::data::Value;
using platform::events::Event;
using platform::events::FocusEvent;
using platform::events::KeyboardEvent;
using platform::events::MouseEvent;
using utils::PropKind;
using utils::ValueConvert;

NumericStepper::NumericStepper() = default;

NumericStepper::~NumericStepper() = default;

void NumericStepper::preinitialize() {
    Component::preinitialize();
    // Set after the base call so that this setting stands: the input and the buttons need mouse
    // events of their own.
    setMouseChildren(true);
}

void NumericStepper::createChildren() {
    input_ = Component::create<TextInput>();
    up_ = Component::create<Button>();
    down_ = Component::create<Button>();
    addChild(input_);
    addChild(up_);
    addChild(down_);
}

void NumericStepper::constructed() {
    // The pattern admits digits and the point, so a minus sign cannot be typed.
    input_->setRestrict(std::string("0-9\\."));
    input_->setColor(0);
    // Written before the CHANGE listener is attached, so the starting text is not reported.
    input_->setText("1");
    input_->setWidth(3 * input_->size());
    input_->addEventListener(Event::CHANGE, this, &NumericStepper::onInputChange);
    input_->addEventListener(KeyboardEvent::KEY_DOWN, this, &NumericStepper::onKey);
    input_->addEventListener(FocusEvent::FOCUS_OUT, this, &NumericStepper::onFocusOut);
    for (auto* b : {up_.get(), down_.get()}) {
        b->addEventListener(MouseEvent::MOUSE_DOWN, this, &NumericStepper::onButtonDown);
        b->setButtonMode(true);
    }
}

double NumericStepper::clampRound(double v) const {
    if (std::isnan(v)) v = 0;
    // std::clamp needs a lower bound no greater than the upper one; if max_ is below min_, the
    // result is min_. A NaN has become 0 above and is clamped like any other number.
    v = std::clamp(v, min_, std::max(min_, max_));
    const double scale = std::pow(10.0, fixedNum_);
    // With fixedNum_ 2, 1.237 becomes 123.7, then 124, then 1.24.
    return ValueConvert::roundHalfUp(v * scale) / scale;
}

double NumericStepper::typed() const {
    return ValueConvert::parseNumber(input_->text());
}

double NumericStepper::value() const {
    // Reads the text and not value_, so typing that is not yet committed already counts, limited
    // and rounded.
    return clampRound(typed());
}

void NumericStepper::show(double v) {
    // Both fields are set before setText because onInputChange reads them: showing_ tells a
    // written value from typing, and value_ is what the handler receives.
    value_ = v;
    showing_ = true;
    input_->setText(ValueConvert::toText(Value(v)));
    showing_ = false;
}

void NumericStepper::setValue(double v) {
    show(clampRound(v));
}

void NumericStepper::commit() {
    // Puts the corrected number back into the field: with max_ 99, a typed 150 turns into 99.
    show(clampRound(typed()));
}

void NumericStepper::onInputChange(Event&) {
    if (!showing_) return;  // typing is committed later
    if (changeHandler) changeHandler->executeWith(handlers::HandlerArgs{value_});
    sendEvent(Event::CHANGE);
}

void NumericStepper::onKey(KeyboardEvent& e) {
    if (e.keyCode == platform::events::Keyboard::ENTER) commit();
}

void NumericStepper::onFocusOut(FocusEvent&) {
    commit();
}

// One press, one step: a held button does not repeat.
void NumericStepper::onButtonDown(MouseEvent& e) {
    // currentTarget is the button that holds the listener, even if the press hit something inside
    // it.
    const int dir = e.currentTarget() == up_.get() ? 1 : -1;
    // The text is limited before the step and the sum again after it. With max_ 99, step_ 1 and a
    // typed 150, the down button gives 98; stepping from the raw 150 would only reach 99.
    setValue(clampRound(typed()) + dir * step_);
}

void NumericStepper::setDirection(const std::string& v) {
    if (v == direction_) return;
    direction_ = v;
    if (skin_) {
        // The skin names depend on separate(), so a new direction needs other skins as well as
        // another button height.
        skinButtons();
        const double h = separate() ? height() : height() / 2;
        up_->setHeight(h);
        down_->setHeight(h);
    } else {
        drawDefault();
    }
    // The input's width and the places of the parts are still those of the old direction until
    // changeSize runs.
    callLater(&Component::changeSize);
}

void NumericStepper::skinButtons() {
    const std::string& s = *skin_;
    up_->setSkin(s + (separate() ? "$right" : "$up"));
    down_->setSkin(s + (separate() ? "$left" : "$down"));
}

void NumericStepper::setSkin(const std::optional<std::string>& v) {
    if (!v || v->empty()) {
        // An empty skin selects the drawn look only while no skin was ever set; afterwards the
        // call is ignored.
        if (skin_) return;
        setSize(40, 20);
        drawDefault();
        callLater(&Component::changeSize);
        return;
    }
    if (v == skin_) return;
    skin_ = v;
    // The drawn look lives in the graphics of the three parts and would stay there beside the
    // skins.
    input_->graphics().clear();
    up_->graphics().clear();
    down_->graphics().clear();
    input_->setSkin(*v);
    skinButtons();
    // Measured after the skins are applied, as they can change the sizes. An input of 60 and
    // buttons of 20 make a width of 100 side by side, or 80 when stacked.
    if (separate()) {
        setSize(input_->width() + up_->width() + down_->width(), up_->height());
    } else {
        setSize(input_->width() + up_->width(), up_->height() + down_->height());
    }
    callLater(&Component::changeSize);
}

void NumericStepper::changeSize() {
    Component::changeSize();
    // Has to precede the reading of the button width, which drawDefault sets to 15.
    if (!skin_) drawDefault();
    const double W = width(), H = height();
    const double bw = up_->width();
    // Side by side, two buttons take room from the input; stacked, one does. A width of 100 with
    // buttons of 15 leaves 70 or 85, and a very narrow control leaves 0.
    input_->setWidth(std::max(0.0, W - (separate() ? 2 * bw : bw)));
    input_->setHeight(H);
    const double bh = separate() ? H : H / 2;
    up_->setHeight(bh);
    down_->setHeight(bh);
    const auto m = input_->margins();
    // The second entry follows the height and the font size: a height of 20 and a size of 12 give
    // 10 - 12 + 2 = 0. The last two entries are kept.
    input_->setMargin("1," + std::to_string(int(std::floor(H / 2 - input_->size() + 2))) + "," +
                      std::to_string(m[2]) + "," + std::to_string(m[3]));
    placeParts();
}

void NumericStepper::placeParts() {
    if (direction_ == RIGHT) {
        input_->setPosition(0, 0);
        up_->setPosition(input_->width(), 0);
        down_->setPosition(input_->width(), up_->height());
    } else if (direction_ == LEFT) {
        up_->setPosition(0, 0);
        down_->setPosition(0, up_->height());
        input_->setPosition(width() - input_->width(), 0);
    } else {
        // Any direction other than RIGHT and LEFT ends here, with down, input and up in one row;
        // only this layout uses spaceX_.
        down_->setPosition(0, 0);
        input_->setAlign("center");
        // From the place given, not the one read back: a label stands 1.5 to the right of it.
        const double inputX = down_->width() + spaceX_;
        input_->setPosition(inputX, 0);
        // With a down button of 15, a space of 5 and an input of 70, the input stands at 20 and
        // the up button at 95.
        up_->setPosition(inputX + input_->width() + spaceX_, 0);
    }
}

void NumericStepper::drawDefault() {
    const double W = width(), H = height();
    const double w = 15, h = separate() ? H : H / 2;
    input_->setColor(0);
    input_->setHeight(H);
    auto& g = input_->graphics();
    g.clear();
    g.lineStyle(1, 0x00CCFF);
    g.beginFill(0xFFFFFF);
    g.drawRect(0, 0, W - 15, H);
    g.endFill();
    for (auto* b : {up_.get(), down_.get()}) {
        b->setSize(w, h);
        auto& bg = b->graphics();
        bg.clear();
        bg.lineStyle(1, 0x222222);
        bg.beginFill(0x222222);
        bg.drawRect(0, 0, w, h);
        bg.endFill();
        // Turns the outline off, so the arrow is a plain filled triangle.
        bg.lineStyle();
        bg.beginFill(0x00CCFF);
        const bool up = b == up_.get();
        if (separate()) {
            if (up) {
                // In a row the up button points right: at height 20 its corners are (3, 3), (12,
                // 10) and (3, 17).
                bg.moveTo(3, 3), bg.lineTo(w - 3, h / 2), bg.lineTo(3, h - 3);
            } else {
                bg.moveTo(3, h / 2), bg.lineTo(w - 3, 3), bg.lineTo(w - 3, h - 3);
            }
        } else if (up) {
            // Stacked, each button has half the height: a control of 20 gives corners (7.5, 3),
            // (3, 7) and (12, 7).
            bg.moveTo(w / 2, 3), bg.lineTo(3, h - 3), bg.lineTo(w - 3, h - 3);
        } else {
            bg.moveTo(w / 2, h - 3), bg.lineTo(3, 3), bg.lineTo(w - 3, 3);
        }
        bg.endFill();
    }
}

void NumericStepper::setColor(std::uint32_t c) {
    input_->setColor(c);
}
void NumericStepper::setFontSize(double v) {
    input_->setSize(v);
}
void NumericStepper::setBold(bool v) {
    input_->setBold(v);
}
void NumericStepper::setStroke(const std::optional<std::string>& v) {
    input_->setStroke(v);
}

void NumericStepper::setSpaceX(double v) {
    if (v == spaceX_) return;
    spaceX_ = v;
    // Only the places change; the input keeps its width.
    placeParts();
}

const PropertyTable& NumericStepper::properties() const {
    // Built on the first call and shared by all steppers, which works because each setter receives
    // its target as an argument.
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using N = NumericStepper;
        p.add<N>("skin", PropKind::Text, [](N& c, const Value& v) { c.setSkin(v.asString()); });
        p.add<N>("direction", PropKind::Text, [](N& c, const Value& v) { c.setDirection(v.asString()); });
        p.add<N>("value", PropKind::Real, [](N& c, const Value& v) { c.setValue(v.asNumber()); });
        p.add<N>("step", PropKind::Real, [](N& c, const Value& v) { c.setStep(v.asNumber()); });
        p.add<N>("min", PropKind::Real, [](N& c, const Value& v) { c.setMin(v.asNumber()); });
        p.add<N>("max", PropKind::Real, [](N& c, const Value& v) { c.setMax(v.asNumber()); });
        p.add<N>("fixedNum", PropKind::Int,
                 [](N& c, const Value& v) { c.setFixedNum(ValueConvert::toInt32(v.asNumber())); });
        p.add<N>("color", PropKind::Uint,
                 [](N& c, const Value& v) { c.setColor(ValueConvert::toUint32(v.asNumber())); });
        p.add<N>("fontSize", PropKind::Real, [](N& c, const Value& v) { c.setFontSize(v.asNumber()); });
        p.add<N>("bold", PropKind::Bool, [](N& c, const Value& v) { c.setBold(v.asBool()); });
        p.add<N>("stroke", PropKind::Text, [](N& c, const Value& v) { c.setStroke(v.asString()); });
        p.add<N>("spaceX", PropKind::Real, [](N& c, const Value& v) { c.setSpaceX(v.asNumber()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
