/*
 * Keeps a text, a format and margins, and turns them into a laid-out text field over an optional
 * background. Text goes in through setText(), which applies it at once by way of changeText() and
 * changeSize(); format and margin setters only queue those steps. Reading the width or height of a
 * label without an explicit one runs the queued steps first through commitMeasure(), so the caller
 * gets a current measure. An unset width or height is NaN, and which of the two is set decides how
 * changeSize() fits the field.
 */
#include "osvan/core/components/Label.h"

#include <algorithm>

#include "App.h"
#include "osvan/core/components/ListValues.h"
#include "osvan/core/components/Styles.h"
#include "osvan/core/utils/ObjectUtils.h"
#include "osvan/core/utils/StringUtils.h"
#include "osvan/core/utils/ValueConvert.h"
#include "platform/display/GlowFilter.h"

namespace osvan::core::components {

using platform::data::Value;
using platform::display::TextField;
using utils::PropKind;
using utils::ValueConvert;

namespace {

// "\n" written as two characters in a layout attribute breaks the line.
std::string unescapeBreaks(std::string s) {
    // The escape shrinks from two characters to one, so stepping on by one passes the new break:
    // in a\nb the match is at 1 and the search resumes at 2.
    for (std::size_t at = 0; (at = s.find("\\n", at)) != std::string::npos; ++at)
        s.replace(at, 2, "\n");
    return s;
}

}  // namespace

// Text and skin are kept for constructed(), as the field and bitmap they need do not exist yet.
Label::Label(std::optional<std::string> text, std::optional<std::string> skin)
    : initText_(std::move(text)),
      initSkin_(std::move(skin)),
      margin_(ListValues::ints4(Styles::labelMargin)) {}

void Label::createChildren() {
    // The label and its field ignore the mouse until setSelectable() turns the label's own
    // handling on.
    setMouseEnabled(false);
    bitmap_ = std::make_shared<AutoBitmap>();
    // A clone, so that this label's grid is separate from the shared default.
    bitmap_->setSizeGrid(Styles::defaultSizeGrid.clone());
    // Added before the field so that the background lies behind the text.
    addChild(bitmap_);
    textField_ = std::make_shared<TextField>();
    textField_->setSelectable(false);
    textField_->setAutoSize("left");
    textField_->setEmbedFonts(Styles::embedFonts);
    textField_->setMouseEnabled(false);
    // A label shows its text and nothing else: a huge one keeps only what its box shows.
    textField_->setLaysOutBoxOnly(true);
    addChild(textField_);
}

void Label::constructed() {
    // The format must be filled before setText(), which lays the text out with it at once.
    format_ = textField_->defaultTextFormat();
    format_.font = kFont;
    format_.size = Styles::fontSize;
    format_.color = Styles::labelColor;
    setText(initText_);
    setSkin(initSkin_);
}

void Label::setText(const std::optional<std::string>& value) {
    // Null counts as empty. The comparison below uses the unescaped text, so an escaped and a real
    // line break are the same value and send no second CHANGE.
    const std::string v = unescapeBreaks(value.value_or(""));
    if (v == text_) return;
    text_ = v;
    changeText();
    sendEvent(platform::events::Event::CHANGE);
}

void Label::storeTypedText(const std::string& typed) {
    if (typed == text_) return;
    text_ = typed;
    // Only the size step is queued: changeText() would write the language lookup of the text over
    // what the player typed.
    callLater(&Label::changeSize);
    sendEvent(platform::events::Event::CHANGE);
}

void Label::changeText() {
    textField_->setEmbedFonts(format_.font.has_value());
    // Set ahead of the text, so that the text assigned below takes this format.
    textField_->setDefaultTextFormat(format_);
    // text_ keeps the string as given and only the field gets the looked-up one, so text() never
    // returns the translation.
    const std::string shown = App::lang().getLang(text_);
    if (isHtml_)
        textField_->setHtmlText(shown);
    else
        textField_->setText(shown);
    // Sized at once: a call queued beside it would only size the same text again at the flush.
    changeSize();
}

// Fits the field in one of three ways. With a width and no height, a wrapping field grows
// downwards; with a width otherwise, the field is a fixed box; without a width, it follows its
// text.
void Label::changeSize() {
    const auto [left, top, right, bottom] = margin_;
    if (!std::isnan(explicitWidth())) {
        textField_->setAutoSize("none");
        // Margins come off the given width: 100 with left and right margins of 5 leaves 90 for the
        // field.
        textField_->setWidth(explicitWidth() - left - right);
        if (std::isnan(explicitHeight()) && textField_->wordWrap()) {
            textField_->setAutoSize("left");
        } else {
            // A fixed width without a height is 18 high whatever the font size: a caption that
            // needs more gives its height.
            if (std::isnan(explicitHeight())) Component::setHeight(kDefaultHeight);
            // By now the height is set, either by the caller or by the default above, so the
            // subtraction cannot meet NaN from an unset height.
            textField_->setHeight(explicitHeight() - top - bottom);
        }
    } else {
        // A height given without a width is dropped, since the text decides both sizes here. The
        // base setter is called directly because Label::setHeight() would queue this step again.
        if (!std::isnan(explicitHeight())) Component::setHeight(kUnset);
        textField_->setAutoSize("left");
    }
    if (bitmap_->bitmapData()) {
        bitmap_->setWidth(width());
        bitmap_->setHeight(height());
    }
    Component::changeSize();
}

// An explicit width wins. Otherwise queued changes are applied before the field is measured, and
// an empty text is 0 wide whatever its margins.
double Label::width() {
    if (!std::isnan(explicitWidth())) return Component::width();
    commitMeasure();
    if (text_.empty()) return 0;
    // The field's x already covers the space on the left, so only the right margin is added: x 5,
    // text 60 at scale 1 and margin 5 give 70.
    return textField_->x() + textField_->width() * textField_->scaleX() + margin_[2];
}

double Label::height() {
    if (!std::isnan(explicitHeight())) return Component::height();
    commitMeasure();
    if (text_.empty()) return 0;
    return textField_->y() + textField_->height() * textField_->scaleY() + margin_[3];
}

// Text goes before size because new text or a new format changes what there is to measure.
void Label::commitMeasure() {
    exeCallLater(&Label::changeText);
    exeCallLater(&Label::changeSize);
}

void Label::setWidth(double v) {
    Component::setWidth(v);
    callLater(&Label::changeSize);
    // The background follows at once, while the field waits for the queued changeSize().
    bitmap_->setWidth(v);
}

void Label::setHeight(double v) {
    Component::setHeight(v);
    callLater(&Label::changeSize);
    bitmap_->setHeight(v);
}

void Label::setIsHtml(bool v) {
    isHtml_ = v;
    callLater(&Label::changeText);
}

void Label::setStroke(const std::optional<std::string>& value) {
    if (value == stroke_) return;
    stroke_ = value;
    // The old glow goes first, so repeated calls do not pile up filters; a null or empty value
    // then leaves the text without a stroke.
    utils::ObjectUtils::clearFilter(*textField_, typeid(platform::display::GlowFilter));
    if (!value || value->empty()) return;
    // Styles::labelStroke is the base that the given entries are laid over. Six entries are read:
    // the first becomes the unsigned colour, the last an integer, and the four between stay real.
    const Value s = utils::StringUtils::fillArray(Styles::labelStroke, *value, PropKind::Real);
    auto glow = std::make_shared<platform::display::GlowFilter>(
        ValueConvert::toUint32(ValueConvert::toReal(s[0])), ValueConvert::toReal(s[1]),
        ValueConvert::toReal(s[2]), ValueConvert::toReal(s[3]), ValueConvert::toReal(s[4]),
        ValueConvert::toInt32(ValueConvert::toReal(s[5])));
    utils::ObjectUtils::addFilter(*textField_, glow);
}

void Label::setWordWrap(bool v) {
    textField_->setWordWrap(v);
}

void Label::setSelectable(bool v) {
    textField_->setSelectable(v);
    // Selecting needs mouse input, which createChildren() switched off for the label.
    setMouseEnabled(v);
}

// Like the format setters below, this changes only format_ and queues changeText(), so the field
// shows the old look until that step runs.
void Label::setColor(std::uint32_t c) {
    format_.color = c;
    callLater(&Label::changeText);
}
void Label::setAlign(const std::string& a) {
    format_.align = a;
    callLater(&Label::changeText);
}
void Label::setBold(bool v) {
    format_.bold = v;
    callLater(&Label::changeText);
}
void Label::setLeading(double v) {
    format_.leading = v;
    callLater(&Label::changeText);
}
void Label::setIndent(double v) {
    format_.indent = v;
    callLater(&Label::changeText);
}
void Label::setUnderline(bool v) {
    format_.underline = v;
    callLater(&Label::changeText);
}
void Label::setLetterSpacing(double v) {
    format_.letterSpacing = v;
    callLater(&Label::changeText);
}

void Label::setSize(double v) {
    // The embedded font draws a point larger than the font the layouts were designed with.
    format_.size = static_cast<double>(ValueConvert::toInt32(v)) - 1;
    callLater(&Label::changeText);
}

void Label::setFormat(const platform::display::TextFormat& f) {
    // Replaces the whole format, font included, and takes its size as it stands, without the point
    // setSize() removes.
    format_ = f;
    callLater(&Label::changeText);
}

std::string Label::margin() const {
    return std::to_string(margin_[0]) + "," + std::to_string(margin_[1]) + "," + std::to_string(margin_[2]) +
           "," + std::to_string(margin_[3]);
}

// Order is left, top, right, bottom, and the current margins serve as the base, not the style's
// defaults.
void Label::setMargin(const std::string& value) {
    margin_ =
        ListValues::ints4(utils::StringUtils::fillArray(ListValues::list(margin_), value, PropKind::Int));
    // Left and top move the field at once; right and bottom count only when sizes are worked out.
    // "2,1,2,1" puts the field at 2, 1 and leaves 96 of a width of 100.
    textField_->setX(margin_[0]);
    textField_->setY(margin_[1]);
    callLater(&Label::changeSize);
}

void Label::setSkin(const std::optional<std::string>& name) {
    if (name == skin_) return;
    skin_ = name;
    // An empty or unknown name leaves no background; the asset store logs an unknown one.
    auto bmd = name && !name->empty() ? App::asset().getBitmapData(*name) : nullptr;
    // Null data is passed on too, which takes away the previous background.
    bitmap_->setBitmapData(bmd);
    if (!bmd) return;
    // Sized here because changeSize() skips a bitmap without data, so a new background has not
    // followed earlier size changes.
    bitmap_->setWidth(width());
    bitmap_->setHeight(height());
}

std::optional<std::string> Label::sizeGrid() const {
    if (!bitmap_->sizeGrid()) return std::nullopt;
    return ListValues::join(*bitmap_->sizeGrid());
}

void Label::setSizeGrid(const std::string& value) {
    // Starts from the default grid on each call, so entries of an earlier grid do not carry over.
    bitmap_->setSizeGrid(utils::StringUtils::fillArray(Styles::defaultSizeGrid, value, PropKind::Int));
}

void Label::setDataSource(const Value& v) {
    Component::setDataSource(v);
    // A number is shown as its text; other kinds of value leave the label unchanged.
    if (v.isString() || v.isNumber()) setText(v.toString());
}

const PropertyTable& Label::properties() const {
    // Built on the first call and shared by later ones, with the base component's table behind it
    // for the common names.
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using L = Label;
        p.add<L>("text", PropKind::Text, [](L& c, const Value& v) { c.setText(v.asString()); });
        p.add<L>("isHtml", PropKind::Bool, [](L& c, const Value& v) { c.setIsHtml(v.asBool()); });
        p.add<L>("stroke", PropKind::Text, [](L& c, const Value& v) { c.setStroke(v.asString()); });
        p.add<L>("multiline", PropKind::Bool, [](L& c, const Value& v) { c.setMultiline(v.asBool()); });
        p.add<L>("asPassword", PropKind::Bool, [](L& c, const Value& v) { c.setAsPassword(v.asBool()); });
        p.add<L>("autoSize", PropKind::Text, [](L& c, const Value& v) { c.setAutoSize(v.asString()); });
        p.add<L>("wordWrap", PropKind::Bool, [](L& c, const Value& v) { c.setWordWrap(v.asBool()); });
        p.add<L>("selectable", PropKind::Bool, [](L& c, const Value& v) { c.setSelectable(v.asBool()); });
        p.add<L>("background", PropKind::Bool, [](L& c, const Value& v) { c.setBackground(v.asBool()); });
        p.add<L>("backgroundColor", PropKind::Uint,
                 [](L& c, const Value& v) { c.setBackgroundColor(static_cast<std::uint32_t>(v.asInt())); });
        p.add<L>("color", PropKind::Uint,
                 [](L& c, const Value& v) { c.setColor(static_cast<std::uint32_t>(v.asInt())); });
        // Accepted so that layouts may name a font, though setFont() ignores it.
        p.add<L>("font", PropKind::Text, [](L& c, const Value& v) { c.setFont(v.asString()); });
        p.add<L>("align", PropKind::Text, [](L& c, const Value& v) { c.setAlign(v.asString()); });
        p.add<L>("bold", PropKind::Bool, [](L& c, const Value& v) { c.setBold(v.asBool()); });
        p.add<L>("leading", PropKind::Real, [](L& c, const Value& v) { c.setLeading(v.asNumber()); });
        p.add<L>("indent", PropKind::Real, [](L& c, const Value& v) { c.setIndent(v.asNumber()); });
        // Goes through setSize(), so sizes written in layouts get the one-point correction as
        // well.
        p.add<L>("size", PropKind::Real, [](L& c, const Value& v) { c.setSize(v.asNumber()); });
        p.add<L>("underline", PropKind::Bool, [](L& c, const Value& v) { c.setUnderline(v.asBool()); });
        p.add<L>("letterSpacing", PropKind::Real,
                 [](L& c, const Value& v) { c.setLetterSpacing(v.asNumber()); });
        p.add<L>("margin", PropKind::Text, [](L& c, const Value& v) { c.setMargin(v.asString()); });
        p.add<L>("embedFonts", PropKind::Bool, [](L& c, const Value& v) { c.setEmbedFonts(v.asBool()); });
        p.add<L>("skin", PropKind::Text, [](L& c, const Value& v) { c.setSkin(v.asString()); });
        p.add<L>("sizeGrid", PropKind::Text, [](L& c, const Value& v) { c.setSizeGrid(v.asString()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
