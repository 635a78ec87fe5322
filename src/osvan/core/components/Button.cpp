/*
 * Turns property changes and mouse events into a shown skin frame, a caption colour and a caption
 * position. Setters store their value and queue changeClips, changeState or changeLabelSize, so
 * several changes made together can share one pass. changeClips hands the skin's frames to the
 * bitmap and then queues changeState, which picks the frame and colour from the state number.
 * changeLabelSize runs changeClips first, because the layout needs the skin's size. onMouse drives
 * the state number for buttons of two or three frames and the press scale for those of one.
 */
#include "osvan/core/components/Button.h"

#include <algorithm>

#include "App.h"
#include "osvan/core/components/ListValues.h"
#include "osvan/core/components/Styles.h"
#include "osvan/core/utils/ObjectUtils.h"
#include "osvan/core/utils/StringUtils.h"
#include "osvan/core/utils/ValueConvert.h"

namespace osvan::core::components {

using platform::events::MouseEvent;

namespace {
// Returns a reference, so the mouse handler both reads and sets the one slot through it.
Button*& pressed() {
    static Button* b = nullptr;
    return b;
}

}  // namespace

Button* Button::pressedButton() {
    return pressed();
}

Button::Button(std::optional<std::string> skin, std::optional<std::string> label)
    : labelColors_(ListValues::colors4(Styles::buttonLabelColors)),
      labelMargin_(ListValues::ints4(Styles::buttonLabelMargin)),
      stateNum_(Styles::buttonStateNum) {
    for (const char* type : {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_DOWN,
                             MouseEvent::MOUSE_UP, MouseEvent::CLICK})
        addEventListener(type, this, &Button::onMouse);
    // The arguments are only kept here: setLabel needs btnLabel_, which does not exist until
    // createChildren has run. constructed() applies them afterwards.
    initSkin_ = std::move(skin);
    initLabel_ = std::move(label);
}

// Must run after createChildren. Without a skin argument setSkin sees no change from the empty
// skin_ and queues nothing.
void Button::constructed() {
    setSkin(initSkin_);
    setLabel(initLabel_);
}

void Button::createChildren() {
    // The bitmap and caption take no pointer input, so the events arrive with the button itself as
    // target.
    setMouseChildren(false);
    bitmap_ = std::make_shared<AutoBitmap>();
    addChild(bitmap_);
    btnLabel_ = Component::create<Label>();
    btnLabel_->setAlign("center");
    addChild(btnLabel_);
}

void Button::setSkin(const std::optional<std::string>& v) {
    if (v == skin_) return;
    skin_ = v;
    callLater(&Button::changeClips);
    callLater(&Button::changeLabelSize);
}

void Button::setStateNum(int v) {
    // Out-of-range counts are pulled in before the comparison: 0 becomes 1 and 5 becomes 3.
    v = std::clamp(v, 1, 3);
    if (v == stateNum_) return;
    stateNum_ = v;
    callLater(&Button::changeClips);
}

void Button::changeClips() {
    // Clearing the skin does not clear the picture: the frames set last stay shown.
    if (!skin_ || skin_->empty()) return;
    // Frames are cut once per skin name: the first cut's state count holds for every button.
    bitmap_->setClips(App::asset().getClips(*skin_, 1, stateNum_));
    // The skin gives the button its content size only when the bitmap is meant to fill the button;
    // CheckBox turns this off.
    if (autoSize_) {
        contentWidth_ = bitmap_->width();
        contentHeight_ = bitmap_->height();
    }
    // New clips start out showing their first frame, so the frame for the current state has to be
    // chosen again.
    callLater(&Button::changeState);
}

void Button::setLabel(const std::optional<std::string>& v) {
    btnLabel_->setText(v);
    callLater(&Button::changeState);
}

// Maps states 0 (normal), 1 (over) and 2 (pressed or selected) to frames. State 2 shows frame 2 of
// three, frame 1 of two, and frame 0 of a single one. The caption colour follows the state
// whatever the frame count.
void Button::changeState() {
    int frame = 0;
    if (stateNum_ == 3)
        frame = state_;
    else if (stateNum_ == 2)
        frame = state_ == 0 ? 0 : 1;
    bitmap_->setIndex(frame);
    btnLabel_->setColor(labelColors_[static_cast<std::size_t>(std::clamp(state_, 0, 2))]);
}

// Fits the caption between the margins and centres it vertically, then shifts it by top minus
// bottom. In a button 100 by 40 with margins 5, 2, 5, 0 and a caption 20 high, the caption is 90
// wide at x 5, and its y is (40 - 20) / 2 + 2 = 12.
void Button::changeLabelSize() {
    exeCallLater(&Button::changeClips);
    const auto [left, top, right, bottom] = labelMargin_;
    btnLabel_->setWidth(width() - left - right);
    // One line of the caption's font and size: the probe field's own height, gutters included.
    const double h = utils::ObjectUtils::getTextField(btnLabel_->format(), "Test").height();
    btnLabel_->setHeight(h);
    btnLabel_->setX(left);
    btnLabel_->setY((height() - btnLabel_->height()) / 2 + top - bottom);
}

void Button::onMouse(MouseEvent& e) {
    // A selected button without toggle ignores every event, clicks included, so a chosen tab
    // cannot be clicked again. A toggle button stays live so that a click can deselect it.
    if ((selected_ && !toggle) || disabled()) return;
    const std::string& type = e.type();
    if (type == MouseEvent::CLICK) {
        // Selection changes before the handler runs, so the handler reads the new value from
        // selected().
        if (toggle) setSelected(!selected_);
        if (clickHandler_) clickHandler_->execute();
        return;
    }
    const bool oneFrame = stateNum_ == 1;
    if (type == MouseEvent::MOUSE_DOWN) {
        pressed() = this;
        if (oneFrame) grow();
    } else if (type == MouseEvent::ROLL_OVER) {
        // The pointer came back with the button still held after the press began here, so the
        // growth undone by the roll-out is applied again.
        if (e.buttonDown && pressed() == this && oneFrame) grow();
    } else if (type == MouseEvent::MOUSE_UP) {
        // A release counts only where the press began; a press dragged in from another button must
        // not shrink this one, which never grew.
        if (pressed() == this) {
            pressed() = nullptr;
            if (oneFrame) shrink();
        }
    } else if (type == MouseEvent::ROLL_OUT) {
        if (e.buttonDown && pressed() == this && oneFrame) shrink();
    }
    // A selected button keeps state 2 while the pointer moves over it, and a one-frame button has
    // no other frame to show.
    if (!selected_ && stateNum_ > 1) {
        if (type == MouseEvent::ROLL_OVER)
            setState(1);
        else if (type == MouseEvent::ROLL_OUT)
            setState(0);
        else if (type == MouseEvent::MOUSE_DOWN)
            setState(2);
        else if (type == MouseEvent::MOUSE_UP)
            setState(1);
    }
}

void Button::setState(int s) {
    state_ = s;
    callLater(&Button::changeState);
}

// Multiplies the current scale, so a scale set from outside is kept, and moves the bitmap back by
// half the growth so that it swells about its middle. A bitmap 100 wide at scale 1 grows to 110:
// dx is 10 and x becomes -5. For a mirrored button the difference is negated, so dx is 10 at scale
// -1 too.
void Button::grow() {
    const double w1 = bitmap_->width() * scaleX(), h1 = bitmap_->height() * scaleY();
    setScaleX(scaleX() * pressScale_);
    setScaleY(scaleY() * pressScale_);
    const double w2 = bitmap_->width() * scaleX(), h2 = bitmap_->height() * scaleY();
    auto dx = static_cast<std::int64_t>(scaleX() < 0 ? -(w2 - w1) : (w2 - w1));
    auto dy = static_cast<std::int64_t>(scaleY() < 0 ? -(h2 - h1) : (h2 - h1));
    bitmap_->setX(-static_cast<double>(dx >> 1));
    bitmap_->setY(-static_cast<double>(dy >> 1));
}

// Divides by the same factor instead of setting 1, which brings back the scale from before the
// press. Each call must therefore pair with one grow().
void Button::shrink() {
    setScaleX(scaleX() / pressScale_);
    setScaleY(scaleY() / pressScale_);
    bitmap_->setX(0);
    bitmap_->setY(0);
}

void Button::setSelected(bool v) {
    // The early return also ends the recursion when a CHANGE or SELECT listener sets the same
    // value again.
    if (v == selected_) return;
    selected_ = v;
    setState(v ? 2 : 0);
    sendEvent(platform::events::Event::CHANGE);
    sendEvent(platform::events::Event::SELECT);
}

void Button::setDisabled(bool v) {
    // onMouse ignores a disabled button, so a roll-out would no longer clear an over or pressed
    // state. It is reset here, on the change in either direction.
    if (v != disabled()) setState(selected_ ? 2 : 0);
    Component::setDisabled(v);
}

std::string Button::labelColors() const {
    return ListValues::join(ListValues::list(labelColors_));
}

void Button::setLabelColors(const std::string& v) {
    labelColors_ = ListValues::colors4(
        utils::StringUtils::fillArray(ListValues::list(labelColors_), v, utils::PropKind::Uint));
    callLater(&Button::changeState);
}

std::string Button::labelMargin() const {
    return ListValues::join(ListValues::list(labelMargin_));
}

void Button::setLabelMargin(const std::string& v) {
    labelMargin_ = ListValues::ints4(
        utils::StringUtils::fillArray(ListValues::list(labelMargin_), v, utils::PropKind::Int));
    callLater(&Button::changeLabelSize);
}

// Size, bold, spacing and font go straight to the caption, but its box was measured with the old
// format, so each of these setters queues the layout again.
void Button::setLabelSize(double v) {
    btnLabel_->setSize(v);
    callLater(&Button::changeLabelSize);
}

void Button::setLabelBold(bool v) {
    btnLabel_->setBold(v);
    callLater(&Button::changeLabelSize);
}

void Button::setLetterSpacing(double v) {
    btnLabel_->setLetterSpacing(v);
    callLater(&Button::changeLabelSize);
}

void Button::setLabelFont(const std::string& v) {
    btnLabel_->setFont(v);
    callLater(&Button::changeLabelSize);
}

std::optional<std::string> Button::sizeGrid() const {
    if (!bitmap_->sizeGrid()) return std::nullopt;
    return ListValues::join(*bitmap_->sizeGrid());
}

void Button::setSizeGrid(const std::string& v) {
    bitmap_->setSizeGrid(utils::StringUtils::fillArray(Styles::defaultSizeGrid, v, utils::PropKind::Int));
}

void Button::setWidth(double v) {
    Component::setWidth(v);
    // With autoSize_ off the bitmap keeps its own size, and only the component's size changes.
    if (autoSize_) bitmap_->setWidth(v);
    callLater(&Button::changeLabelSize);
}

void Button::setHeight(double v) {
    Component::setHeight(v);
    if (autoSize_) bitmap_->setHeight(v);
    callLater(&Button::changeLabelSize);
}

// Brings the queued clips forward so that the content size is up to date when it is measured.
void Button::commitMeasure() {
    exeCallLater(&Button::changeClips);
}

void Button::setDataSource(const platform::data::Value& v) {
    Component::setDataSource(v);
    // A plain string or number is taken as the caption; other values get only the base handling.
    if (v.isString() || v.isNumber()) setLabel(v.toString());
}

const PropertyTable& Button::properties() const {
    // Built on first use and shared by all buttons, with Component's table as its parent. The
    // entries call the setters, so a value set by name queues the same deferred steps as a direct
    // call.
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using B = Button;
        using platform::data::Value;
        using utils::PropKind;
        p.add<B>("skin", PropKind::Text, [](B& c, const Value& v) { c.setSkin(v.asString()); });
        p.add<B>("stateNum", PropKind::Int,
                 [](B& c, const Value& v) { c.setStateNum(static_cast<int>(v.asInt())); });
        p.add<B>("label", PropKind::Text, [](B& c, const Value& v) { c.setLabel(v.asString()); });
        p.add<B>("labelColors", PropKind::Text, [](B& c, const Value& v) { c.setLabelColors(v.asString()); });
        p.add<B>("labelMargin", PropKind::Text, [](B& c, const Value& v) { c.setLabelMargin(v.asString()); });
        p.add<B>("labelStroke", PropKind::Text, [](B& c, const Value& v) { c.setLabelStroke(v.asString()); });
        p.add<B>("labelSize", PropKind::Real, [](B& c, const Value& v) { c.setLabelSize(v.asNumber()); });
        p.add<B>("labelBold", PropKind::Bool, [](B& c, const Value& v) { c.setLabelBold(v.asBool()); });
        p.add<B>("letterSpacing", PropKind::Real,
                 [](B& c, const Value& v) { c.setLetterSpacing(v.asNumber()); });
        p.add<B>("labelFont", PropKind::Text, [](B& c, const Value& v) { c.setLabelFont(v.asString()); });
        p.add<B>("toggle", PropKind::Bool, [](B& c, const Value& v) { c.toggle = v.asBool(); });
        p.add<B>("selected", PropKind::Bool, [](B& c, const Value& v) { c.setSelected(v.asBool()); });
        p.add<B>("sizeGrid", PropKind::Text, [](B& c, const Value& v) { c.setSizeGrid(v.asString()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
