/*
 * Adds optional scroll bars to the text input and keeps them in step with the field. A scroll of
 * the field runs layoutScroll, which refreshes both bars; a change of a bar runs onBarChange,
 * which scrolls the field. The flag moving_ marks moves made by this class itself, so that the two
 * paths do not set each other off. Listeners hear of either kind of move through the control's own
 * SCROLL event.
 */
#include "osvan/core/components/TextArea.h"

#include <algorithm>
#include <cmath>

#include "osvan/core/components/HScrollBar.h"
#include "osvan/core/components/VScrollBar.h"
#include "platform/display/TextField.h"

namespace osvan::core::components {

using platform::data::Value;
using platform::events::Event;
using utils::PropKind;

TextArea::TextArea(std::optional<std::string> text) : TextInput(std::move(text)) {}

// The bars are shared and can outlive this object, so the handlers that point to it are taken off.
TextArea::~TextArea() {
    textField()->removeEventListener(Event::SCROLL, this, &TextArea::onFieldScroll);
    for (auto* bar : {vBar_.get(), hBar_.get()})
        if (bar) bar->removeEventListener(Event::CHANGE, this, &TextArea::onBarChange);
}

void TextArea::constructed() {
    // The base goes first because it sets one-line defaults, such as 128 by 22, which the calls
    // below replace.
    TextInput::constructed();
    setWidth(180);
    setHeight(150);
    setWordWrap(true);
    setMultiline(true);
    textField()->addEventListener(Event::SCROLL, this, &TextArea::onFieldScroll);
}

void TextArea::setVScrollBarSkin(const std::string& skin) {
    // The bar is made once; later calls only change its skin. Until then vBar_ is null, which the
    // layout allows for.
    if (!vBar_) {
        vBar_ = Component::create<VScrollBar>();
        addChild(vBar_);
        vBar_->addEventListener(Event::CHANGE, this, &TextArea::onBarChange);
        vBar_->setTarget(textField());
        callLater(&TextArea::layoutScroll);
    }
    vBar_->setSkin(skin);
}

void TextArea::setHScrollBarSkin(const std::string& skin) {
    if (!hBar_) {
        hBar_ = Component::create<HScrollBar>();
        addChild(hBar_);
        hBar_->setMouseWheelEnable(false);
        hBar_->addEventListener(Event::CHANGE, this, &TextArea::onBarChange);
        hBar_->setTarget(textField());
        callLater(&TextArea::layoutScroll);
    }
    hBar_->setSkin(skin);
}

int TextArea::scrollV() const {
    return textField()->scrollV();
}
int TextArea::maxScrollV() const {
    return textField()->maxScrollV();
}
double TextArea::scrollH() const {
    return textField()->scrollH();
}
double TextArea::maxScrollH() const {
    return textField()->maxScrollH();
}

void TextArea::scrollTo(int line) {
    // The waiting layout is done first, so that the line is looked up in the text as it will be
    // shown.
    commitMeasure();
    textField()->setScrollV(line);
}

void TextArea::setWidth(double v) {
    TextInput::setWidth(v);
    callLater(&TextArea::layoutScroll);
}

void TextArea::setHeight(double v) {
    TextInput::setHeight(v);
    callLater(&TextArea::layoutScroll);
}

void TextArea::changeSize() {
    // The label gives the field the whole inner size; the bars then take their share.
    TextInput::changeSize();
    layoutScroll();
}

void TextArea::layoutScroll() {
    const auto [left, top, right, bottom] = margins();
    const double W = width(), H = height();
    auto& f = *textField();
    // Vertical scrolling counts lines from 1, so a maximum of 1 means that all the text fits;
    // horizontal scrolling counts from 0.
    const bool vShown = vBar_ && f.maxScrollV() > 1;
    const bool hShown = hBar_ && f.maxScrollH() > 0;
    if (vBar_) vBar_->setVisible(vShown);
    if (hBar_) hBar_->setVisible(hShown);
    // A visible bar takes its room from the text: with a width of 180, a bar of 16 and side
    // margins of 2 each, the field becomes 160 wide. The zero floor below covers a control smaller
    // than its margins.
    const double textW = W - (vShown ? vBar_->width() : 0);
    const double textH = H - (hShown ? hBar_->height() : 0);
    f.setWidth(std::max(0.0, textW - left - right));
    f.setHeight(std::max(0.0, textH - top - bottom));
    // Setting the bars can raise their CHANGE event, which onBarChange must not take for a move by
    // the user.
    moving_ = true;
    if (vBar_) {
        vBar_->setX(W - vBar_->width() - right);
        vBar_->setY(top);
        vBar_->setHeight(H - (hShown ? hBar_->height() : 0) - top - bottom);
        vBar_->setScrollSize(1);
        const int lines = std::max(1, f.numLines());
        // The visible share of the lines: 20 lines with a maximum scroll of 11 show 10 at a time,
        // so the thumb covers 0.5. Counting at least one line avoids a division by zero.
        vBar_->setThumbPercent(double(lines - f.maxScrollV() + 1) / lines);
        vBar_->setScroll(1, f.maxScrollV(), f.scrollV());
    }
    if (hBar_) {
        hBar_->setX(left);
        hBar_->setY(H - hBar_->height() - bottom);
        hBar_->setWidth(W - (vShown ? vBar_->width() : 0) - left - right);
        hBar_->setScrollSize(std::max(textW * 0.033, 1.0));
        // Text twice as wide as the view gives 0.5; shorter text gives 1, never more.
        hBar_->setThumbPercent(textW / std::max(f.textWidth(), textW));
        hBar_->setScroll(0, f.maxScrollH(), f.scrollH());
    }
    moving_ = false;
}

void TextArea::onFieldScroll(Event&) {
    // When a bar moves the field, the field's event ends here, and onBarChange sends the single
    // SCROLL that listeners get.
    if (moving_) return;
    layoutScroll();
    sendEvent(Event::SCROLL);
}

void TextArea::onBarChange(Event& e) {
    if (moving_) return;
    auto& f = *textField();
    moving_ = true;
    if (vBar_ && e.target() == vBar_.get() && int(vBar_->value()) != f.scrollV())
        f.setScrollV(int(vBar_->value()));
    if (hBar_ && e.target() == hBar_.get() && hBar_->value() != f.scrollH()) f.setScrollH(hBar_->value());
    moving_ = false;
    sendEvent(Event::SCROLL);
}

const PropertyTable& TextArea::properties() const {
    static const PropertyTable t = [this] {
        PropertyTable p(&TextInput::properties());
        using T = TextArea;
        // "scrollBarSkin" is a second name for the vertical bar's skin.
        p.add<T>("scrollBarSkin", PropKind::Text,
                 [](T& c, const Value& v) { c.setVScrollBarSkin(v.asString()); });
        p.add<T>("vScrollBarSkin", PropKind::Text,
                 [](T& c, const Value& v) { c.setVScrollBarSkin(v.asString()); });
        p.add<T>("hScrollBarSkin", PropKind::Text,
                 [](T& c, const Value& v) { c.setHScrollBarSkin(v.asString()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
