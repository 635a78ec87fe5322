/*
 * Turns the label's text field into an input and passes the field's events on as the control's
 * own. Text that has been typed comes through onFieldChange into the label's stored text; text
 * about to be entered is first offered to outside listeners, who may refuse it. The pattern, the
 * length limit and the editable state live in the field alone, so there is no second copy to keep
 * in step.
 */
#include "osvan/core/components/TextInput.h"

#include "osvan/core/utils/ValueConvert.h"
#include "platform/display/TextField.h"
#include "platform/events/Keyboard.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/TextEvent.h"
#include "platform/runtime/Clipboard.h"

namespace osvan::core::components {

using platform::data::Value;
using platform::events::Event;
using platform::events::KeyboardEvent;
using platform::events::TextEvent;
using utils::PropKind;

TextInput::TextInput(std::optional<std::string> text, std::optional<std::string> skin)
    : Label(std::move(text), std::move(skin)) {}

TextInput::~TextInput() {
    // The handlers are bound to this object, so they must be gone before it is, even if the field
    // lives on.
    textField()->removeEventListener(Event::CHANGE, this, &TextInput::onFieldChange);
    textField()->removeEventListener(TextEvent::TEXT_INPUT, this, &TextInput::onFieldTextInput);
}

void TextInput::constructed() {
    // Typed into and scrolled: the field keeps the whole text.
    textField()->setLaysOutBoxOnly(false);
    // Runs before the settings below, so that the input's size, type and mouse rules have the last
    // word.
    Label::constructed();
    setMouseChildren(true);
    setWidth(128);
    setHeight(22);
    setSelectable(true);
    textField()->setType("input");
    // The field itself takes the touch, so that a tap focuses it for typing.
    textField()->setMouseEnabled(true);
    // The field keeps the size it is given instead of growing with the typed text.
    textField()->setAutoSize("none");
    textField()->addEventListener(Event::CHANGE, this, &TextInput::onFieldChange);
    textField()->addEventListener(TextEvent::TEXT_INPUT, this, &TextInput::onFieldTextInput);
    addEventListener(KeyboardEvent::KEY_DOWN, this, &TextInput::onKeyDown);
}

void TextInput::onFieldChange(Event& e) {
    // The field's own event stops here: listeners hear the control's "change" only.
    e.stopPropagation();
    // In HTML mode the markup is stored, since the plain text would lose the formatting.
    storeTypedText(isHtml() ? textField()->htmlText() : textField()->text());
}

void TextInput::onFieldTextInput(TextEvent& e) {
    if (e.target() != textField().get()) return;
    e.stopPropagation();
    // With nobody listening, the field's event is left as it is and the text goes in.
    if (!hasEventListener(TextEvent::TEXT_INPUT)) return;
    // A second event, sent from the control, carries the same text. It does not bubble but can be
    // cancelled, and a listener's refusal is copied to the field's event, which keeps the text
    // out.
    TextEvent again(TextEvent::TEXT_INPUT, false, true, e.text);
    dispatchEvent(again);
    if (again.isDefaultPrevented()) e.preventDefault();
}

void TextInput::onKeyDown(KeyboardEvent& e) {
    if (e.ctrlKey && e.keyCode == platform::events::Keyboard::V)
        paste(platform::runtime::Clipboard::getText());
}

void TextInput::paste(const std::string& text) {
    // Through the field's typing path, so the pattern and the limit hold for pasted text too.
    textField()->receiveText(text);
}

const std::optional<std::string>& TextInput::restrict() const {
    return textField()->restrict();
}

void TextInput::setRestrict(const std::optional<std::string>& pattern) {
    textField()->setRestrict(pattern);
}

int TextInput::maxChars() const {
    return textField()->maxChars();
}

void TextInput::setMaxChars(int n) {
    textField()->setMaxChars(n);
}

// No flag of its own: the field's type is the state, "input" for typing and "dynamic" for display
// only.
bool TextInput::editable() const {
    return textField()->type() == "input";
}

void TextInput::setEditable(bool v) {
    textField()->setType(v ? "input" : "dynamic");
}

const PropertyTable& TextInput::properties() const {
    static const PropertyTable t = [this] {
        // Starts from the label's table by a qualified call, as a virtual one would come back here
        // before the table is ready.
        PropertyTable p(&Label::properties());
        using T = TextInput;
        p.add<T>("restrict", PropKind::Text, [](T& c, const Value& v) { c.setRestrict(v.asString()); });
        p.add<T>("maxChars", PropKind::Int,
                 [](T& c, const Value& v) { c.setMaxChars(utils::ValueConvert::toInt32(v.asNumber())); });
        p.add<T>("editable", PropKind::Bool, [](T& c, const Value& v) { c.setEditable(v.asBool()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
