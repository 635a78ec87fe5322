// Remote pictures kept in application storage, against the development server on loopback.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "App.h"
#include "me/view/panel/fight/arenas/PictureStore.h"
#include "me/view/panel/fight/arenas/RESLoader.h"
#include "platform/display/BitmapData.h"
#include "platform/fs/ApplicationStorage.h"
#include "platform/net/Loopback.h"

using me::view::panel::fight::arenas::PictureStore;
using me::view::panel::fight::arenas::RESLoader;

namespace {

// An unreadable file gives an empty string, which SetUp then rejects.
std::string demoPng() {
    std::ifstream in(GAME_SOURCE_DIR "/res/demo/beast0.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test puts bytes or a fault on the loopback server, asks the store for the picture and then
// looks at both the answer and the storage folder.
class PictureStoreTest : public nettest::Loopback {
  protected:
    void SetUp() override {
        // The base class must be set up first, because root and service are used just below.
        Loopback::SetUp();
        App::log().setDebugOutput(false);
        storage = std::make_shared<platform::fs::ApplicationStorage>(root / "storage");
        store = std::make_unique<PictureStore>(storage, service.get());
        png = demoPng();
        ASSERT_FALSE(png.empty());
    }
    // Asks for the picture and waits for the answer.
    std::shared_ptr<platform::display::BitmapData> fetch(const std::string& name, const std::string& path) {
        // A failed fetch also answers, with null. The separate flag tells that answer from no
        // answer at all.
        bool done = false;
        std::shared_ptr<platform::display::BitmapData> got;
        store->get(name, url(path), [&](auto p) {
            got = p;
            done = true;
        });
        EXPECT_TRUE(pump([&] { return done; }));
        return got;
    }
    bool stored(const std::string& name) const {
        return storage->exists(std::string(PictureStore::kFolder) + name);
    }

    // The test shares this storage with the store, so it can plant, inspect or remove files
    // without going through the store.
    std::shared_ptr<platform::fs::ApplicationStorage> storage;
    std::unique_ptr<PictureStore> store;
    std::string png;
};

TEST_F(PictureStoreTest, FetchesOnceThenShowsTheStoredPicture) {
    serve("pic/login_bg.png", png);
    auto first = fetch("login_bg.png", "/pic/login_bg.png");
    ASSERT_TRUE(first);
    EXPECT_TRUE(stored("login_bg.png"));
    auto again = fetch("login_bg.png", "/pic/login_bg.png");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width(), first->width());
    // The server still offers the picture, so only the download count shows that the second one
    // came from storage.
    EXPECT_EQ(store->downloads(), 1u);
}

TEST_F(PictureStoreTest, BadDownloadsAreNeverKeptAndATryLaterSucceeds) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // The first case serves nothing, and the next two inject a fault at the server. The last two
    // serve their bytes with no fault set, so the refusal has to come from the bytes themselves.
    const Case cases[] = {
        {"missing", [] {}},
        {"server error",
         [this] {
             serve("pic/p.png", png);
             devserver::Fault f;
             f.httpStatus = 500;
             server->setPathFault("/pic/p.png", f);
         }},
        {"cut off",
         [this] {
             serve("pic/p.png", png);
             devserver::Fault f;
             f.drop = true;
             server->setPathFault("/pic/p.png", f);
         }},
        {"cut off without a length", [this] { serve("pic/p.png", png.substr(0, png.size() / 2)); }},
        {"not a picture", [this] { serve("pic/p.png", "<html>maintenance</html>"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts with nothing served, whatever the one before left behind.
        std::filesystem::remove_all(root / "www" / "pic");
        c.arrange();
        EXPECT_FALSE(fetch("p.png", "/pic/p.png"));
        EXPECT_FALSE(stored("p.png"));
        // A default Fault replaces the injected one, so the second fetch meets a healthy server
        // and shows that the failure was not remembered.
        server->setPathFault("/pic/p.png", devserver::Fault{});
        serve("pic/p.png", png);
        EXPECT_TRUE(fetch("p.png", "/pic/p.png"));
        EXPECT_TRUE(stored("p.png"));
        // Without this the next case would be answered from storage and its bad download would
        // never be tried.
        storage->remove(std::string(PictureStore::kFolder) + "p.png");
    }
}

TEST_F(PictureStoreTest, AStoredPictureThatNoLongerDecodesIsFetchedAgain) {
    // The bytes start like a PNG but do not decode. The hex escape ends at P, which is not a hex
    // digit.
    storage->write(std::string(PictureStore::kFolder) + "gonggao.png", std::string_view("\x89PNG broken"));
    serve("pic/gonggao.png", png);
    EXPECT_TRUE(fetch("gonggao.png", "/pic/gonggao.png"));
    EXPECT_EQ(store->downloads(), 1u);
    auto bytes = storage->read(std::string(PictureStore::kFolder) + "gonggao.png");
    ASSERT_TRUE(bytes);
    // The matching size shows that the new download replaced the broken file in storage.
    EXPECT_EQ(bytes->size(), png.size());
}

TEST_F(PictureStoreTest, UnsafeNamesAreRefusedWithoutADownload) {
    for (const char* name : {"../escape.png", "a/../../b.png", "c:d.png", "x\\y.png", ""}) {
        SCOPED_TRACE(name);
        bool answered = false;
        store->get(name, url("/pic/p.png"), [&](auto p) {
            answered = true;
            EXPECT_FALSE(p);
        });
        // Nothing is pumped here, so a refusal must run the callback before get returns.
        EXPECT_TRUE(answered);
    }
    EXPECT_EQ(store->downloads(), 0u);
}

TEST_F(PictureStoreTest, ADownloadThatNeverEndsTimesOut) {
    serve("pic/slow.png", png);
    devserver::Fault f;
    f.hold = true;
    server->setPathFault("/pic/slow.png", f);
    bool done = false;
    std::shared_ptr<platform::display::BitmapData> got;
    store->get("slow.png", url("/pic/slow.png"), [&](auto p) {
        got = p;
        done = true;
    });
    // These rounds let the request proceed while the test clock stands still, which shows that a
    // held answer alone does not finish the fetch.
    for (int i = 0; i < 20 && !done; ++i) {
        service->wait(10);
        service->update();
    }
    EXPECT_FALSE(done);
    // One millisecond past the limit on the test clock triggers the timeout without a real wait.
    clockMs += RESLoader::kTimeoutMs + 1;
    EXPECT_TRUE(pump([&] { return done; }));
    EXPECT_FALSE(got);
    EXPECT_FALSE(stored("slow.png"));
    server->release();
}

}  // namespace
