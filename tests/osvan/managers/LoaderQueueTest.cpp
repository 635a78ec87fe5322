// The resource loader and its queues, against local files of the application directory and the
// development server on loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "App.h"
#include "osvan/core/managers/LoaderManager.h"
#include "osvan/core/managers/MassLoaderManager.h"
#include "osvan/core/managers/ResLoader.h"
#include "platform/amf/AmfFile.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ResourcePackageWriter.h"
#include "platform/net/Loopback.h"

using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using osvan::core::managers::LoaderManager;
using osvan::core::managers::MassLoaderManager;
using osvan::core::managers::ResContent;
using osvan::core::managers::ResLoader;
using platform::data::Value;

namespace {

// What the handlers of one caller received, in order.
struct Calls {
    // Calls and errors share this one log, so a test can check their order across handlers. The
    // handlers capture this, so a Calls object must stay in place until the last of them has run.
    std::vector<std::string> log;
    std::vector<ResContent> contents;
    // Called for failures too: a load that fails also completes, with an empty content.
    osvan::core::handlers::HandlerPtr complete(const std::string& tag) {
        return Handler::make([this, tag](const HandlerArgs& a) {
            log.push_back("complete " + tag);
            contents.push_back(Handler::arg<ResContent>(a, 0));
        });
    }
    // The handler's argument is the path that failed, so an entry reads "error missing
    // missing.txt".
    osvan::core::handlers::HandlerPtr error(const std::string& tag) {
        return Handler::make([this, tag](const HandlerArgs& a) {
            log.push_back("error " + tag + " " + Handler::arg<std::string>(a, 0));
        });
    }
};

// The server keeps the answer back until release() is called, which leaves a download running for
// as long as the test needs.
devserver::Fault hold() {
    devserver::Fault f;
    f.hold = true;
    return f;
}
devserver::Fault delayed(int ms) {
    devserver::Fault f;
    f.delayMs = ms;
    return f;
}

// The cache and the net service belong to ResLoader as a class and not to one loader, so each test
// has to set them up and clear them for the next.
class LoaderFixture : public nettest::Loopback {
  protected:
    void SetUp() override {
        // The base comes first because the service used in the next lines is made ready there.
        Loopback::SetUp();
        service->setLocalRoot("app", root / "app");
        ResLoader::setNetService(service.get());
        ResLoader::clearAllCache();
        // Time-outs and delays read clockMs, so they run out only when a test moves it.
        App::timer().setClock([this] { return clockMs; });
        App::log().setDebugOutput(false);
        // The log is shared too; a line from an earlier test would satisfy logged().
        App::log().clearContents();
    }
    void TearDown() override {
        ResLoader::clearAllCache();
        // Detached before the base shuts down, so that the loaders do not keep a pointer to this
        // fixture's service.
        ResLoader::setNetService(nullptr);
        Loopback::TearDown();
    }
    void file(const std::string& path, const std::string& content) {
        nettest::writeFile(root / "app" / path, content);
    }
    // Ticks the network and, with the manual clock, the timer.
    template <class Pred>
    bool run(Pred done) {
        return pump([&] {
            // The timer ticks before the question is asked, so whatever a tick finishes is seen in
            // the same round.
            App::timer().tick();
            return done();
        });
    }
    bool logged(const std::string& text) const {
        const auto& lines = App::log().lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != l.npos; });
    }
};

}  // namespace

// The cache goes by path alone. The second load asks for another kind and for no caching, and
// still gets the content that was stored as text.
TEST_F(LoaderFixture, ACachedPathCompletesAtOnceWithTheSameContent) {
    file("a.txt", "hello");
    LoaderManager q;
    Calls c;
    q.loadTXT("a.txt", c.complete("1"));
    ASSERT_TRUE(run([&] { return c.contents.size() == 1; }));
    EXPECT_EQ(c.contents[0].value().asString(), "hello");
    // A second load, even uncached, is answered before load returns, with the very same content.
    q.load("a.txt", ResLoader::BYTE, c.complete("2"), nullptr, nullptr, false);
    // ASSERT straight after the call, with no run between: a cached path calls its handler from
    // inside load.
    ASSERT_EQ(c.contents.size(), 2u);
    EXPECT_TRUE(c.contents[1].same(c.contents[0]));
}

