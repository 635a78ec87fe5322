// The numeric stepper: typing commits on Enter, focus out or a step button; bounds, rounding,
// the default look's geometry, and one step a press however long it is held.
#include <gtest/gtest.h>

#include "osvan/UiHarness.h"
#include "osvan/core/components/Button.h"
#include "osvan/core/components/NumericStepper.h"
#include "osvan/core/components/TextInput.h"
#include "platform/display/TextField.h"
#include "platform/events/Keyboard.h"
#include "platform/events/MouseEvent.h"

using namespace osvan::core::components;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::events::Keyboard;

namespace {

class NumericStepperTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { uitest::ui(); }
    // Puts a 60 by 20 stepper on the shared stage and remembers it in made, from which TearDown
    // takes it off again; otherwise it would still stand there in the next test.
    std::shared_ptr<NumericStepper> stepper(double min, double max) {
        auto s = Component::create<NumericStepper>();
        s->setMin(min);
        s->setMax(max);
        s->setSkin("");
        s->setSize(60, 20);
        uitest::ui().harness.stage().addChild(s);
        made.push_back(s);
        return s;
    }
    void TearDown() override {
        for (auto& m : made)
            uitest::ui().harness.stage().removeChild(m.get());
    }
    static auto& h() { return uitest::ui().harness; }
    // Sends the mouse-down straight to the button, so its position on the stage plays no part.
    // Pair it with release, which ends the press.
    static void press(Button& b) {
        platform::events::MouseEvent down(platform::events::MouseEvent::MOUSE_DOWN);
        b.dispatchEvent(down);
    }
    // The touch falls at 1200, 700, far from the small stepper, so it ends the press without
    // pressing a button itself.
    static void release() {
        h().touchBegin(0, 1200, 700);
        h().touchEnd(0, 1200, 700);
        h().step();
    }
    std::vector<std::shared_ptr<Component>> made;
};

TEST_F(NumericStepperTest, TypingIsFreeUntilCommitted) {
    auto s = stepper(120, 300);
    h().stage().setFocus(s->input()->textField().get());
    // Selects what the field holds, so the typed 1 replaces it instead of joining it.
    s->input()->textField()->setSelection(0, 1);
    h().type("1");
    EXPECT_EQ(s->input()->text(), "1") << "a minimum of 120 leaves a typed 1 alone";
    h().type("5");
    h().type("0");
    h().key(Keyboard::ENTER);
    EXPECT_EQ(s->input()->text(), "150");
    EXPECT_EQ(s->value(), 150);
    // 1000 is cut to the maximum of 300; "12." reads as 12 and rises to the minimum, as does empty
    // text; "200." is in range and loses only its dot.
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"1000", "300"}, {"12.", "120"}, {"", "120"}, {"200.", "200"}};
    for (auto c : cases) {
        s->input()->setText(c.typed);
        h().stage().setFocus(nullptr);  // focus out commits
        EXPECT_EQ(s->input()->text(), c.shown) << c.typed;
        // Focus goes back to the field so that the next round's setFocus(nullptr) is a focus out
        // again.
        h().stage().setFocus(s->input()->textField().get());
    }
}

TEST_F(NumericStepperTest, ValueRoundsAndClampsAndAStepAtTheEndCallsNothing) {
    auto s = stepper(0, 100);
    s->setValue(150);
    EXPECT_EQ(s->input()->text(), "100");
    EXPECT_EQ(s->value(), 100);
    int calls = 0;
    s->changeHandler = Handler::make([&](const HandlerArgs&) { ++calls; });
    // At the maximum a step up is clamped back to 100, so the value has not changed and the
    // handler stays silent.
    press(*s->upButton());
    release();
    EXPECT_EQ(s->value(), 100);
    EXPECT_EQ(calls, 0);
    // With no decimals set, the half rounds up: 12.5 shows as 13.
    s->setValue(12.5);
    EXPECT_EQ(s->input()->text(), "13");
    s->setFixedNum(2);
    s->setStep(0.1);
    s->setValue(0.1);
    press(*s->upButton());
    release();
    press(*s->upButton());
    release();
    // In doubles 0.1 + 0.1 + 0.1 is slightly more than 0.3; rounding to two decimals keeps that
    // tail out of the text.
    EXPECT_EQ(s->input()->text(), "0.3");
}

TEST_F(NumericStepperTest, AHeldButtonStepsOnceAndEachPressStepsAgain) {
    auto s = stepper(0, 1000);
    s->setValue(10);
    press(*s->downButton());
    // The step comes with the press itself, before any release.
    EXPECT_EQ(s->value(), 9);
    h().advance(3000);
    EXPECT_EQ(s->value(), 9) << "holding does not repeat";
    release();
    press(*s->upButton());
    release();
    press(*s->upButton());
    h().advance(1000);
    release();
    // 9 plus one step for each of the two presses; the long hold on the second adds nothing.
    EXPECT_EQ(s->value(), 11);
}

TEST_F(NumericStepperTest, DefaultLookGeometry) {
    auto s = stepper(0, 100);
    uitest::frame();
    // The input gets the 60 less a button's 15. The two buttons share the right edge, one above
    // the other, each half of the height of 20.
    EXPECT_EQ(s->input()->width(), 45);
    EXPECT_EQ(s->input()->height(), 20);
    EXPECT_EQ(s->upButton()->width(), 15);
    EXPECT_EQ(s->upButton()->height(), 10);
    EXPECT_EQ(s->upButton()->x(), 45);
    EXPECT_EQ(s->downButton()->x(), 45);
    EXPECT_EQ(s->downButton()->y(), 10);
    s->setDirection(NumericStepper::SERPERATE);
    s->setSpaceX(4);
    s->setWidth(70);
    uitest::frame();
    EXPECT_EQ(s->downButton()->x(), 0);
    // The input's place is 19, the left button's 15 plus the space of 4.
    EXPECT_EQ(s->input()->x(), 19 + 1.5) << "a label stands 1.5 right of its place";
    EXPECT_EQ(s->upButton()->x(), 63);
    // Standing on either side of the input, the buttons no longer share the height, so each takes
    // all 20.
    EXPECT_EQ(s->upButton()->height(), 20);
}

}  // namespace
