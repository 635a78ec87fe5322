// Typing, pasting and scrolling in the text input and the text area, through the harness's
// keyboard and text input on a focused field.
#include <gtest/gtest.h>

#include "osvan/UiHarness.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/TextArea.h"
#include "osvan/core/components/TextInput.h"
#include "osvan/core/components/VScrollBar.h"
#include "platform/display/TextField.h"
#include "platform/events/Keyboard.h"
#include "platform/runtime/Clipboard.h"

using namespace osvan::core::components;
using platform::events::Keyboard;

namespace {

class TextInputTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { uitest::ui(); }
    // Makes a field of the given type, puts it on the stage and gives its inner text field the
    // focus, because the harness types into whatever holds the focus. Each one is kept in made for
    // TearDown.
    template <class T = TextInput>
    std::shared_ptr<T> field() {
        auto t = Component::create<T>();
        uitest::ui().harness.stage().addChild(t);
        uitest::ui().harness.stage().setFocus(t->textField().get());
        made.push_back(t);
        return t;
    }
    void TearDown() override {
        for (auto& m : made)
            uitest::ui().harness.stage().removeChild(m.get());
    }
    static void type(const std::string& s) { uitest::ui().harness.type(s); }
    std::vector<std::shared_ptr<Component>> made;
};

TEST_F(TextInputTest, MadeWithItsSizesAndAsAnInputField) {
    auto t = Component::create<TextInput>();
    EXPECT_EQ(t->width(), 128);
    EXPECT_EQ(t->height(), 22);
    EXPECT_TRUE(t->editable());
    t->setX(100);
    // The qualified call reads the display object's own x, past any override in the component: a
    // label draws 1.5 right of the x it was given.
    EXPECT_EQ(t->DisplayObject::x(), 101.5);
    t->setEditable(false);
    EXPECT_FALSE(t->editable());
    EXPECT_EQ(t->textField()->type(), "dynamic");
    auto a = Component::create<TextArea>();
    EXPECT_EQ(a->width(), 180);
    EXPECT_EQ(a->height(), 150);
    // A text area starts without a bar; the scrolling test gets one by calling setVScrollBarSkin.
    EXPECT_EQ(a->vScrollBar(), nullptr);
}

TEST_F(TextInputTest, TypingSendsOneChangeAfterTheTextHoldsItAndKeepsItVerbatim) {
    auto t = field();
    std::vector<std::string> seen;
    // The listener reads the text from inside the event, so each entry shows what the component
    // already held when the change was sent.
    t->addEventListener("change", [&](platform::events::Event&) { seen.push_back(t->text()); });
    type("a");
    EXPECT_EQ(seen, std::vector<std::string>{"a"});
    // Typed text is the player's: no break escapes, no markup, no language lookup.
    type("\\n<b>&amp;");
    // The C++ literal holds a backslash followed by the letter n, not a line break, and both
    // characters must survive.
    EXPECT_EQ(t->text(), "a\\n<b>&amp;");
    EXPECT_EQ(t->textField()->text(), "a\\n<b>&amp;");
    // Text set from code sends a change as well, just as typing does.
    t->setText("from code");
    EXPECT_EQ(seen.back(), "from code");
}

TEST_F(TextInputTest, PatternAndLimitHoldForTypedAndPastedText) {
    // A null pattern sets no restriction and a maxChars of 0 sets no limit. A leading ^ turns the
    // pattern round: the plain space and the wide space U+3000 are refused and the rest is kept.
    struct Case {
        const char* restrict;
        int maxChars;
        const char* input;
        const char* kept;
    } cases[] = {
        {"0-9", 0, "a1b2c3", "123"},
        {"0-9\\.", 0, "12.5kg", "12.5"},
        {"^ \u3000", 0, "a b\u3000c", "abc"},
        {nullptr, 5, "abcdefg", "abcde"},
        // Characters, not bytes: five Chinese characters are fifteen bytes.
        {nullptr, 5, "神兽岛屿养成游戏", "神兽岛屿养"},
    };
    for (bool pasted : {false, true}) {
        for (auto c : cases) {
            // Each case starts with an empty field of its own, so neither text nor limits carry
            // over from the last.
            auto t = field();
            if (c.restrict) t->setRestrict(std::string(c.restrict));
            t->setMaxChars(c.maxChars);
            if (pasted) {
                // The paste goes through the clipboard and Ctrl+V. Refused characters are dropped
                // one by one; the paste as a whole is not turned away.
                platform::runtime::Clipboard::setText(c.input);
                uitest::ui().harness.key(Keyboard::V, true);
            } else {
                for (std::size_t i = 0; i < std::string(c.input).size();) {
                    // One character at a time, as the player types.
                    std::size_t n = 1;
                    // In UTF-8 the bytes after a character's first have 10 as their top bits,
                    // which the mask 0xC0 shows as 0x80. For 神 the loop counts two of them, so n
                    // becomes 3; for "a" it stays 1.
                    while (i + n < std::string(c.input).size() && (c.input[i + n] & 0xC0) == 0x80)
                        ++n;
                    type(std::string(c.input + i, n));
                    i += n;
                }
            }
            EXPECT_EQ(t->text(), c.kept) << c.input << (pasted ? " pasted" : " typed");
        }
    }
}

