// The island picture holder and the sea picture: loading for a map of several islands, failed
// loads, ids by order; and a screenshot of the backgrounds with and without the ambient effects
// (SCENE_EFFECT_SCREENSHOT_DIR=dir writes them there).
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "SceneEffectsWorld.h"
#include "URI.h"
#include "fw/utils/morv/AudioPlayer.h"
#include "me/view/panel/start/UIWaitLoadPopup.h"
#include "me/view/scene/SceneBackground.h"
#include "me/view/scene/map/BackgroundItem.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

using namespace scenefx;
using me::view::scene::SceneBackground;
using me::view::scene::map::BackgroundItem;

namespace {

std::shared_ptr<platform::display::BitmapData> picture(const std::string& name) {
    const auto bytes = testsupport::readBytes(std::filesystem::path(GAME_SOURCE_DIR "/res/island") / name);
    return platform::display::BitmapData::decode(bytes.data(), bytes.size());
}

void hold(const std::string& name) {
    osvan::core::managers::ResLoader::setResLoaded(URI::islandUrl() + name, picture(name));
}

// An island picture of the test's own size: the committed one is sized for the sample's grid,
// far larger than these tests need to draw frame after frame.
void holdIsland(const std::string& name) {
    osvan::core::managers::ResLoader::setResLoaded(
        URI::islandUrl() + name, platform::display::BitmapData::create(1600, 800, true, 0xFF6EB048));
}

class BackgroundItemTest : public SceneEffectsWorld {
  protected:
    static std::shared_ptr<BackgroundItem> item(const std::string& id, int islands, double scale) {
        return osvan::core::components::Component::create<BackgroundItem>(
            id, std::vector<std::string>{"1.1", "1.1", "1.1", "1.1"}, islands, scale);
    }
};

TEST_F(BackgroundItemTest, OneIslandPictureWhateverTheIslandCount) {
    holdIsland("001_island_01.png");
    for (int islands : {0, 1, 4}) {
        auto bg = item("001_island_01", islands, 2);
        ASSERT_EQ(bg->picPaths(), std::vector<std::string>{URI::islandUrl() + "001_island_01.png"});
        int completions = 0;
        // The loader holds the picture: it arrives, and the completion runs, within the call.
        bg->loadOwnIslands(false, [&] { ++completions; });
        EXPECT_EQ(completions, 1) << islands;
        ASSERT_EQ(bg->bgMcDic().size(), 1u);
        const auto& holder = bg->bgMcDic().at(1);
        EXPECT_EQ(holder->parent(), bg.get());
        EXPECT_EQ(holder->scaleX(), 2);
        EXPECT_EQ(holder->scaleY(), 2);
        EXPECT_EQ(holder->numChildren(), 1);
        EXPECT_DOUBLE_EQ(bg->islandWidth(), 3200);
        EXPECT_DOUBLE_EQ(bg->islandHeight(), 1600);
        EXPECT_EQ(bg->loadIndex(), 1u);
        // A new island opens: same paths, nothing loaded, the picture stays.
        bg->setIslandNum(islands + 1);
        EXPECT_EQ(bg->picPaths().size(), 1u);
        EXPECT_EQ(bg->bgMcDic().at(1), holder);
        EXPECT_EQ(completions, 1);
    }
}

// A cover put up while a background loads comes down when the island picture arrives.
TEST_F(BackgroundItemTest, TheIslandPictureTakesTheWaitCoverDown) {
    using me::view::panel::start::UIWaitLoadPopup;
    holdIsland("001_island_01.png");
    UIWaitLoadPopup::setVisible(false);
    UIWaitLoadPopup::show();
    ASSERT_TRUE(UIWaitLoadPopup::shown());
    auto bg = item("001_island_01", 1, 1);
    bg->loadOwnIslands(false, [] {});
    EXPECT_FALSE(UIWaitLoadPopup::shown());
}

TEST_F(BackgroundItemTest, FailedOrMissingPicturesNeverBreakTheFill) {
    // A failed load still gives its (empty) holder and the completion; its size is 0 x 0.
    auto failed = item("009_island_01", 1, 1);
    bool done = false;
    failed->loadOwnIslands(false, [&] { done = true; });
    uitest::ui().harness.advance(12000);
    ASSERT_TRUE(done);
    ASSERT_EQ(failed->bgMcDic().size(), 1u);
    EXPECT_EQ(failed->bgMcDic().at(1)->numChildren(), 0);
    EXPECT_EQ(failed->islandWidth(), 0);
    EXPECT_EQ(failed->islandHeight(), 0);
}

TEST_F(BackgroundItemTest, NoPicturePathLoadsNothing) {
    auto none = item("", 1, 1);
    bool done = false;
    none->loadOwnIslands(false, [&] { done = true; });
    uitest::ui().harness.advance(6000);
    EXPECT_FALSE(done);
    EXPECT_TRUE(none->bgMcDic().empty());
    // A scale of no size would give an island of no size: it is drawn unscaled instead.
    for (double bad : {0.0, -1.0, std::nan("")})
        EXPECT_EQ(item("001_island_01", 1, bad)->scale(), 1);
}

TEST_F(BackgroundItemTest, IdByOrderCountsOnTheLastDigit) {
    struct Case {
        const char* id;
        int order;
        const char* want;
    };
    for (const auto& c : std::vector<Case>{{"001_island_01", 1, "001_island_01"},
                                           {"001_island_01", 2, "001_island_02"},
                                           {"001_island_01", 3, "001_island_03"},
                                           {"001_island_05", 6, "001_island_010"},
                                           {"island_a", 2, "island_a"},
                                           {"", 2, ""}})
        EXPECT_EQ(item(c.id, 1, 1)->getIdByOrder(c.order), c.want) << c.id << " " << c.order;
}

// The scene's layers as far as the backgrounds go: the background holder, the map container with
// the island picture, and the effects layer on top.
TEST_F(BackgroundItemTest, BackgroundsWithAndWithoutTheAmbientEffects) {
    holdIsland("001_island_01.png");
    hold("mapbg.png");
    auto& audio = fw::utils::morv::AudioPlayer::getInstance();
    const auto scene = std::make_shared<platform::display::Sprite>();
    const auto bgVessel = osvan::core::components::Component::create<osvan::core::components::Box>();
    const auto mapVessel = std::make_shared<platform::display::Sprite>();
    const auto effects = std::make_shared<platform::display::Sprite>();
    scene->addChild(bgVessel);
    scene->addChild(mapVessel);
    scene->addChild(effects);
    scene->setScaleX(App::uiScale());
    scene->setScaleY(App::uiScale());
    uitest::ui().main->addChild(scene);

    Config::skelvaneUrl = kEffectsDir;
    const auto& screen = UIScreenEffectView::getInstance();
    const auto& sea = UIMapBGEffectView::getInstance();
    Config::skelvaneUrl.clear();
    screen->initCard();
    effects->addChild(screen);

    auto bg = item("001_island_01", 4, 0.5);
    bg->setX(26);
    bg->setY(40);
    mapVessel->addChild(bg);
    bool islands = false;
    bg->loadOwnIslands(false, [&] { islands = true; });
    ASSERT_TRUE(islands);

    SceneBackground background(bgVessel);
    int seaShown = 0;
    background.setSeaShown([&] { ++seaShown; });
    const char* dir = std::getenv("SCENE_EFFECT_SCREENSHOT_DIR");
    auto shot = [&](const char* name) {
        uitest::frame();
        if (!dir) return;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(uitest::ui().harness.savePng((std::filesystem::path(dir) / name).string()));
    };

    // Effects switched off: the sea arrives and nothing plays.
    audio.ismapEffectPlay = false;
    background.loadSeaPicture();
    EXPECT_EQ(seaShown, 1);
    ASSERT_TRUE(background.seaPicture());
    EXPECT_EQ(background.seaPicture()->parent(), bgVessel.get());
    EXPECT_EQ(sea->parent(), bgVessel.get());
    EXPECT_GT(bgVessel->getChildIndex(sea.get()), bgVessel->getChildIndex(background.seaPicture().get()));
    EXPECT_EQ(screen->step(), UIScreenEffectView::kClosed);
    background.openEffect();
    EXPECT_EQ(screen->step(), UIScreenEffectView::kClosed);
    EXPECT_FALSE(sea->effect1->visible());
    // 1280 x 720 at 1.5: the holder fits the width exactly, the sea is stretched to the height.
    EXPECT_DOUBLE_EQ(bgVessel->scaleX(), 1.07);
    EXPECT_DOUBLE_EQ(background.seaPicture()->scaleY(), 0.93);
    shot("backgrounds.png");

    // Switched on: the next arrival of the sea picture starts both.
    audio.ismapEffectPlay = true;
    background.loadSeaPicture();
    EXPECT_EQ(screen->step(), 0);
    EXPECT_TRUE(shown(sea->effect1) && shown(sea->effect2));
    seconds(2);
    shot("backgrounds_clouds.png");
    seconds(60 + 2);
    EXPECT_EQ(screen->step(), 1);
    shot("backgrounds_sunrays.png");
    seconds(60 + 10 + 1);
    EXPECT_EQ(screen->step(), 3);
    shot("backgrounds_rainbow.png");

    background.closeScreenEFfect();
    EXPECT_EQ(screen->step(), UIScreenEffectView::kClosed);
    EXPECT_FALSE(sea->effect1->visible() || sea->effect2->visible());
    audio.ismapEffectPlay = false;
    uitest::ui().main->removeChild(scene.get());
}

}  // namespace
