/*
 * Checks URLLoader over loopback HTTPS and on local files, mostly through the order of the events
 * it reports. load() only starts the work; handlers run from the service's update(), so the tests
 * attach a Recorder, tick until it has ended, and compare what it saw. URLLoaderTest uses the
 * loopback server with injected faults, while LocalFiles has its own service over temporary
 * folders and needs no server. Stall and time limits follow clockMs, which moves only when a test
 * changes it, whereas pumping and receive() take real time. The last test destroys the service
 * before its users.
 */
#include "platform/net/NetConnection.h"
#include "platform/net/URLLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Loopback.h"

using platform::net::NetError;
using platform::net::NetErrorKind;
using platform::net::NetService;
using platform::net::NetSettings;
using platform::net::URLLoader;
using platform::net::URLLoaderDataFormat;
using platform::net::URLRequest;

namespace {

using Progress = std::pair<std::uint64_t, std::uint64_t>;

// Everything a loader reported, in order.
struct Recorder {
    std::vector<std::string> events;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    int status = 0;
    bool completed = false;
    bool failed = false;
    NetError error;

    // The handlers capture this recorder's address, so it must stay where it is for as long as the
    // loader can still report.
    void attach(URLLoader& l) {
        l.onOpen = [this] { events.push_back("open"); };
        l.onProgress = [this](std::uint64_t a, std::uint64_t b) {
            // A run of progress events becomes one entry, because their number depends on how the
            // data happens to arrive. The full list of pairs is kept in progress, and the event
            // order stays comparable.
            if (events.empty() || events.back() != "progress") events.push_back("progress");
            progress.emplace_back(a, b);
        };
        l.onHttpStatus = [this](int s) {
            events.push_back("status");
            status = s;
        };
        l.onComplete = [this] {
            events.push_back("complete");
            completed = true;
        };
        l.onIoError = [this](const NetError& e) {
            events.push_back("ioError");
            failed = true;
            error = e;
        };
        l.onSecurityError = [this](const NetError& e) {
            events.push_back("securityError");
            failed = true;
            error = e;
        };
    }
    // Only completion and the two error events end a load; open, progress and status can all be
    // followed by more.
    bool ended() const { return completed || failed; }
};

class URLLoaderTest : public nettest::Loopback {};

// Repeats the alphabet, so 28 characters end in "ab". A lost or misplaced piece of the body then
// usually changes the text, which a single repeated letter would not show.
std::string bigText(std::size_t n) {
    std::string s;
    s.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        s.push_back(static_cast<char>('a' + i % 26));
    return s;
}

TEST_F(URLLoaderTest, LoadsOverHttpsWithProgressAndStatus) {
    std::string content = bigText(300000);
    serve("Vessimo/Gameserver/big.txt", content);
    URLLoader loader(*service);
    loader.dataFormat = URLLoaderDataFormat::Text;
    Recorder r;
    r.attach(loader);
    // The query goes along with the request but does not keep the server from finding the file.
    loader.load(URLRequest(url("/Vessimo/Gameserver/big.txt?ver=123")));
    EXPECT_TRUE(r.events.empty()) << "events come from update(), never from load()";
    ASSERT_TRUE(pump([&] { return r.ended(); }));
    // The status is reported after the body and just before completion, not when the headers
    // arrive.
    EXPECT_EQ(r.events, (std::vector<std::string>{"open", "progress", "status", "complete"}));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(loader.text(), content);
    ASSERT_FALSE(r.progress.empty());
    // Strictly rising: an event that brings no new bytes would fail here.
    for (std::size_t i = 1; i < r.progress.size(); ++i)
        EXPECT_GT(r.progress[i].first, r.progress[i - 1].first);
    EXPECT_EQ(r.progress.back(), Progress(content.size(), content.size()));
    EXPECT_FALSE(loader.loading());
    EXPECT_EQ(service->activeCount(), 0u);
}

TEST_F(URLLoaderTest, UnknownTotalIsReportedAsZero) {
    std::string content = bigText(50000);
    serve("chunked.bin", content);
    // A chunked reply announces no length, so the loader cannot know the total while bytes are
    // coming in. Progress then carries 0 as the total, and bytesTotal() gives the real size only
    // after the end.
    devserver::Fault f;
    f.chunked = true;
    server->setPathFault("/chunked.bin", f);
    URLLoader loader(*service);
    Recorder r;
    r.attach(loader);
    loader.load(URLRequest(url("/chunked.bin")));
    ASSERT_TRUE(pump([&] { return r.ended(); }));
    ASSERT_TRUE(r.completed);
    for (auto& [loaded, total] : r.progress)
        EXPECT_EQ(total, 0u);
    EXPECT_EQ(loader.bytes().size(), content.size());
    EXPECT_EQ(loader.bytesTotal(), content.size()) << "known at the end";
}

TEST_F(URLLoaderTest, TextDropsTheByteOrderMark) {
    serve("bom.txt", "\xEF\xBB\xBF神兽");
    URLLoader loader(*service);
    loader.dataFormat = URLLoaderDataFormat::Text;
    Recorder r;
    r.attach(loader);
    loader.load(URLRequest(url("/bom.txt")));
    ASSERT_TRUE(pump([&] { return r.ended(); }));
    EXPECT_EQ(loader.text(), "神兽");
    // Three bytes of mark and two characters of three bytes each make 9. Only text() leaves the
    // mark out; bytes() returns the body as it came.
    EXPECT_EQ(loader.bytes().size(), 9u);
}

TEST_F(URLLoaderTest, ErrorStatusesReportStatusThenIoError) {
    serve("present.txt", "x");
    struct Case {
        std::string path;
        int inject;
        int expected;
    };
    // An inject value of 0 sets no fault, so the first case gets its 404 from a file that really
    // is missing. The others ask for a file that exists and get the injected status instead.
    for (const Case& c : {Case{"/missing.txt", 0, 404}, Case{"/present.txt", 500, 500},
                          Case{"/present.txt", 403, 403}, Case{"/present.txt", 503, 503}}) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.expected));
        // Path faults stay in place, so the one from the previous round is removed first.
        server->clearFaults();
        if (c.inject) {
            devserver::Fault f;
            f.httpStatus = c.inject;
            server->setPathFault(c.path, f);
        }
        URLLoader loader(*service);
        Recorder r;
        r.attach(loader);
        loader.load(URLRequest(url(c.path)));
        ASSERT_TRUE(pump([&] { return r.ended(); }));
        EXPECT_FALSE(r.completed);
        // Guards the index two places from the end. Only the last two events are compared, since
        // an error reply may carry a body and so bring progress events before them.
        ASSERT_GE(r.events.size(), 2u);
        EXPECT_EQ(r.events[r.events.size() - 2], "status");
        EXPECT_EQ(r.events.back(), "ioError");
        EXPECT_EQ(r.status, c.expected);
        EXPECT_EQ(r.error.httpStatus, c.expected);
        EXPECT_EQ(r.error.kind, NetErrorKind::Io);
    }
}

