#pragma once
// The bid dialog of both auctions as the player works it: the stepper's field tapped, emptied
// and typed into, the bid button tapped; a refused bid sends nothing and takes nothing, an
// accepted one goes out as typed.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "MenuLinkHarness.h"
#include "me/view/panel/auction/UIPanelBiddingAlert.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/NumericStepper.h"
#include "osvan/core/components/TextInput.h"
#include "platform/events/Keyboard.h"

namespace linktest {

class BidDialogHarness : public MenuLinkHarness {
  protected:
    using Dialog = me::view::panel::auction::UIPanelBiddingAlert;

    struct RefusedBid {
        std::int32_t yuanbao;
        const char* typed;
        const char* warning;
    };

    void TearDown() override {
        Dialog::getInstance()->hide();
        MenuLinkHarness::TearDown();
    }

    static Dialog& dialog() { return *Dialog::getInstance(); }

    static void tapCentre(platform::display::DisplayObject& d, double w, double h) {
        const auto at = d.localToGlobal({w / 2, h / 2});
        uitest::ui().harness.tap(at.x, at.y);
    }

    // Types the bid over whatever the field holds, then taps the bid button.
    void typeAndBid(const std::string& digits) {
        using platform::events::Keyboard;
        auto& h = uitest::ui().harness;
        advance(1000);  // the dialog's opening effect has played
        uitest::frame();
        auto& input = *dialog().num->input();
        tapCentre(input, input.width(), input.height());
        h.key(Keyboard::A, true);
        h.key(Keyboard::BACKSPACE);
        h.type(digits);
        tapCentre(*dialog().buyBtn, dialog().buyBtn->width(), dialog().buyBtn->height());
    }

    // In the open dialog: the warning, the dialog still open with the typed bid, nothing sent
    // and the balance as it was.
    void expectRefused(const RefusedBid& c) {
        const std::size_t n = server->calls().size();
        typeAndBid(c.typed);
        ASSERT_TRUE(warning().isShown()) << c.typed;
        EXPECT_EQ(warning().text(), c.warning) << c.typed;
        EXPECT_TRUE(dialog().isShown()) << "a refused bid leaves the dialog open";
        EXPECT_EQ(dialog().num->input()->text(), c.typed) << "with the bid as typed";
        advance(2000);
        EXPECT_EQ(server->calls().size(), n) << c.typed;
        EXPECT_EQ(user().yuanbao, c.yuanbao) << c.typed;
        closePopups();
    }

    // Each case in a dialog opened afresh with its balance.
    void expectRefused(const std::function<void()>& open, std::initializer_list<RefusedBid> cases) {
        for (const auto& c : cases) {
            user().yuanbao = c.yuanbao;
            open();
            ASSERT_TRUE(dialog().isShown()) << c.typed;
            expectRefused(c);
            dialog().hide();
        }
    }

    // A dialog opened in time with 1000 yuanbao on a listing of minimum 100, whose time runs out
    // within waitMs: every bid typed then, one the balance and the minimum let through, one above
    // the balance and one below the minimum, gets the time's refusal.
    void expectRefusedOnceOver(const std::function<void()>& open, std::int64_t waitMs) {
        user().yuanbao = 1000;
        open();
        ASSERT_TRUE(dialog().isShown());
        EXPECT_GT(dialog().remaining(), 0) << "opened in time";
        advance(waitMs);
        EXPECT_EQ(dialog().remaining(), 0);
        for (const char* typed : {"150", "5000", "60"})
            expectRefused({1000, typed, Dialog::kOver});
    }

    // The bid typed into a dialog opened with 1000 yuanbao: the arguments of the call it sent.
    Value sentFor(const std::function<void()>& open, const std::string& typed, int code) {
        user().yuanbao = 1000;
        open();
        const std::size_t n = server->calls().size();
        typeAndBid(typed);
        if (!settle(n + 1)) return Value();
        EXPECT_FALSE(dialog().isShown());
        // The answer taken (its warning shows) before the next case sets the balance.
        EXPECT_TRUE(run([] { return warning().isShown(); }));
        closePopups();
        return lastCallOf(code)["paras"];
    }
};

}  // namespace linktest
