// The file-list loader against the development server on loopback, with the framework's timer on
// the same manual clock as the network.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "App.h"
#include "fw/data/ObjectUtil.h"
#include "fw/net/File.h"
#include "me/assist/view/LoadResponder.h"
#include "platform/display/BitmapData.h"
#include "platform/net/Loopback.h"

using fw::net::File;
using platform::data::Value;

namespace {

// Loads files from the loopback server through File and checks order, retries, errors and
// stopping. The network and App::timer() both follow clockMs, and run() pumps the one while
// ticking the other until a condition holds. Time does not pass by itself for a retry: a test
// waits until the timer has an entry, adds to clockMs, and lets the next tick fire it. The last
// two tests need no server and check ObjectUtil and LoadResponder alone.
class FileTest : public nettest::Loopback {
  protected:
    void SetUp() override {
        Loopback::SetUp();
        // The clock reads the member at each call, so adding to clockMs is enough to move the
        // timer.
        App::timer().setClock([this] { return clockMs; });
        App::log().setDebugOutput(false);
        // The failure test searches the log for a message, which a line left by an earlier test
        // must not satisfy.
        App::log().clearContents();
        std::ifstream in(GAME_SOURCE_DIR "/res/demo/beast0.png", std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
        serve("lib/a.png", png);
        serve("lib/b.png", png);
    }
    // Runs the network, and the timer on the manual clock, until the condition holds.
    template <class Pred>
    bool run(Pred done) {
        // The tick comes before the condition, so a state changed by a timer callback is seen in
        // the same round.
        return pump([&] {
            App::timer().tick();
            return done();
        });
    }
    std::string png;
};

TEST_F(FileTest, AListLoadsInOrderAndReportsEachFile) {
    std::vector<std::string> seen;
    std::vector<std::shared_ptr<File>> got;
    bool complete = false;
    File::loadList(
        {url("/lib/a.png"), url("/lib/b.png")},
        [&](const auto& files) {
            got = files;
            complete = true;
        },
        nullptr,
        [&](const std::shared_ptr<File>& f, int i, bool last) {
            // The last five characters of the address are the bare file name here, which gives "0
            // a.png" for the first file and "1 last b.png" for the second.
            seen.push_back(std::to_string(i) + (last ? " last" : "") + " " +
                           f->address().substr(f->address().size() - 5));
        },
        nullptr, service.get());
    ASSERT_TRUE(run([&] { return complete; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"0 a.png", "1 last b.png"}));
    ASSERT_EQ(got.size(), 2u);
    ASSERT_TRUE(got[1]->bitmap());
    try {
        got[0]->getClassByName("Hero");
        FAIL();
    } catch (const std::runtime_error& e) {
        // rfind with position 0 tests for a prefix: the message must begin with the class name and
        // the address, and what follows the newline is left open.
        EXPECT_EQ(std::string(e.what()).rfind("Hero not found in " + url("/lib/a.png") + "\n", 0), 0u);
    }
}

TEST_F(FileTest, AFileFailsAfterThreeRetriesAndTheListStopsThere) {
    std::vector<std::string> requested;
    int failedAt = -1;
    bool complete = false;
    File::loadList(
        {url("/lib/a.png"), url("/lib/missing.png"), url("/lib/b.png")},
        [&](const auto&) { complete = true; }, nullptr, nullptr, [&](int i) { failedAt = i; }, service.get());
    // Each retry waits 100 ms on the timer; the clock moves only when the test moves it.
    for (int attempt = 0; attempt < 4 && failedAt < 0; ++attempt) {
        ASSERT_TRUE(run([&] { return App::timer().count() > 0 || failedAt >= 0; }));
        clockMs += 100;
    }
    ASSERT_TRUE(run([&] { return failedAt >= 0; }));
    EXPECT_EQ(failedAt, 1);
    EXPECT_FALSE(complete);
    bool logged = false;
    for (const auto& l : App::log().lines())
        if (l.find(url("/lib/missing.png") + " 加载出错") != std::string::npos) logged = true;
    EXPECT_TRUE(logged);
}

TEST_F(FileTest, RetriesCarryTheCacheBustingParameter) {
    auto f = File::create(service.get());
    std::vector<std::string> attempts;
    bool failed = false;
    f->onError = [&] { failed = true; };
    f->load(url("/lib/none.png"));
    // requestedUrl() is already set when load() returns, so the first address can be noted before
    // the network runs.
    attempts.push_back(f->requestedUrl());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(run([&] { return App::timer().count() > 0; }));
        // The 100 ms wait is checked at its edge: after 99 ms the address must be unchanged, and
        // one more millisecond starts the retry. The address changes within tick(), so no network
        // round is needed before it is noted.
        clockMs += 99;
        App::timer().tick();
        EXPECT_EQ(f->requestedUrl(), attempts.back()) << "not before 100 ms";
        clockMs += 1;
        App::timer().tick();
        attempts.push_back(f->requestedUrl());
    }
    ASSERT_TRUE(run([&] { return failed; }));
    const std::string base = url("/lib/none.png");
    EXPECT_EQ(attempts[0], base);
    EXPECT_EQ(attempts[1], base + "?r=1");
    EXPECT_EQ(attempts[2], base + "?r=2");
    // The last retry may use the bare address or any r parameter; both forms pass.
    EXPECT_TRUE(attempts[3] == base || attempts[3].rfind(base + "?r=", 0) == 0) << attempts[3];
}

TEST_F(FileTest, AStoppedListEndsSilently) {
    int ones = 0;
    bool complete = false;
    int id = File::loadList(
        {url("/lib/a.png")}, [&](const auto&) { complete = true; }, nullptr,
        [&](const std::shared_ptr<File>&, int, bool) { ++ones; }, nullptr, service.get());
    // The list is stopped before the network has been pumped. The two made-up ids after it must
    // neither throw nor bring a callback.
    File::stopLoadList(id);
    File::stopLoadList(0);
    File::stopLoadList(12345);
    // Nothing is expected to happen, so there is no condition for run() to wait on; fifty rounds
    // give a load that was not stopped the time to report.
    for (int i = 0; i < 50; ++i) {
        service->wait(5);
        service->update();
    }
    EXPECT_EQ(ones, 0);
    EXPECT_FALSE(complete);
}

TEST(ObjectUtilTest, ListSetsMembersFromParallelArrays) {
    Value obj = Value::object();
    // Two values meet three keys: a and b get 1 and 2, while c still becomes a member and holds
    // undefined. That is why has() and isUndefined() are both checked.
    fw::data::ObjectUtil::list(Value::array({1, 2}), obj, Value::array({"a", "b", "c"}));
    EXPECT_EQ(obj["a"].asInt(), 1);
    EXPECT_TRUE(obj.has("c"));
    EXPECT_TRUE(obj["c"].isUndefined());
    EXPECT_EQ(fw::data::ObjectUtil::getKeys(obj), Value::array({"a", "b", "c"}));
    EXPECT_THROW(fw::data::ObjectUtil::list(Value(), obj, Value::array({"a"})), std::invalid_argument);
}

TEST(LoadResponderTest, ProgressArgumentsFollowTheCallbacksArity) {
    std::string got;
    me::assist::view::LoadResponder three(
        nullptr, me::assist::view::LoadResponder::Progress3([&](const std::string& k, int p, int i) {
            got = k + " " + std::to_string(p) + " " + std::to_string(i);
        }));
    // Of the five arguments the callback receives the first three, so 5 and the speed text are
    // dropped.
    three.lProgress("hero", 40, 2, 5, "1kb/s");
    EXPECT_EQ(got, "hero 40 2");
    // Without callbacks both calls must simply return.
    me::assist::view::LoadResponder none;
    none.lProgress("x", 1, 1, 1, "");
    none.lCallback();
}

}  // namespace
