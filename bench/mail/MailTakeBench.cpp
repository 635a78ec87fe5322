// Taking a mail's gift from a box of 2,000 as the client does once the server has given it: the
// mail out of the player's list, the credit, the popup, and the open box dropping its row and
// drawing its cells again. Beside it the box's rows filled again with nothing taken (the list
// redrawn), in one run, each side going first every other turn; and the box emptied gift by gift
// against its first take. The deferred work both leave (the box's cells drawn, a changed label
// laid out) runs at the next flush, outside the timed part; the "Drawn" pair runs it inside, on
// both sides.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "../FrameRatio.h"
#include "../scene/SampleIsland.h"
#include "App.h"
#include "SampleMails.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdEmail.h"
#include "me/controller/command/message/CmdEmail.h"
#include "me/controller/command/userface/CmdPlayerOperateFace.h"
#include "me/model/proxy/UserProxy.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/panel/message/UIPanelEmail.h"
#include "me/view/panel/message/UIemailget.h"

namespace {

using EC = me::controller::command::constant::ConstCmdEmail;
using me::model::proxy::UserProxy;
using me::view::panel::message::UIemailget;
using me::view::panel::message::UIPanelEmail;
using platform::data::Value;

// A mail queue reply of n gift mails.
Value queue(int n) {
    return Value::object({{"mailQueue", mailbench::mailQueue(n, "2", "10", "活动奖励：元宝")}});
}

struct Box {
    platform::render::TestHarness harness{800, 480};
    std::shared_ptr<platform::display::Sprite> main = std::make_shared<platform::display::Sprite>();
    Value full;

    explicit Box(int n) : full(queue(n)) {
        scenebench::startSampleGame(harness, main);
        me::ApplicationFacade::getInstance().registerCommand<me::controller::command::message::CmdEmail>(
            EC::EmailCommand);
        refill();
    }
    // The player's list and the open box back to the whole queue (or another one).
    void refill() { refill(full); }
    void refill(const Value& reply) {
        UserProxy::getInstance().takeMailQueue(reply);
        me::ApplicationFacade::getInstance().sendNotification(
            EC::EmailCommand, me::controller::command::userface::CmdPlayerOperateFace::mailBody(),
            EC::EmailCommand_show);
        harness.step(30);
        if (UIPanelEmail::getInstance()->rowCount() != UserProxy::getInstance().emailArr().size())
            std::abort();
    }
    UIPanelEmail& panel() { return *UIPanelEmail::getInstance(); }
};

Box& box() {
    static Box b(2000);
    return b;
}

// What the reply of a take runs: the newest mail given, or the oldest (the box's last row, where a
// player emptying the box from its oldest mail takes).
struct Take {
    bool oldest = false;
    void frame() {
        auto& users = UserProxy::getInstance();
        const auto mail = oldest ? users.emailArr().back() : users.emailArr().front();
        users.removeEmailArr(mail);
        me::controller::command::message::CmdEmail::giftTaken(mail);
        me::module::map::effect::RewardCollect::landAll();
        UIemailget::getInstance()->hide();
    }
};

// The list redrawn: the box's rows filled again for a mail it does not hold (a mail it does not
// hold drops no row, so the box hands the list all its rows anew).
struct Redraw {
    void frame() { box().panel().removeEmail("none"); }
};

// drawn: the deferred work each side leaves is run within its timed part.
void takeAgainstRedraw(benchmark::State& state, bool drawn) {
    auto& b = box();
    Take take;
    Redraw redraw;
    // Whichever side runs second meets the box's list, scroll bar and badges warmed by the first,
    // so the two take turns at going first.
    auto timed = [drawn](auto& side) {
        const auto t0 = std::chrono::steady_clock::now();
        side.frame();
        if (drawn) App::render().renderAll();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    double takes = 0, redraws = 0;
    bool takeFirst = true;
    for (auto _ : state) {
        state.PauseTiming();
        b.refill();
        state.ResumeTiming();
        // The first side's deferred work is run between the two, untimed, so the second neither
        // runs it (a popup's show flushes it) nor gets its own queued into the first's.
        double took = 0, redrew = 0;
        if (takeFirst) {
            took = timed(take);
            App::render().renderAll();
            redrew = timed(redraw);
        } else {
            redrew = timed(redraw);
            App::render().renderAll();
            took = timed(take);
        }
        takeFirst = !takeFirst;
        takes += took;
        redraws += redrew;
        state.SetIterationTime(took);
    }
    state.counters["redraw_ms"] = redraws * 1000 / double(state.iterations());
    state.counters["ratio"] = redraws > 0 ? takes / redraws : 0;
}

void BM_MailTakeOneOf2000(benchmark::State& state) {
    takeAgainstRedraw(state, false);
}
BENCHMARK(BM_MailTakeOneOf2000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MailTakeOneOf2000Drawn(benchmark::State& state) {
    takeAgainstRedraw(state, true);
}
BENCHMARK(BM_MailTakeOneOf2000Drawn)->UseManualTime()->Unit(benchmark::kMillisecond);

// Empties the open box as a player does: the oldest mail first, and, with `frames`, a frame drawn
// between takes (untimed, as it is the screen's cost, not the take's). The time of the takes alone.
double emptyBox(Take& take, bool frames) {
    auto& b = box();
    const std::size_t n = UserProxy::getInstance().emailArr().size();
    double took = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        take.frame();
        took += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (frames) b.harness.step(1);
    }
    if (b.panel().rowCount() != 0) std::abort();
    return took;
}

// Every gift of the box taken one after the other, the oldest first, a frame between takes; the
// time is a take's average, the ratio that average over the first take (from the full box).
void BM_MailTakeEveryOf2000(benchmark::State& state) {
    auto& b = box();
    Take take{true};
    double all = 0, first = 0;
    std::size_t taken = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.refill();
        state.ResumeTiming();
        const std::size_t n = UserProxy::getInstance().emailArr().size();
        const auto t0 = std::chrono::steady_clock::now();
        take.frame();
        const double one = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        b.harness.step(1);
        const double rest = emptyBox(take, true);
        first += one;
        all += one + rest;
        taken += n;
        state.SetIterationTime((one + rest) / double(n));
    }
    state.counters["first_take_ms"] = first * 1000 / double(state.iterations());
    state.counters["ratio"] = first > 0 ? (all / double(taken)) / (first / double(state.iterations())) : 0;
}
BENCHMARK(BM_MailTakeEveryOf2000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A box of 20,000 emptied against one of 2,000, the oldest mail first, with a frame between takes
// or none; the two sizes in turn in one run. "ratio" is the 20,000's time over the 2,000's (ten
// times the mails: linear is 10).
void BM_MailEmptyGrowth(benchmark::State& state) {
    const bool frames = state.range(0) != 0;
    auto& b = box();
    static const Value big = queue(20000);
    Take take{true};
    benchsupport::growthInTurns(
        state,
        [&] {
            b.refill(b.full);
            return emptyBox(take, frames);
        },
        [&] {
            b.refill(big);
            return emptyBox(take, frames);
        });
}
BENCHMARK(BM_MailEmptyGrowth)
    ->ArgName("frames")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