TEST_F(URLLoaderTest, FollowsRedirects) {
    serve("Vessimo/target.txt", "arrived");
    URLLoader loader(*service);
    Recorder r;
    r.attach(loader);
    loader.load(URLRequest(url("/__devserver/redirect?to=/Vessimo/target.txt")));
    ASSERT_TRUE(pump([&] { return r.ended(); }));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 200) << "the final status, not the redirect's";
    // The data format was left at its default here; text() can be read all the same.
    EXPECT_EQ(loader.text(), "arrived");
}

// The redirect leads from an https address to an http one. It has to end as a security error,
// because an I/O error would look like a transfer that was tried and went wrong.
TEST_F(URLLoaderTest, NeverRedirectsFromSecureToPlain) {
    serve("a.txt", "plain");
    URLLoader loader(*service);
    Recorder r;
    r.attach(loader);
    std::string plain = "http://127.0.0.1:" + std::to_string(server->port()) + "/a.txt";
    loader.load(URLRequest(url("/__devserver/redirect?to=" + plain)));
    ASSERT_TRUE(pump([&] { return r.ended(); }));
    EXPECT_EQ(r.events.back(), "securityError") << r.error.text;
}

TEST_F(URLLoaderTest, DroppedConnectionIsAnIoError) {
    serve("drop.bin", "whatever");
    devserver::Fault f;
    // The server cuts the connection instead of answering. There is no HTTP status to go by, so
    // the error kind is what tells the caller.
    f.drop = true;
    server->setPathFault("/drop.bin", f);
    URLLoader loader(*service);
    Recorder r;
    r.attach(loader);
    loader.load(URLRequest(url("/drop.bin")));
    ASSERT_TRUE(pump([&] { return r.ended(); }));
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.events.back(), "ioError");
    EXPECT_EQ(r.error.kind, NetErrorKind::Io);
}