TEST_F(LoaderFixture, UncachedLoadsAndEmptyFiles) {
    file("b.txt", "x");
    file("empty.txt", "");
    LoaderManager q;
    Calls c;
    q.loadTXT("b.txt", c.complete("b"), nullptr, nullptr, false);
    q.loadTXT("empty.txt", c.complete("e"));
    ASSERT_TRUE(run([&] { return c.contents.size() == 2; }));
    // The last argument of loadTXT was false, so the content went to the handler but not into the
    // cache.
    EXPECT_TRUE(ResLoader::getResLoaded("b.txt").empty());
    // An empty text is a success and a cache hit.
    EXPECT_EQ(c.contents[1].value().asString(), "");
    // empty() tells whether there is a content at all, not whether its text has any length. An
    // empty file must not look like a failed load.
    EXPECT_FALSE(ResLoader::getResLoaded("empty.txt").empty());
}

// The missing file fails first and goes to the back, so "ok" completes before it. The second
// failure is final: the error handler runs, then the complete handler with an empty content.
TEST_F(LoaderFixture, AFailedPathIsRetriedOnceAtTheBackThenReported) {
    file("ok.txt", "ok");
    LoaderManager q;
    Calls c;
    q.loadTXT("missing.txt", c.complete("missing"), nullptr, c.error("missing"));
    q.loadTXT("ok.txt", c.complete("ok"));
    ASSERT_TRUE(run([&] { return c.log.size() == 3; }));
    EXPECT_EQ(c.log,
              (std::vector<std::string>{"complete ok", "error missing missing.txt", "complete missing"}));
    EXPECT_TRUE(c.contents.back().empty());
    // Two sources write to the log: the queue warns with the path and the loader reports the
    // error.
    EXPECT_TRUE(logged("[warn][osvan.core.managers::LoaderManager]load error: missing.txt"));
    EXPECT_TRUE(logged("[error][osvan.core.managers::ResLoader]Load Error:"));
    // The retry is spent for the life of the queue: the next failure is final at once.
    c.log.clear();
    // Counted from here, because the first round has already left lines of the same text.
    const auto linesBefore = App::log().lines().size();
    q.loadTXT("missing.txt", c.complete("again"), nullptr, c.error("again"));
    ASSERT_TRUE(run([&] { return c.log.size() == 2; }));
    EXPECT_EQ(c.log, (std::vector<std::string>{"error again missing.txt", "complete again"}));
    // One loader error and one queue warning, no second download.
    EXPECT_EQ(App::log().lines().size() - linesBefore, 2u);
}

// The held answer keeps slow.txt running, so the other two wait in the queue and both cases of
// tryToCloseLoad can be met.
TEST_F(LoaderFixture, ClosingByPathDropsAQueuedRequestOrMovesOnFromTheRunningOne) {
    server->setPathFault("/slow.txt", hold());
    serve("slow.txt", "s");
    file("next.txt", "n");
    file("dropped.txt", "d");
    LoaderManager q;
    Calls c;
    q.loadTXT(url("/slow.txt"), c.complete("slow"));
    q.loadTXT("dropped.txt", c.complete("dropped"));
    q.loadTXT("next.txt", c.complete("next"));
    q.tryToCloseLoad("dropped.txt");
    // Two were waiting and one is gone; the running download does not count.
    EXPECT_EQ(q.queued(), 1u);
    q.tryToCloseLoad(url("/slow.txt"));
    EXPECT_TRUE(logged("Try to close load: " + url("/slow.txt")));
    ASSERT_TRUE(run([&] { return !c.log.empty(); }));
    // Let go only after next.txt has completed. Neither closed request may show up in the log,
    // complete or error.
    server->release();
    EXPECT_EQ(c.log, std::vector<std::string>{"complete next"});
}

TEST_F(LoaderFixture, AStalledDownloadTimesOutAndNothingIsCached) {
    server->setPathFault("/stall.bin", hold());
    serve("stall.bin", "never");
    // A loader on its own, with no queue behind it, so there is no retry and the time-out shows
    // directly.
    ResLoader loader;
    Calls c;
    loader.load(url("/stall.bin"), ResLoader::BYTE, c.complete("s"));
    // Real waiting, to let the request get under way. The clock of the timer stands still
    // meanwhile.
    for (int i = 0; i < 5; ++i) {
        service->wait(10);
        service->update();
    }
    // The limit is 5000 ms without progress: at 4999 nothing happens, and one more millisecond
    // ends the load.
    clockMs += 4999;
    App::timer().tick();
    EXPECT_TRUE(c.log.empty());
    clockMs += 1;
    App::timer().tick();
    server->release();
    ASSERT_EQ(c.log.size(), 1u);
    // A time-out completes with an empty content, and the loader is free again.
    EXPECT_TRUE(c.contents[0].empty());
    EXPECT_FALSE(loader.loading());
    EXPECT_TRUE(logged("[error][osvan.core.managers::ResLoader]load time out:" + url("/stall.bin")));
    EXPECT_TRUE(ResLoader::getResLoaded(url("/stall.bin")).empty());
}

