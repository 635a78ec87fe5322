// The shipped sample animations play headless as the game uses them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "SampleSkeletons.h"
#include "platform/display/BitmapData.h"
#include "platform/skeletal/SkeletonFactory.h"
#include "platform/skeletal/WorldClock.h"

using namespace platform::skeletal;
using skelgen::SampleSkeletons;

TEST(SampleAnimation, PetStandsRunsAndAttacksOnTheSharedClock) {
    SkeletonFactory factory;
    factory.parse(SampleSkeletons::pet());
    WorldClock clock;
    auto pet = factory.buildArmatureDisplay("pet");
    ASSERT_TRUE(pet);
    Armature& a = *pet->armature();
    EXPECT_TRUE(a.animation().play());
    EXPECT_EQ(a.animation().currentName(), "stand");  // the file's default
    clock.add(pet->armature());
    clock.advanceTo(0);
    for (int t = 20; t <= 500; t += 20)
        clock.advanceTo(t);
    EXPECT_NEAR(a.boneLocal(a.findBone("body")).y, -22, 1e-9);
    EXPECT_NEAR(a.boneLocal(a.findBone("tail")).rotation, 15, 1e-9);
    EXPECT_NEAR(a.boneWorld(a.findBone("head")).ty, -32, 1e-9);  // body -22, head 10 above it

    std::vector<std::string> log;
    a.addListener(ArmatureEvent::Kind::AnimationFrame,
                  [&](const ArmatureEvent& e) { log.push_back(e.frameLabel); });
    a.addListener(ArmatureEvent::Kind::Complete, [&](const ArmatureEvent& e) { log.push_back(e.animation); });
    ASSERT_TRUE(a.animation().gotoAndPlay("attack"));
    for (int t = 520; t <= 1200; t += 20)
        clock.advanceTo(t);
    EXPECT_EQ(log, (std::vector<std::string>{"event_hurt", "attack"}));
    EXPECT_FALSE(a.animation().isPlaying());

    // It draws: something of the pet's colours lands around its origin.
    auto canvas = platform::display::BitmapData::create(120, 80, true, 0);
    pet->setX(60);
    pet->setY(60);
    canvas->draw(*pet, pet->transformMatrix());
    int opaque = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            opaque += (canvas->getPixel32(x, y) >> 24) == 0xff;
    EXPECT_GT(opaque, 500);
}

TEST(SampleAnimation, EffectsAndTheWaitSpinnerLoopOrEnd) {
    struct Case {
        std::vector<std::uint8_t> file;
        const char* armature;
        const char* action;
        bool ends;
    };
    std::vector<Case> cases = {
        {SampleSkeletons::effect(), "skill_fire", "play", true},
        {SampleSkeletons::effect(), "build_effect", "|build_effect", false},
        {SampleSkeletons::wait(), "wait", "loop", false},
        // A won parcel's opening plays once.
        {SampleSkeletons::opening(), "yyjs", "|yyjs", true},
        // The caught guard plays once (the caught panel goes on at its end); the furnace result's
        // flare and smoke play once, their glow and drift loop, and so does the watering.
        {SampleSkeletons::caught(), "sneakCaught", "play", true},
        {SampleSkeletons::danlu(), "danluWin", "play", true},
        {SampleSkeletons::danlu(), "danluLose", "play", true},
        {SampleSkeletons::danlu(), "danluWinLoop", "play", false},
        {SampleSkeletons::danlu(), "danluLoseLoop", "play", false},
        {SampleSkeletons::watering(), "water", "play", false},
        // The guild tree's watering plays once: the watering request waits for its end.
        {SampleSkeletons::treeWatering(), "guildTreeWater", "play", true},
        // Star-up's win, loss, star and restore effects play once; the screen goes on at their end.
        {SampleSkeletons::chongxing(), "chongxingWin", "play", true},
        {SampleSkeletons::chongxing(), "chongxingLose", "play", true},
        {SampleSkeletons::chongxing(), "chongxingStar", "play", true},
        {SampleSkeletons::chongxing(), "chongxingRecover", "play", true},
        // The lotteries' effects play once: the turntable's controls and the daily lottery's list
        // come back at their end.
        {SampleSkeletons::lotteryEffect(), "zhuanpanStop", "play", true},
        {SampleSkeletons::lotteryEffect(), "choujiangOpen", "play", true},
        {SampleSkeletons::lotteryEffect(), "choujiangShower", "play", true},
        // The breeding panel's pair effect and level-up mark loop while they are shown.
        {SampleSkeletons::peiyu(), "peiyuPair", "play", false},
        {SampleSkeletons::peiyu(), "peiyuLevelUp", "play", false},
    };
    const std::string chains[] = {"liuguang1", "liuguang4", "liuguang8"};
    const std::string chainActions[] = {"|liuguang1", "|liuguang4", "|liuguang8"};
    const int chainSizes[] = {1, 4, 8};
    for (int i = 0; i < 3; ++i)
        cases.push_back(
            {SampleSkeletons::chainEffect(chainSizes[i]), chains[i].c_str(), chainActions[i].c_str(), false});
    // The island's ambient effects loop (the rainbow, which plays once, ends in the effects' tests).
    for (const char* ambient : {"cloud", "sunray", "birds", "sparkle", "swell", "glint"})
        cases.push_back({SampleSkeletons::ambient(), ambient, "play", false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armature);
        SkeletonFactory factory;
        factory.parse(c.file);
        auto a = factory.buildArmature(c.armature);
        ASSERT_TRUE(a);
        ASSERT_TRUE(a->animation().gotoAndPlay(c.action));
        for (int i = 0; i < 200; ++i)
            a->advanceTime(1.0 / 60);
        EXPECT_EQ(a->animation().isComplete(), c.ends);
        std::vector<DrawItem> items;
        a->draw(items);
        EXPECT_FALSE(items.empty());
    }
}

TEST(SampleAnimation, EachElementsPetHasItsOwnLookAndTheFourStatesOfTheIsland) {
    std::set<std::uint32_t> bodies;
    for (const char* name : {"3000_zumbra_e", "3001_zumbra_f", "3002_zumbra_w", "3003_zumbra_p",
                             "3004_zumbra_m", "3016_zumbra_d", "3017_zumbra_l"}) {
        SCOPED_TRACE(name);
        SkeletonFactory factory;
        factory.parse(SampleSkeletons::elementPet({name, 2}));
        auto pet = factory.buildArmatureDisplay(std::string(name) + "_2");
        ASSERT_TRUE(pet);
        for (const char* state : {"stand", "stand0", "run", "attack"})
            EXPECT_GE(pet->armature()->definition().findAnimation(state), 0) << state;
        // The body's colour tells the element.
        const auto& body =
            factory.data()->regions[static_cast<std::size_t>(factory.data()->findRegion("body"))];
        bodies.insert(
            factory.atlas()->getPixel32(static_cast<int>(body.x) + 20, static_cast<int>(body.y) + 12));
    }
    EXPECT_EQ(bodies.size(), 7u);
}

TEST(SampleAnimation, TheCommittedFilesAreWhatTheGeneratorWrites) {
    for (const auto& s : SampleSkeletons::all()) {
        std::ifstream in(std::string(GAME_SOURCE_DIR "/res/anim/") + s.fileName, std::ios::binary);
        const std::vector<std::uint8_t> committed((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
        EXPECT_TRUE(committed == s.bytes) << s.fileName << ": regenerate with skelgen";
    }
}