TEST_F(URLLoaderTest, CertificatesAreAlwaysChecked) {
    serve("a.txt", "secret");
    struct Case {
        const char* name;
        std::string extraCa;
        std::string host;
    };
    // An unknown issuer, and a trusted certificate presented for a name it does not carry.
    for (const Case& c :
         {Case{"untrusted", "", "127.0.0.1"}, Case{"wrong host", nettest::certFile(), "localhost"}}) {
        SCOPED_TRACE(c.name);
        auto svc = makeService(c.extraCa);
        URLLoader loader(*svc);
        Recorder r;
        r.attach(loader);
        loader.load(URLRequest("https://" + c.host + ":" + std::to_string(server->port()) + "/a.txt"));
        // Each round has a service with its own trust settings, and that is the one to be ticked.
        ASSERT_TRUE(pump([&] { return r.ended(); }, svc.get()));
        EXPECT_FALSE(r.completed);
        EXPECT_EQ(r.events.back(), "securityError") << r.error.text;
        EXPECT_TRUE(loader.bytes().empty());
    }
    // Counted after both rounds: the check fails during the handshake, before the path or any
    // header has been sent.
    EXPECT_EQ(server->requestCount(), 0u) << "no request goes to a peer that failed the check";
}

// The limit has to hold however the size becomes known: announced in the headers, found out only
// while chunks arrive, or taken from a local file. In all three, 5000 bytes meet a limit of 4096,
// and nothing of the body may be left in the loader.
TEST_F(URLLoaderTest, OversizedBodiesFailInsteadOfFillingMemory) {
    serve("big.bin", std::string(5000, 'b'));
    devserver::Fault chunked;
    chunked.chunked = true;
    server->setPathFault("/chunked.bin", chunked);
    serve("chunked.bin", std::string(5000, 'c'));
    NetSettings s;
    // A service built by hand does not get the fixture's trust settings, so without this the two
    // https loads would end as security errors.
    s.extraCaFile = nettest::certFile();
    s.maxBodyBytes = 4096;
    NetService small([this] { return clockMs; }, s);
    // Lets the app: address reach the same big.bin that the server hands out.
    small.setLocalRoot("app", root / "www");
    for (std::string address : {url("/big.bin"), url("/chunked.bin"), std::string("app:/big.bin")}) {
        SCOPED_TRACE(address);
        URLLoader loader(small);
        Recorder r;
        r.attach(loader);
        loader.load(URLRequest(address));
        ASSERT_TRUE(pump([&] { return r.ended(); }, &small));
        EXPECT_EQ(r.events.back(), "ioError");
        EXPECT_TRUE(loader.bytes().empty());
    }
}

// Both limits end in an ioError, and the error kind tells them apart. Each round sets one limit
// and leaves the other at zero, which switches it off.
TEST_F(URLLoaderTest, StallWatchdogAndTimeLimitUseTheServiceClock) {
    serve("slow.txt", "late");
    devserver::Fault hold;
    hold.hold = true;
    server->setPathFault("/slow.txt", hold);
    struct Case {
        const char* name;
        std::int64_t timeout, idle;
        NetErrorKind kind;
    };
    for (const Case& c :
         {Case{"stall", 0, 5000, NetErrorKind::Stalled}, Case{"time-out", 3000, 0, NetErrorKind::TimedOut}}) {
        SCOPED_TRACE(c.name);
        URLLoader loader(*service);
        Recorder r;
        r.attach(loader);
        URLRequest req(url("/slow.txt"));
        req.timeoutMs = c.timeout;
        req.idleTimeoutMs = c.idle;
        loader.load(req);
        // The server holds its answer: ticks keep returning and report nothing but the open.
        for (int i = 0; i < 50; ++i) {
            service->wait(1);
            service->update();
        }
        EXPECT_FALSE(r.ended());
        // Checks the exact edge. For the stall the clock goes to 4999 ms, where nothing may
        // happen, and then to 5000 ms, where the next tick must fail the load; for the time-out
        // the steps are 2999 and 3000.
        clockMs += std::max(c.timeout, c.idle) - 1;
        service->update();
        EXPECT_FALSE(r.ended()) << "one millisecond early";
        clockMs += 1;
        service->update();
        ASSERT_TRUE(r.failed);
        EXPECT_EQ(r.events.back(), "ioError");
        EXPECT_EQ(r.error.kind, c.kind);
        EXPECT_EQ(service->activeCount(), 0u);
    }
    // Lets go of the answers the server is still holding back for the two abandoned requests.
    server->release();
}