// Content that arrives but cannot be decoded counts as a failed load: it completes empty and is
// kept out of the cache.
TEST_F(LoaderFixture, KindsDecodeOrFailToNothing) {
    Value db = Value::object({{"a.xml", Value("<View/>")}});
    // The packed file is made by the encoder of the same library, so the test needs no binary file
    // beside it.
    auto packed = platform::amf::AmfFile::encode(db);
    file("ui.sth", std::string(packed.begin(), packed.end()));
    file("bad.sth", "not zlib at all");
    file("plain.amf", "\x05 no marker");
    LoaderManager q;
    Calls c;
    q.loadDB("ui.sth", c.complete("db"));
    q.loadDB("bad.sth", c.complete("bad"));
    q.loadAMF("plain.amf", c.complete("amf"));
    // No second try, so each bad file completes on its first failure.
    q.retryNum = 0;
    ASSERT_TRUE(run([&] { return c.contents.size() == 3; }));
    EXPECT_EQ(c.contents[0].value()["a.xml"].asString(), "<View/>");
    EXPECT_TRUE(c.contents[1].empty());
    EXPECT_TRUE(c.contents[2].empty());
    EXPECT_TRUE(ResLoader::getResLoaded("plain.amf").empty());
}

// gone.txt does not exist. Its failure still counts as done, or the group would never complete.
TEST_F(LoaderFixture, LoadAssetsCompletesOnceAfterEveryItemEvenAFailedOne) {
    file("one.txt", "1");
    LoaderManager q;
    q.retryNum = 0;
    int completes = 0;
    std::vector<double> fractions;
    q.loadAssets(
        {{"one.txt", ResLoader::TXT, 100}, {"gone.txt", ResLoader::TXT, 300}},
        Handler::make([&](const HandlerArgs&) { ++completes; }),
        Handler::make([&](const HandlerArgs& a) { fractions.push_back(Handler::arg<double>(a, 0)); }));
    ASSERT_TRUE(run([&] { return completes > 0; }));
    EXPECT_EQ(completes, 1);
    // The share must not pass 1 even though one item brought no data. If no progress was reported,
    // this loop checks nothing.
    for (double f : fractions)
        EXPECT_LE(f, 1.0);
}

// The second request finds its path already asked for and joins it: one download calls both
// handlers, in the order they were added, with the same content.
TEST_F(LoaderFixture, PriorityQueueSharesOneDownloadPerPath) {
    serve("p.bin", "pic");
    MassLoaderManager m;
    m.maxLoader = 1;
    Calls c;
    // The server counts on through the test, so only the difference is compared.
    const auto before = server->requestCount();
    m.loadBYTE(url("/p.bin"), 1, c.complete("first"));
    m.loadBYTE(url("/p.bin"), 1, c.complete("second"));
    ASSERT_TRUE(run([&] { return c.log.size() == 2; }));
    EXPECT_EQ(server->requestCount() - before, 1u);
    EXPECT_EQ(c.log, (std::vector<std::string>{"complete first", "complete second"}));
    EXPECT_TRUE(c.contents[0].same(c.contents[1]));
}

// With one loader, busy.bin and its 200 ms hold the only place while the others queue up, so the
// order comes from the levels and not from the calls. Level 7 is cut to 4, the last. early and
// gone go first at level 0; gone fails and is queued again behind late, then fails for good.
TEST_F(LoaderFixture, PriorityQueueServesLowerLevelsFirstAndRetriesAtTheLast) {
    server->setPathFault("/busy.bin", delayed(200));
    serve("busy.bin", "b");
    serve("late.bin", "l");
    serve("early.bin", "e");
    MassLoaderManager m;
    m.maxLoader = 1;
    Calls c;
    m.loadBYTE(url("/busy.bin"), 1, c.complete("busy"));
    m.loadBYTE(url("/late.bin"), 7, c.complete("late"));  // waits at level 4
    m.loadBYTE(url("/early.bin"), 0, c.complete("early"));
    m.loadBYTE(url("/gone.bin"), 0, c.complete("gone"), nullptr, c.error("gone"));
    ASSERT_TRUE(run([&] { return c.log.size() == 5; }));
    // The missing picture is retried behind the level-4 request, then reported.
    EXPECT_EQ(c.log, (std::vector<std::string>{"complete busy", "complete early", "complete late",
                                               "error gone " + url("/gone.bin"), "complete gone"}));
    EXPECT_TRUE(logged("mass load error: " + url("/gone.bin")));
    // Failed downloads must give their place back as well; with one loader a lost place would stop
    // the queue.
    EXPECT_EQ(m.inFlight(), 0);
}

