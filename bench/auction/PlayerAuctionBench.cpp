// The player auction over 5,000 listings (and its my-bids tab over 50,000), headless with the project's
// layout and pictures: the all-listings and my-bids tabs drawn from their replies and scrolled a few pixels a
// frame, each with listings carrying 100-bid histories beside a second screen with the same listings and no
// histories, the pair alternating in one run.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../FrameRatio.h"
#include "App.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/auction/UIPanelPlayerAuction.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/ScrollBar.h"
#include "osvan/core/utils/Context.h"
#include "platform/data/Json.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/TestHarness.h"
#include "support/ProjectResources.h"

namespace {

using me::view::panel::auction::UIPanelPlayerAuction;
using platform::data::Json;
using platform::data::Value;

// Times frames of the auction panel in pairs, to show what long bid histories cost. A Side holds
// one panel with its generated reply, and the single Screen keeps the sides on one headless stage.
// Draw and Scroll each make a frame by showing their side, doing its work and stepping the
// harness, and alternateFrames receives one of them for each side. The Screen lives across
// benchmarks, so panels keep their state from one to the next, and a scroll run first sets its tab
// and position.
constexpr double kNow = 1798855200;
constexpr int kListings = 5000;
constexpr int kManyListings = 50000;
constexpr int kBids = 100;

// Listings of every kind; with bids, 100 of them, the player's among them.
Value listings(int bids, int count) {
    static const char* goods[] = {"1", "3", "2", "3001"};
    Value out = Value::array();
    for (int i = 0; i < count; ++i) {
        // The history is built as JSON text because it goes into the reply as a string, not as a
        // nested object. With no bids it stays "{}".
        std::string history = "{";
        for (int b = 0; b < bids; ++b) {
            if (b) history += ",";
            // Keys count up by one from kNow - 10000, so no two bids share one. The cast to a
            // whole number keeps to_string from writing decimals. Bids 0, 7, 14 and so on to 98
            // are the player's, 15 of the 100.
            history += "\"" + std::to_string(static_cast<long long>(kNow) - 10000 + b) + "\":{\"oid\":\"" +
                       (b % 7 == 0 ? std::string("bench") : "p" + std::to_string(b)) +
                       "\",\"price\":" + std::to_string(100 + b * 10) + "}";
        }
        history += "}";
        // The current price agrees with the last bid in the history: 100 + 99 * 10 = 1090 for 100
        // bids. End times start at kNow + 3600 and differ by one, so no listing has ended at kNow.
        out.push(Value::object({{"itemid", "l" + std::to_string(i)},
                                {"sellerid", "s" + std::to_string(i % 50)},
                                {"sellername", "卖家" + std::to_string(i % 50)},
                                {"currpeopleid", bids ? "p1" : ""},
                                {"currpeoplename", bids ? "出价人" : ""},
                                {"currprice", Value(bids ? 100 + (bids - 1) * 10 : 0)},
                                {"contents", "{\"itemid\":\"" + std::string(goods[i % 4]) +
                                                 "\",\"num\":" + std::to_string(1 + i % 9) + "}"},
                                {"startprice", Value(100 + i % 300)},
                                {"addstep", Value(10)},
                                {"auchistory", history},
                                {"endts", Value(kNow + 3600 + i)}}));
    }
    return out;
}

struct Side {
    std::shared_ptr<UIPanelPlayerAuction> panel =
        osvan::core::components::Component::create<UIPanelPlayerAuction>();
    Value main, bids;
    double at = 0;

    // bids is declared after main and so is initialised after it, which is why main is filled in
    // the body, once bids is ready.
    explicit Side(int historyBids, int count = kListings) : bids(listings(historyBids, count)) {
        main = Value::object({{"auctionitems", bids}});
        panel->initComponent();
    }
    // Tab 0 takes the reply object with its "auctionitems" field; any other value takes the bare
    // array through the my-bids path.
    void draw(int tab) {
        if (tab == 0)
            panel->requestPlayerAuctionItemsCallback(main, true);
        else
            panel->initPlayerBiddingRecordInfo(bids);
    }
    void scroll() {
        if (const auto& bar = panel->auctionItemList->scrollBar()) {
            // Moves on by 7 and goes back to the top instead of passing the end: with a maximum of
            // 100, 91 goes to 98 and then to 0. A panel without a scroll bar is left as it is.
            at = at + 7 > bar->max() ? 0 : at + 7;
            bar->setValue(at);
        }
    }
};

struct Screen {
    // Declared first, so it exists before the constructor body uses its stage and is destroyed
    // after the panels.
    platform::render::TestHarness harness{800, 480};
    std::shared_ptr<platform::display::Sprite> main = std::make_shared<platform::display::Sprite>();
    std::unique_ptr<Side> full, bare;
    // The 50,000's pair, made on first use.
    std::unique_ptr<Side> manyFull, manyBare;