TEST_F(TextInputTest, CompositionShowsInPlaceAndOnlyTheTypedResultCounts) {
    auto t = field();
    int changes = 0;
    t->addEventListener("change", [&](platform::events::Event&) { ++changes; });
    type("ab");
    // The caret moves between a and b, so the composition has text on both sides of it.
    uitest::ui().harness.key(Keyboard::LEFT);
    auto& h = uitest::ui().harness;
    h.compose("shen");
    EXPECT_EQ(t->textField()->getLineText(0), "ashenb") << "shown at the caret";
    EXPECT_EQ(t->textField()->text(), "ab");
    EXPECT_EQ(t->text(), "ab");
    // A second compose replaces the first, so nothing of "shen" remains on the line.
    h.compose("神");
    EXPECT_EQ(t->textField()->getLineText(0), "a神b");
    // Typing commits: the typed text takes the composition's place at the caret, and the
    // composition is empty afterwards.
    h.type("神兽");
    EXPECT_EQ(t->text(), "a神兽b");
    EXPECT_EQ(t->textField()->composition(), "");
    EXPECT_EQ(changes, 2) << "typing ab and the committed text; composing sends nothing";
    h.compose("x");
    h.compose("");
    EXPECT_EQ(t->textField()->getLineText(0), "a神兽b") << "an ended composition leaves nothing";
}

TEST_F(TextInputTest, CaretSelectionAndBackspaceEdit) {
    auto t = field();
    type("hello");
    auto& h = uitest::ui().harness;
    h.key(Keyboard::LEFT);
    // The caret stood at 4 after the first LEFT; this one, with shift, extends to 3 and selects
    // the second l of "hello".
    h.key(Keyboard::LEFT, false, true);
    EXPECT_EQ(t->textField()->selectionBeginIndex(), 3);
    EXPECT_EQ(t->textField()->selectionEndIndex(), 4);
    type("L");
    EXPECT_EQ(t->text(), "helLo");
    // The caret stands just after the typed L, so backspace removes that letter and leaves "helo".
    h.key(Keyboard::BACKSPACE);
    EXPECT_EQ(t->text(), "helo");
}

TEST_F(TextInputTest, TextAreaScrollsWithItsBarAndUsesTheWholeWidthWhenItFits) {
    auto a = field<TextArea>();
    a->setVScrollBarSkin("");
    a->setText("one line");
    a->commitMeasure();
    uitest::frame();
    EXPECT_FALSE(a->vScrollBar()->visible());
    // With the bar hidden the text gets the full 180, and no strip is kept free for it.
    EXPECT_EQ(a->textField()->width(), 180);
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += "line " + std::to_string(i) + "\n";
    a->setText(many);
    a->commitMeasure();
    uitest::frame();
    // Forty lines overflow the box. Should they not, the test stops here, since the scroll
    // positions below would mean nothing.
    ASSERT_GT(a->maxScrollV(), 1);
    EXPECT_EQ(a->vScrollBar()->max(), a->maxScrollV());
    int scrolls = 0;
    a->addEventListener("scroll", [&](platform::events::Event&) { ++scrolls; });
    // Bar and text follow each other both ways: here the bar moves the text, and scrollTo below
    // moves the bar.
    a->vScrollBar()->setValue(5);
    EXPECT_EQ(a->scrollV(), 5);
    // At least one event is required; the exact number is left open.
    EXPECT_GE(scrolls, 1);
    a->scrollTo(9);
    EXPECT_EQ(a->scrollV(), 9);
    EXPECT_EQ(a->vScrollBar()->value(), 9);
}

// A label keeps of a huge text only what its box shows, yet gives it back whole; a text area,
// typed into or not, keeps every line for its scrolling.
TEST_F(TextInputTest, ALabelKeepsWhatItsBoxShowsAndATextAreaKeepsAll) {
    std::string huge;
    for (int i = 0; i < 20000; ++i)
        huge += "line " + std::to_string(i) + "\n";
    auto label = Component::create<Label>();
    label->setWidth(300);
    label->setHeight(24);
    label->setText(huge);
    label->commitMeasure();
    // The whole text is over 200000 characters, so fewer than 2000 in the inner field means it was
    // cut, while text() still returns every line.
    EXPECT_LT(label->textField()->length(), 2000);
    EXPECT_EQ(label->text(), huge);
    auto area = field<TextArea>();
    // Not being editable does not make the area shorten its text as a label does.
    area->setEditable(false);
    area->setText(huge);
    area->commitMeasure();
    // The text is plain ASCII, so its byte count equals its character count.
    EXPECT_EQ(area->textField()->length(), static_cast<int>(huge.size()));
    EXPECT_GT(area->maxScrollV(), 19000);
}

}  // namespace
