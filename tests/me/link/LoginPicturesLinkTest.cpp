// The login screen's two pictures against the development server: a stored copy that does not
// decode is fetched again, and what is stored afterwards is a picture.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "AppConfig.h"
#include "LinkHarness.h"
#include "fw/data/GameConfig.h"
#include "me/view/panel/login/UIGameLogin.h"
#include "osvan/core/components/Image.h"
#include "platform/display/BitmapData.h"
#include "platform/fs/ApplicationStorage.h"

namespace {

using me::view::panel::login::UIGameLogin;

// Plants undecodable bytes under the background picture's storage name, makes the login window and
// drives the transport until both pictures have arrived. SetUp runs the base harness first,
// because the content folder and the server's port come from it, then opens a store below the
// test's root. Game host and storage are global settings, so TearDown puts both back before the
// base removes the root.
class LoginPicturesLinkTest : public linktest::LinkHarness {
  protected:
    void SetUp() override {
        LinkHarness::SetUp();
        const auto shipped = std::filesystem::path(GAME_SOURCE_DIR) / "devserver/www/Vessimo/download/login";
        std::filesystem::create_directories(root / "www/Vessimo/download/login");
        for (const char* name : {UIGameLogin::kBackgroundPicture, UIGameLogin::kTitlePicture})
            std::filesystem::copy_file(shipped / name, root / "www/Vessimo/download/login" / name);
        storage = std::make_shared<platform::fs::ApplicationStorage>(root / "store");
        fw::data::GameConfig::setStorage(storage);
        host = AppConfig::devGameHost;
        AppConfig::devGameHost = "127.0.0.1:" + std::to_string(server->port());
    }
    void TearDown() override {
        AppConfig::devGameHost = host;
        fw::data::GameConfig::setStorage(nullptr);
        LinkHarness::TearDown();
    }
    std::shared_ptr<platform::fs::ApplicationStorage> storage;
    std::string host;
};

TEST_F(LoginPicturesLinkTest, ABrokenStoredPictureIsFetchedAgainAndTheStoredCopiesArePictures) {
    const std::string stored = std::string("ResRemote/pic/New/") + UIGameLogin::kBackgroundPicture;
    // The bad bytes have to be stored before getInstance(), which makes the window and sets its
    // pictures loading.
    storage->write(stored, std::string("not a picture"));
    auto login = UIGameLogin::getInstance();  // made here for the first time in this program
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const auto titleStored = [&] {
        return storage->read(std::string("ResRemote/pic/New/") + UIGameLogin::kTitlePicture).has_value();
    };
    // App::net() is driven by hand because pumpUntil() drives the harness's own net. At the
    // deadline the loop ends and the assertions below fail instead of the test hanging.
    while ((!login->background()->bitmapData() || !titleStored()) &&
           std::chrono::steady_clock::now() < deadline) {
        App::net().wait(5);
        App::net().update();
    }
    ASSERT_TRUE(login->background()->bitmapData());
    EXPECT_EQ(login->background()->bitmapData()->width(), 800);
    for (const char* name : {UIGameLogin::kBackgroundPicture, UIGameLogin::kTitlePicture}) {
        SCOPED_TRACE(name);
        auto bytes = storage->read(std::string("ResRemote/pic/New/") + name);
        ASSERT_TRUE(bytes);
        // Presence alone would prove little, as the planted text is stored bytes too; decoding
        // tells a picture from it.
        EXPECT_TRUE(platform::display::BitmapData::decode(bytes->data(), bytes->size(), name));
    }
}

}  // namespace