namespace {
// A 6 x 2 PNG of one colour.
const std::vector<std::uint8_t> kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x7b,
    0x5d, 0xad, 0x5e, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x30,
    0x4e, 0x9b, 0xf9, 0x1f, 0x1b, 0x66, 0xc0, 0x25, 0x01, 0x00, 0x82, 0x32, 0x1a, 0x4d, 0x6e,
    0x60, 0xb2, 0xae, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
}  // namespace

TEST_F(LoaderFixture, PicturesAndPackagesDecodeIntoBitmapsAndTheAssetStore) {
    App::asset();  // installs the decoders
    platform::display::ResourcePackageWriter w;
    w.addBitmap("pkg_icon", kPng);
    const auto pkg = w.bytes();
    // Built from iterators, so zero bytes inside the package are kept.
    file("skin.pkg", std::string(pkg.begin(), pkg.end()));
    file("pic.png", std::string(kPng.begin(), kPng.end()));
    file("notapic.png", "text, not a picture");
    MassLoaderManager m;
    m.retryNum = 0;
    Calls c;
    m.loadSWF("skin.pkg", 1, c.complete("pkg"));
    m.loadBMD("pic.png", 1, c.complete("pic"));
    m.loadBMD("notapic.png", 1, c.complete("bad"));
    ASSERT_TRUE(run([&] { return c.contents.size() == 3; }));
    // A package completes with the number 1 and not with its pictures; those are found in the
    // asset store under their names.
    EXPECT_EQ(c.contents[0].value().toInt(), 1);
    EXPECT_TRUE(App::asset().hasClass("pkg_icon"));
    // ASSERT because the next line and the last check dereference the bitmap.
    ASSERT_TRUE(c.contents[1].bitmap());
    EXPECT_EQ(c.contents[1].bitmap()->width(), 6);
    EXPECT_TRUE(c.contents[2].empty());
    // Clearing a cached picture releases it for every holder.
    ResLoader::clearResLoaded("pic.png");
    // The holder's pointer stays valid but its bitmap is disposed. Whoever keeps a content past a
    // clear must ask disposed() before using it.
    EXPECT_TRUE(c.contents[1].bitmap()->disposed());
}

// A look-up kept beside the cache's change count is trusted while the count stays: it must move
// on every change of an entry, a download's included, and on nothing else.
TEST_F(LoaderFixture, TheCacheChangeCountMovesOnEveryChangeAndOnlyThen) {
    file("kept.txt", "k");
    file("loose.txt", "l");
    LoaderManager q;
    Calls c;
    const auto picture = [](std::uint32_t argb) {
        return platform::display::BitmapData::create(2, 2, true, argb);
    };
    // A step names what it does, does it, and says whether the count must change. The steps build
    // on each other: replacing and clearing p.png need the entry made before, and the last step
    // needs kept.txt still in the cache.
    struct Step {
        const char* what;
        std::function<void()> run;
        bool moves;
    };
    const Step steps[] = {
        {"a download kept",
         [&] {
             q.loadTXT("kept.txt", c.complete("k"));
             run([&] { return c.contents.size() == 1; });
         },
         true},
        {"a download not kept",
         [&] {
             q.loadTXT("loose.txt", c.complete("l"), nullptr, nullptr, false);
             run([&] { return c.contents.size() == 2; });
         },
         false},
        {"a cached path loaded again", [&] { q.loadTXT("kept.txt", c.complete("k2")); }, false},
        {"looked up",
         [] {
             ResLoader::findResLoaded("kept.txt");
             ResLoader::getResLoaded("none");
         },
         false},
        {"a new entry", [&] { ResLoader::setResLoaded("p.png", picture(0xff112233u)); }, true},
        {"the entry replaced", [&] { ResLoader::setResLoaded("p.png", picture(0xff445566u)); }, true},
        {"an empty content refused", [] { ResLoader::setResLoaded("q.png", ResContent{}); }, false},
        {"a missing path cleared", [] { ResLoader::clearResLoaded("none"); }, false},
        {"an entry cleared", [] { ResLoader::clearResLoaded("p.png"); }, true},
        {"the whole cache cleared", [] { ResLoader::clearAllCache(); }, true},
    };
    for (const auto& step : steps) {
        const std::uint64_t before = ResLoader::cacheChanges();
        step.run();
        // Only whether the count differs is checked, not by how much, so one change may move it by
        // more than one.
        EXPECT_EQ(ResLoader::cacheChanges() != before, step.moves) << step.what;
    }
    // The steps ignore what run returns, so this is the proof that both downloads finished.
    // "complete k2" is there although nothing ran after that load, since a cached path is answered
    // at once.
    EXPECT_EQ(c.log, (std::vector<std::string>{"complete k", "complete l", "complete k2"}));
}
