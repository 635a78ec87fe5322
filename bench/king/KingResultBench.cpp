// The king results list with a finished round table of 4,095 matches (a 4,096-player tournament),
// headless with the project's layout and pictures: filling the list from the reply beside
// decoding the reply's text, and a frame that scrolls the list by a few pixels beside a frame of
// the same list standing still (nothing drawn, and drawn again in its window), each pair
// alternating in one run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "../FrameRatio.h"
#include "../StillDrawn.h"
#include "App.h"
#include "me/view/panel/kingFight/UIPanelKingFightResult.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/ScrollBar.h"
#include "osvan/core/utils/Context.h"
#include "platform/data/Json.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/TestHarness.h"
#include "support/ProjectResources.h"

namespace {

using me::view::panel::kingFight::UIPanelKingFightResult;
using platform::data::Json;
using platform::data::Value;

// Rounds "2048" (or another first round) down to "1", every match fought, both sides present.
std::string replyText(int first = 2048) {
    Value logics = Value::object();
    int player = 1;
    for (int n = first; n >= 1; n /= 2) {
        Value matches = Value::array();
        for (int i = 0; i < n; ++i) {
            const std::string a = std::to_string(i + 1), b = std::to_string(2 * n - i);
            Value team = Value::object({{a, Value::object({{"oid", "p" + std::to_string(player)},
                                                           {"name", "选手" + std::to_string(player)},
                                                           {"img", "img_head1.png"}})},
                                        {b, Value::object({{"oid", "p" + std::to_string(player + 1)},
                                                           {"name", "选手" + std::to_string(player + 1)},
                                                           {"img", "img_head2.png"}})}});
            player += 2;
            matches.push(
                Value::object({{"fightTeam", team}, {"fightLogic", Value::object({{"result", "1"}})}}));
        }
        logics.set(std::to_string(n), matches);
    }
    return Json::stringify(Value::object({{"fightLogics", logics}}));
}

struct Screen {
    platform::render::TestHarness harness{800, 480};
    std::shared_ptr<platform::display::Sprite> main = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<UIPanelKingFightResult> panel;
    std::string text = replyText();
    Value reply = Json::parse(text);

    Screen() {
        App::log().setDebugOutput(false);
        harness.stage().addChild(main);
        App::init(*main);
        osvan::core::utils::Context::getInstance().init(harness.stage());
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
        panel = UIPanelKingFightResult::getInstance();
        panel->initComponent();
        harness.stage().addChild(panel);
        panel->OnCallbackTheFinshedResult(reply);
        harness.step(2);
    }
};

Screen& screen() {
    static Screen s;
    return s;
}

struct Fill {
    void frame() { screen().panel->OnCallbackTheFinshedResult(screen().reply); }
};
struct Decode {
    std::size_t size = 0;
    void frame() { size += Json::parse(screen().text)["fightLogics"].size(); }
};

void BM_KingResultFill(benchmark::State& state) {
    Fill ours;
    Decode peer;
    benchsupport::alternateFrames(state, ours, peer);
}
BENCHMARK(BM_KingResultFill)->UseManualTime()->Unit(benchmark::kMillisecond);

// The list filled from a tournament of 65,536 players (65,535 matches) against one of 4,096 (4,095),
// in turn, each with the frame that draws it; "ratio" is the larger's time over the smaller's (16
// times the matches).
void BM_KingResultFillGrowth(benchmark::State& state) {
    auto& s = screen();
    static const Value big = Json::parse(replyText(32768));
    auto fill = [&s](const Value& reply, std::size_t rows) {
        const auto t0 = std::chrono::steady_clock::now();
        s.panel->OnCallbackTheFinshedResult(reply);
        // The list's deferred work (its cells drawn anew) is the fill's too.
        s.harness.step(1);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // Every match a row, and a title a round.
        if (s.panel->rows().size() != rows) std::abort();
        return took;
    };
    benchsupport::growthInTurns(
        state, [&] { return fill(s.reply, 4095 + 12); }, [&] { return fill(big, 65535 + 16); });
}
BENCHMARK(BM_KingResultFillGrowth)->UseManualTime()->Unit(benchmark::kMillisecond);

struct Scrolling {
    double at = 0;
    void frame() {
        auto& s = screen();
        if (const auto& bar = s.panel->recordList->scrollBar()) {
            at = at + 7 > bar->max() ? 0 : at + 7;
            bar->setValue(at);
        }
        s.harness.step(1);
    }
};
struct Still {
    void frame() { screen().harness.step(1); }
};

void BM_KingResultScrollFrame(benchmark::State& state) {
    Scrolling ours;
    Still peer;
    benchsupport::alternateFrames(state, ours, peer);
}
BENCHMARK(BM_KingResultScrollFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KingResultScrollFrameVsStillDrawn(benchmark::State& state) {
    Scrolling ours;
    // The list standing still but drawn again in its window.
    benchsupport::StillDrawn peer(screen().harness, *screen().panel->recordList);
    benchsupport::alternateFrames(state, ours, peer);
}
BENCHMARK(BM_KingResultScrollFrameVsStillDrawn)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