TEST_F(URLLoaderTest, CloseAndDestroyStopEveryHandler) {
    serve("c.txt", bigText(200000));
    {
        URLLoader loader(*service);
        Recorder r;
        r.attach(loader);
        loader.load(URLRequest(url("/c.txt")));
        // One tick gets the transfer under way, so close() has something running to cancel.
        service->update();
        loader.close();
        EXPECT_EQ(service->activeCount(), 0u);
        for (int i = 0; i < 20; ++i) {
            service->wait(5);
            service->update();
        }
        // Closing is silent: it produces neither a completion nor an error, even with more ticks
        // to come.
        EXPECT_FALSE(r.ended());
    }
    // A handler may destroy its own loader.
    auto loader = std::make_unique<URLLoader>(*service);
    bool gone = false;
    loader->onProgress = [&](std::uint64_t, std::uint64_t) {
        // The handler goes on to use its captures after the reset, so the running callback must
        // stay alive beyond the loader that held it.
        loader.reset();
        gone = true;
    };
    loader->load(URLRequest(url("/c.txt")));
    ASSERT_TRUE(pump([&] { return gone; }));
    EXPECT_EQ(service->activeCount(), 0u);
    // A new load on a running loader replaces it.
    URLLoader again(*service);
    Recorder r;
    r.attach(again);
    serve("d.txt", "second");
    again.load(URLRequest(url("/c.txt")));
    again.load(URLRequest(url("/d.txt")));
    ASSERT_TRUE(pump([&] { return r.ended(); }));
    EXPECT_EQ(again.text(), "second");
    // The replaced load must not report its own completion, so one recorder attached across both
    // loads sees just one.
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "complete"), 1);
}