    Screen() {
        App::log().setDebugOutput(false);
        harness.stage().addChild(main);
        App::init(*main);
        osvan::core::utils::Context::getInstance().init(harness.stage());
        // Layouts and skins go in before the first panel is created.
        testsupport::installProjectLayouts();
        testsupport::installProjectSkins();
        auto& user = *me::model::proxy::UserProxy::getInstance().user();
        // The same id that listings() gives to every seventh bid, so the histories contain bids by
        // this user.
        user.openid = "bench";
        user.setTs(kNow);
        // Registers the cards' runtime names.
        UIPanelPlayerAuction::getInstance();
        full = std::make_unique<Side>(kBids);
        bare = std::make_unique<Side>(0);
        harness.stage().addChild(full->panel);
        harness.stage().addChild(bare->panel);
    }
    // Kept apart from the constructor because the full side alone carries 50,000 * 100 = 5 million
    // bids as text. The early return lets the benchmark be entered repeatedly without building the
    // pair again.
    void makeMany() {
        if (manyFull) return;
        manyFull = std::make_unique<Side>(kBids, kManyListings);
        manyBare = std::make_unique<Side>(0, kManyListings);
        harness.stage().addChild(manyFull->panel);
        harness.stage().addChild(manyBare->panel);
    }
    // Only one side is on show in a frame.
    void show(Side& s) {
        // The large pair is null until makeMany() has run, hence the check.
        for (Side* side : {full.get(), bare.get(), manyFull.get(), manyBare.get()})
            if (side) side->panel->setVisible(side == &s);
    }
    void onTab(int tab) {
        for (Side* s : {full.get(), bare.get()}) {
            s->draw(tab);
            // Both sides restart from the same position, so they scroll in step. The two harness
            // steps then show the new tab before any measured frame.
            s->at = 0;
        }
        harness.step(2);
    }
};

// Built on the first call and then shared, so the project's setup happens once in the process.
Screen& screen() {
    static Screen s;
    return s;
}

struct Draw {
    Side& side;
    int tab;
    void frame() {
        screen().show(side);
        // Fills the tab again in each frame, so the cost of building it from the reply is part of
        // what is measured.
        side.draw(tab);
        screen().harness.step(1);
    }
};

struct Scroll {
    Side& side;
    void frame() {
        screen().show(side);
        side.scroll();
        screen().harness.step(1);
    }
};

void drawTab(benchmark::State& state, int tab) {
    // No onTab() is needed here, since each frame draws its own tab.
    Draw ours{*screen().full, tab}, peer{*screen().bare, tab};
    benchsupport::alternateFrames(state, ours, peer);
}

void scrollTab(benchmark::State& state, int tab) {
    screen().onTab(tab);
    Scroll ours{*screen().full}, peer{*screen().bare};
    benchsupport::alternateFrames(state, ours, peer);
}

void BM_PlayerAuctionAllDraw(benchmark::State& state) {
    drawTab(state, 0);
}
void BM_PlayerAuctionMyBidsDraw(benchmark::State& state) {
    drawTab(state, 1);
}
void BM_PlayerAuctionMyBidsDraw50000(benchmark::State& state) {
    // Must come before the next line, which dereferences the pair.
    screen().makeMany();
    Draw ours{*screen().manyFull, 1}, peer{*screen().manyBare, 1};
    benchsupport::alternateFrames(state, ours, peer);
}
void BM_PlayerAuctionAllScrollFrame(benchmark::State& state) {
    scrollTab(state, 0);
}
void BM_PlayerAuctionMyBidsScrollFrame(benchmark::State& state) {
    scrollTab(state, 1);
}

// With manual time the library reports the times handed to it, not the length of the whole loop,
// in which both sides take turns.
BENCHMARK(BM_PlayerAuctionAllDraw)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerAuctionMyBidsDraw)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerAuctionMyBidsDraw50000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerAuctionAllScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerAuctionMyBidsScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