// The frame loop lends its waits between ticks to the service (receive): what arrives then is read
// into the buffers, and every event, failure and cancellation still comes from update() as before.
TEST_F(URLLoaderTest, ReadingDuringTheFrameWaitLeavesEveryEventToTheTick) {
    // Three million bytes, so that the body is unlikely to arrive in one piece and both ticks and
    // waits have real work to do.
    const std::string content = bigText(3000000);
    serve("big.txt", content);
    serve("small.bin", std::string(5000, 's'));
    // receive() takes a real-time deadline, unlike the stall limit, which is judged on clockMs.
    const auto soon = [](int ms) { return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms); };
    struct Outcome {
        Recorder r;
        std::string text;
    };
    // The same load driven by ticks alone (as before), or carried to its end by waits alone.
    const auto run = [&](const std::string& path, std::size_t maxBytes, bool waits) {
        Outcome o;
        URLLoader loader(*service);
        loader.dataFormat = URLLoaderDataFormat::Text;
        o.r.attach(loader);
        URLRequest req(url(path));
        req.maxBytes = maxBytes;
        loader.load(req);
        if (waits) {
            const auto bound = soon(20000);
            // receive() returns true while transfers are under way and false once everything has
            // been read or has failed. The outer bound keeps a transfer that never ends from
            // hanging the test.
            while (service->receive(soon(5)) && std::chrono::steady_clock::now() < bound) {
            }
            EXPECT_TRUE(o.r.events.empty()) << "nothing is reported from inside a wait";
            EXPECT_FALSE(service->receive(soon(20000))) << "nothing under way any more: returns at once";
            // A single tick has to deliver the whole sequence, from open to the end, out of what
            // the waits collected.
            service->update();
        } else {
            EXPECT_TRUE(pump([&] { return o.r.ended(); }));
        }
        o.text = loader.text();
        EXPECT_TRUE(o.r.ended());
        EXPECT_EQ(service->activeCount(), 0u);
        return o;
    };
    struct Case {
        const char* name;
        std::string path;
        std::size_t maxBytes;
        bool completes;
    };
    // A maxBytes of 0 sets no limit for the request, as the three-million-byte body shows by
    // completing. The second case fails because 5000 bytes exceed 4096.
    for (const Case& c :
         {Case{"whole body", "/big.txt", 0, true}, Case{"too large", "/small.bin", 4096, false},
          Case{"missing", "/none.txt", 0, false}}) {
        SCOPED_TRACE(c.name);
        // The tick-driven run is the reference: the other one must match its events, status, error
        // and text. Progress pairs are left out, since their number differs by design.
        const Outcome ticks = run(c.path, c.maxBytes, false);
        const Outcome waits = run(c.path, c.maxBytes, true);
        EXPECT_EQ(ticks.r.completed, c.completes);
        EXPECT_EQ(waits.r.events, ticks.r.events);
        EXPECT_EQ(waits.r.status, ticks.r.status);
        EXPECT_EQ(waits.r.error.kind, ticks.r.error.kind);
        EXPECT_EQ(waits.r.error.httpStatus, ticks.r.error.httpStatus);
        EXPECT_EQ(waits.text, ticks.text);
        if (c.completes) {
            EXPECT_EQ(waits.text, content);
            // All bytes were in before the first tick, so there is one progress event and it
            // already shows the full size.
            EXPECT_EQ(waits.r.progress, std::vector<Progress>{Progress(content.size(), content.size())});
        }
    }

    // Ticks and waits taken in turn, as the frame loop does: progress still rises to the total.
    {
        URLLoader loader(*service);
        loader.dataFormat = URLLoaderDataFormat::Text;
        Recorder r;
        r.attach(loader);
        loader.load(URLRequest(url("/big.txt")));
        // The wait sits inside the pump's condition, so each round of the pump does a receive() as
        // well as a tick.
        ASSERT_TRUE(pump([&] {
            service->receive(soon(2));
            return r.ended();
        }));
        EXPECT_EQ(r.events, (std::vector<std::string>{"open", "progress", "status", "complete"}));
        EXPECT_EQ(loader.text(), content);
        EXPECT_EQ(r.progress.back(), Progress(content.size(), content.size()));
    }

    // Closed after some of it was read in a wait: nothing more is reported, nothing stays under way.
    {
        URLLoader loader(*service);
        Recorder r;
        r.attach(loader);
        loader.load(URLRequest(url("/big.txt")));
        service->receive(soon(5));
        loader.close();
        // Must return at once despite the long deadline, because close() took away the only
        // transfer.
        EXPECT_FALSE(service->receive(soon(20000)));
        for (int i = 0; i < 10; ++i) {
            service->wait(2);
            service->update();
        }
        // No tick ran between load() and close(), so not even the open event may appear.
        EXPECT_TRUE(r.events.empty());
        EXPECT_EQ(service->activeCount(), 0u);
    }

    // A held answer keeps the wait busy to its end; the stall is still judged on the service's clock.
    {
        serve("slow.txt", "late");
        devserver::Fault hold;
        hold.hold = true;
        server->setPathFault("/slow.txt", hold);
        URLLoader loader(*service);
        Recorder r;
        r.attach(loader);
        URLRequest req(url("/slow.txt"));
        req.idleTimeoutMs = 5000;
        loader.load(req);
        // This tick starts the load on the service's clock before the wait, so the jump by 5000 ms
        // below covers the whole idle limit.
        service->update();
        EXPECT_TRUE(service->receive(soon(20))) << "still under way";
        service->update();
        EXPECT_FALSE(r.ended());
        clockMs += 5000;
        service->update();
        EXPECT_EQ(r.error.kind, NetErrorKind::Stalled);
        server->release();
    }
}

// Runs the loader on files alone. The app and app-storage roots are temporary folders, and
// update() does the reading itself, so the tests tick without waiting.
class LocalFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        nettest::writeFile(app / "Vessimo/ResRemote/osvan/a.txt", "in the app");
        nettest::writeFile(storage / "ResRemote/pic/New/img.png", "cached");
        service.setLocalRoot("app", app);
        service.setLocalRoot("app-storage", storage);
    }
    Recorder run(const std::string& address, URLLoader& loader) {
        Recorder r;
        r.attach(loader);
        loader.load(URLRequest(address));
        EXPECT_TRUE(r.events.empty());
        // The bound of 1000 ticks keeps a load that never ends from hanging the test; the caller
        // then finds neither completed nor failed set.
        for (int i = 0; i < 1000 && !r.ended(); ++i)
            service.update();
        return r;
    }
    std::int64_t clockMs = 0;
    NetSettings settings() {
        NetSettings s;
        // Four bytes per tick, so even the 10 bytes of "in the app" take three reads of 4, 4 and
        // 2, and progress across ticks can be seen with tiny files.
        s.localReadSlice = 4;
        return s;
    }
    TempFolder appFolder, storageFolder;
    // Members are initialised in the order they are declared, so the folders must stand above the
    // paths taken from them. The service comes last and is therefore destroyed first.
    std::filesystem::path app = appFolder.path(), storage = storageFolder.path();
    NetService service{[this] { return clockMs; }, settings()};
};

TEST_F(LocalFiles, LoadThroughTheSameInterface) {
    struct Case {
        std::string address;
        std::string content;
    };
    // A path without a scheme, with or without a leading slash, is looked up under the app root,
    // and a query is ignored. app-storage: selects the other folder.
    for (const Case& c : {Case{"/Vessimo/ResRemote/osvan/a.txt", "in the app"},
                          Case{"Vessimo/ResRemote/osvan/a.txt?v=3", "in the app"},
                          Case{"app:/Vessimo/ResRemote/osvan/a.txt", "in the app"},
                          Case{"app-storage:/ResRemote/pic/New/img.png", "cached"}}) {
        SCOPED_TRACE(c.address);
        URLLoader loader(service);
        Recorder r = run(c.address, loader);
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(loader.text(), c.content);
        EXPECT_EQ(r.progress.back(), Progress(c.content.size(), c.content.size()));
        EXPECT_GT(r.progress.size(), 1u) << "read in slices across ticks";
    }
}

TEST_F(LocalFiles, RefusedAndMissing) {
    // A link inside the application folder that leads out of it.
    std::filesystem::create_directory_symlink(storage, app / "Vessimo" / "linked");
    // Written outside the app folder but reachable through the link, so comparing the path text
    // alone would let it through.
    nettest::writeFile(storage / "outside.txt", "not the app's");
    struct Case {
        std::string address;
        std::string event;
    };
    // What lies inside the root but cannot be read as a file, such as a missing name or a folder,
    // is an I/O error. An address that leaves the root or uses a refused scheme is a security
    // error.
    for (const Case& c :
         {Case{"/Vessimo/none.txt", "ioError"}, Case{"/Vessimo/ResRemote", "ioError"},
          Case{"/Vessimo/../../etc/passwd", "securityError"}, Case{"app-storage:/../x", "securityError"},
          Case{"file:///etc/passwd", "securityError"}, Case{"ftp://127.0.0.1/x", "securityError"},
          Case{"", "securityError"}, Case{"/Vessimo/linked/outside.txt", "securityError"}}) {
        SCOPED_TRACE(c.address);
        URLLoader loader(service);
        Recorder r = run(c.address, loader);
        EXPECT_FALSE(r.completed);
        // The error is the only event: such a load reports neither open nor a status first.
        EXPECT_EQ(r.events, std::vector<std::string>{c.event});
    }
}

// The 64 bytes take 16 reads, almost 80 seconds on the clock and far beyond the 5000 ms limit. The
// load completes only if the idle time starts again with every byte that arrives.
TEST_F(LocalFiles, SlowButSteadyIsNeverStalled) {
    std::string content(64, 'z');
    nettest::writeFile(app / "steady.bin", content);
    URLLoader loader(service);
    Recorder r;
    r.attach(loader);
    URLRequest req("/steady.bin");
    req.idleTimeoutMs = 5000;
    loader.load(req);
    // Four bytes per tick, a tick every 4999 ms: each tick brings a byte before the watchdog fires.
    for (int i = 0; i < 100 && !r.ended(); ++i) {
        // The clock moves before the tick, so the watchdog sees 4999 ms of silence in the same
        // update() that reads the next four bytes.
        clockMs += 4999;
        service.update();
    }
    ASSERT_TRUE(r.completed) << r.error.text;
    EXPECT_EQ(loader.bytes().size(), content.size());
}

}  // namespace

// Statics destroyed at exit may outlive the service their loads ran on.
TEST(ServiceLifetime, LoadersAndConnectionsMayOutliveTheirService) {
    TempFolder app;
    nettest::writeFile(app.path() / "a.txt", "in the app");
    auto service = std::make_unique<NetService>();
    service->setLocalRoot("app", app.path());
    // Declared after the service, the loader and the connection would normally be destroyed before
    // it, so the test has to reset the service by hand to get the opposite order.
    URLLoader loader(*service);
    platform::net::NetConnection conn(*service);
    ASSERT_TRUE(conn.connect("https://127.0.0.1:1/gateway"));
    loader.load(URLRequest("a.txt"));
    // No tick follows, so the load and this call are both still pending when the service goes
    // away.
    conn.call("AppServer.api", platform::net::Responder{}, {});
    service.reset();
    // These calls, and the destructors after them, must cope with the service being gone and not
    // reach into it.
    loader.close();
    conn.close();
}
