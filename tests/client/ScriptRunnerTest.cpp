#include "ScriptRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "App.h"
#include "osvan/core/managers/AssetManager.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TextEvent.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Facade.h"
#include "platform/render/TestHarness.h"
#include "support/TempFolder.h"

using client::Script;
using client::ScriptRunner;
using namespace platform;

namespace {

struct Scene {
    render::TestHarness harness{200, 100};
    std::shared_ptr<display::Sprite> button = std::make_shared<display::Sprite>();
    std::ostringstream out;
    ScriptRunner runner{harness, out};
    int clicks = 0;
    std::string typed;
    std::vector<std::uint32_t> keys;

    Scene() {
        // The game's log lives as long as the program: a log wait reads from its first line, which
        // must not be an earlier test's.
        App::log().clearContents();
        runner.setLog([] { return &App::log().lines(); });
        button->setName("okBtn");
        button->graphics().beginFill(0x00ff00);
        button->graphics().drawRect(0, 0, 40, 20);
        button->setX(120);
        button->setY(60);
        harness.stage().addChild(button);
        button->addEventListener(events::MouseEvent::CLICK, [this](events::Event&) { ++clicks; });
        button->addEventListener(events::TextEvent::TEXT_INPUT, [this](events::Event& e) {
            typed += static_cast<events::TextEvent&>(e).text;
        });
        button->addEventListener(events::KeyboardEvent::KEY_DOWN, [this](events::Event& e) {
            keys.push_back(static_cast<events::KeyboardEvent&>(e).keyCode);
        });
        harness.stage().setFocus(button.get());
    }
    int play(const std::string& source) { return runner.run(Script::parse(source)); }
};

}  // namespace

TEST(ScriptRunner, TapsANamedNodeAtItsCentreAndDeliversTextAndKeys) {
    Scene s;
    EXPECT_EQ(s.play("tap okBtn\ntap 5 5\n"), 0) << s.out.str();
    s.harness.stage().setFocus(s.button.get());
    EXPECT_EQ(s.play("type 名字\nkey backspace\n"), 0) << s.out.str();
    EXPECT_EQ(s.clicks, 1);  // the point tap misses the button
    EXPECT_EQ(s.typed, "名字");
    EXPECT_EQ(s.keys, std::vector<std::uint32_t>{8});
}

TEST(ScriptRunner, AHiddenOrMissingNodeFailsTheStepWithItsLine) {
    Scene s;
    s.button->setVisible(false);
    EXPECT_EQ(s.play("wait 2\ntap okBtn\nquit\n"), 1);
    EXPECT_NE(s.out.str().find("line 2: no shown node \"okBtn\""), std::string::npos) << s.out.str();
    EXPECT_EQ(s.clicks, 0);
    EXPECT_EQ(s.play("wait node nowhere 1\n"), 1);
    EXPECT_NE(s.out.str().find("line 1: nowhere did not come within 1 s"), std::string::npos);
}

TEST(ScriptRunner, WaitsForANotificationSentBeforeOrDuringTheWaitOncePerSending) {
    Scene s;
    mvc::Facade hub;
    int frames = 0;
    // Sent from the second frame on the game's frame loop, as the game would.
    s.harness.stage().addEventListener("enterFrame", [&](events::Event&) {
        if (++frames == 2) hub.sendNotification("LoginShown");
    });
    EXPECT_EQ(s.play("wait note LoginShown 5\n"), 0) << s.out.str();
    // The one sending was used up by the first wait.
    EXPECT_EQ(s.play("wait note LoginShown 1\n"), 1);
    EXPECT_NE(s.out.str().find("LoginShown did not come within 1 s"), std::string::npos);
}

TEST(ScriptRunner, SentNotificationsReachTheHubWithTheirType) {
    Scene s;
    EXPECT_EQ(s.play("send Ping\n"), 1);  // no hub yet
    EXPECT_NE(s.out.str().find("line 1: the game's notification hub does not exist yet"), std::string::npos);
    mvc::Facade hub;
    std::string type;
    hub.registerCommand("Ping", [&type] {
        struct Record : mvc::Command {
            std::string* out;
            explicit Record(std::string* o) : out(o) {}
            void execute(const mvc::Notification& n) override { *out = n.getType(); }
        };
        return std::make_shared<Record>(&type);
    });
    EXPECT_EQ(s.play("send Ping Ping_show\nwait note Ping 1\n"), 0) << s.out.str();
    EXPECT_EQ(type, "Ping_show");
}

TEST(ScriptRunner, LogWaitsMatchEachLineOnceInOrder) {
    Scene s;
    App::log().info("test", "first mark");
    App::log().info("test", "second mark");
    EXPECT_EQ(s.play("wait log second mark\n"), 0) << s.out.str();
    // The first line lies before the last match: it is not found again (the run stops after 20 frames).
    int frames = 0;
    s.runner.setStopped([&] { return ++frames > 20; });
    EXPECT_EQ(s.play("wait log first mark\n"), 1);
    EXPECT_NE(s.out.str().find("line 1: the client stopped while waiting for first mark"), std::string::npos);
}

TEST(ScriptRunner, QuitEndsTheRunAndScreenshotsAreWrittenBelowTheFolder) {
    TempFolder dir;
    Scene s;
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const int rc = s.play("screenshot shots/a.png\nquit\ntap okBtn\n");
    std::filesystem::current_path(cwd);
    EXPECT_EQ(rc, 0) << s.out.str();
    EXPECT_TRUE(std::filesystem::file_size(dir.path() / "shots/a.png") > 0);
    EXPECT_EQ(s.clicks, 0);
}

TEST(ScriptRunner, AStoppedClientFailsTheWait) {
    Scene s;
    s.runner.setStopped([] { return true; });
    EXPECT_EQ(s.play("wait 5\n"), 1);
    EXPECT_NE(s.out.str().find("line 1: the client stopped"), std::string::npos);
}

// The game ending itself (its exit through the channel SDK, a restart) ends the run there with
// the game's code, whether it quits in a step's input or while a step waits.
TEST(ScriptRunner, AGameThatQuitsEndsTheRunWithItsCodeAndPlaysNoMoreSteps) {
    struct Case {
        const char* script;
        bool quitOnClick;
        int code;
        const char* line;
    } cases[] = {
        {"tap okBtn\ntap okBtn\n", true, 3, "line 1: the game quit (test's end), exit code 3"},
        {"wait 2\nwait node nowhere 5\ntap okBtn\n", false, 0,
         "line 2: the game quit (test's end), exit code 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Scene s;
        auto& app = s.harness.app();
        if (c.quitOnClick)
            s.button->addEventListener(events::MouseEvent::CLICK,
                                       [&](events::Event&) { app.quit(c.code, "test's end"); });
        else
            s.harness.stage().addEventListener("enterFrame", [&](events::Event&) {
                if (app.frameCount() > 5) app.quit(c.code, "test's end");
            });
        EXPECT_EQ(s.play(c.script), c.code);
        EXPECT_EQ(s.clicks, c.quitOnClick ? 1 : 0);
        EXPECT_NE(s.out.str().find(c.line), std::string::npos) << s.out.str();
        EXPECT_EQ(s.out.str().find("did not come"), std::string::npos) << "a quit is no failed wait";
    }
}

// A picture asked under a name no package holds, and a picture file that does not exist, fail the
// run on the step that asked for them, unless the script expects that miss.
TEST(ScriptRunner, AFileTheClientCouldNotLoadFailsTheRunUnlessExpected) {
    struct Case {
        const char* script;
        int rc;
        const char* line;
    } cases[] = {
        {"wait 1\ntap okBtn\nwait 1\n", 1, "line 2: the client could not load something"},
        {"expect-miss Miss Asset: skill_9\nexpect-miss nowhere/x.png\nwait 1\ntap okBtn\nwait 1\n", 0, ""},
        {"expect-miss skill_9\nwait 1\ntap okBtn\nwait 1\n", 1, "cannot open picture nowhere/x.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Scene s;
        s.button->addEventListener(events::MouseEvent::CLICK, [](events::Event&) {
            App::asset().getBitmap("skill_9");
            display::BitmapData::load("nowhere/x.png");
        });
        EXPECT_EQ(s.play(c.script), c.rc) << s.out.str();
        EXPECT_NE(s.out.str().find(c.line), std::string::npos) << s.out.str();
    }
}

// Each screenshot against its reference: written as one when there is none and the run may stage,
// then passing as it is, failing with a picture of the differing area once the button is one pixel
// wider, and passing again with that area masked.
TEST(ScriptRunner, ScreenshotsAreComparedWithTheirReferences) {
    TempFolder dir;
    Scene s;
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    const auto refs = dir.path() / "refs";
    std::filesystem::create_directories(refs);
    const auto play = [&](const char* script, const std::filesystem::path& staging = {}) {
        s.out.str("");
        s.runner.setReferences(refs, staging, "buttons");
        return s.play(script);
    };
    EXPECT_EQ(play("screenshot shots/b.png\n"), 1);
    EXPECT_NE(s.out.str().find("line 1: shots/b.png has no reference picture " + (refs / "b.png").string() +
                               "; scripts/update-shots buttons writes it"),
              std::string::npos)
        << s.out.str();
    EXPECT_EQ(play("screenshot shots/b.png\n", dir.path() / "staged"), 0) << s.out.str();
    std::filesystem::copy_file(dir.path() / "staged/b.png", refs / "b.png");
    EXPECT_EQ(play("wait 3\nscreenshot shots/b.png\n"), 0) << s.out.str();

    s.button->graphics().clear();
    s.button->graphics().beginFill(0x00ff00);
    s.button->graphics().drawRect(0, 0, 41, 20);
    EXPECT_EQ(play("screenshot shots/b.png\n"), 1);
    EXPECT_NE(s.out.str().find("20 pixels differ by more than 8 in a channel (at most 1 may), in red in "
                               "shots/b.diff.png; if the change is meant, scripts/update-shots buttons"),
              std::string::npos)
        << s.out.str();
    const auto diff = display::BitmapData::load((dir.path() / "shots/b.diff.png").string());
    ASSERT_TRUE(diff);
    EXPECT_EQ(diff->getPixel(160, 70), 0xFF0000u);
    EXPECT_NE(diff->getPixel(150, 70), 0xFF0000u);

    // The mask applies to the next screenshot alone; the reference matches nowhere else.
    EXPECT_EQ(play("mask 150 50 20 40\nscreenshot shots/b.png\nscreenshot shots/c.png\n"), 1);
    EXPECT_NE(s.out.str().find("line 3: shots/c.png has no reference"), std::string::npos) << s.out.str();
    std::filesystem::current_path(cwd);
}

namespace {

// A modal over the scene: a cover that takes every tap, with buttons of its own.
std::shared_ptr<display::Sprite> modalOver(Scene& s) {
    auto modal = std::make_shared<display::Sprite>();
    modal->setName("modal");
    modal->graphics().beginFill(0, 0.5);
    modal->graphics().drawRect(0, 0, 200, 100);
    modal->addEventListener(events::MouseEvent::CLICK, [](events::Event&) {});
    s.harness.stage().addChild(modal);
    return modal;
}

}  // namespace

TEST(ScriptRunner, TapAndCheckTakeTheNamedNodeThatATapThereReaches) {
    Scene s;
    auto modal = modalOver(s);
    // The scene's okBtn lies under the modal: the step names both and taps neither.
    EXPECT_EQ(s.play("tap okBtn\n"), 1);
    EXPECT_NE(s.out.str().find("line 1: cannot tap okBtn: the shown okBtn lies under modal"),
              std::string::npos)
        << s.out.str();
    EXPECT_EQ(s.play("check okBtn 130 70\n"), 1);
    EXPECT_NE(s.out.str().find("cannot check okBtn"), std::string::npos) << s.out.str();
    EXPECT_EQ(s.clicks, 0);
    // The modal's own okBtn, later in the tree, is the one a tap reaches.
    auto own = std::make_shared<display::Sprite>();
    own->setName("okBtn");
    own->graphics().beginFill(0xff0000);
    own->graphics().drawRect(0, 0, 40, 20);
    own->setX(20);
    own->setY(20);
    int ownClicks = 0;
    own->addEventListener(events::MouseEvent::CLICK, [&](events::Event&) { ++ownClicks; });
    modal->addChild(own);
    s.out.str("");
    EXPECT_EQ(s.play("tap okBtn\ncheck okBtn 30 30\n"), 0) << s.out.str();
    EXPECT_EQ(ownClicks, 1);
    EXPECT_EQ(s.clicks, 0);
    // Once the modal has gone, the scene's is reached again.
    s.harness.stage().removeChild(modal.get());
    EXPECT_EQ(s.play("tap okBtn\n"), 0) << s.out.str();
    EXPECT_EQ(s.clicks, 1);
}

TEST(ScriptRunner, TheCensusFailsOrListsEachCheckAsItsModeSays) {
    using Modes = ScriptRunner::CensusModes;
    struct Case {
        const char* text;
        std::optional<Modes> modes;  // answers, reach, text, cover
    };
    const Case cases[] = {
        {"fail", Modes{true, true, true, true}},
        {"list", Modes{false, false, false, false}},
        {"fail,reach=list,text=list,cover=list", Modes{true, false, false, false}},
        {"list,cover=fail", Modes{false, false, false, true}},
        {"fail,cover", std::nullopt},
        {"fail,colour=list", std::nullopt},
        {"yes", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ScriptRunner::censusModes(c.text), c.modes);
    }
    // A button under another's right third: listed with the cover check in list mode, failing in fail.
    for (const bool failing : {false, true}) {
        Scene s;
        auto over = std::make_shared<display::Sprite>();
        over->setName("over");
        over->graphics().beginFill(0x0000ff);
        over->graphics().drawRect(0, 0, 40, 20);
        over->setX(147);
        over->setY(60);
        over->addEventListener(events::MouseEvent::CLICK, [](events::Event&) {});
        s.harness.stage().addChild(over);
        s.runner.setCensus({}, Modes{true, true, true, failing});
        TempFolder folder;
        const auto cwd = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        const int rc = s.play("screenshot a.png\n");
        std::filesystem::current_path(cwd);
        EXPECT_EQ(rc, failing ? 1 : 0);
        EXPECT_NE(s.out.str().find("cover: the node okBtn lies under another control: a tap at"),
                  std::string::npos)
            << s.out.str();
        EXPECT_EQ(s.out.str().find("(listed)") != std::string::npos, !failing) << s.out.str();
    }
}

TEST(ScriptRunner, AWalkTakesALogoutsForgettingAndAnswersTheExitQuestionNo) {
    Scene s;
    TempFolder folder;
    const auto journal = folder.path() / "journal";
    std::ofstream(journal).flush();
    s.runner.setServerJournal(journal);
    // A logout after the second look: the balances are unknown again.
    int looks = 0;
    s.runner.setCurrencies([&] {
        const double gold = ++looks > 2 ? std::nan("") : 90000.0;
        return std::vector<std::pair<std::string, double>>{{"gold", gold}};
    });
    // The exit question stays up: every action answers it no.
    auto cancel = std::make_shared<display::Sprite>();
    cancel->graphics().beginFill(0xffffff);
    cancel->graphics().drawRect(0, 0, 30, 16);
    cancel->setX(10);
    cancel->setY(10);
    int noes = 0;
    cancel->addEventListener(events::MouseEvent::CLICK, [&](events::Event&) { ++noes; });
    s.harness.stage().addChild(cancel);
    s.runner.setExitQuestion([&] { return cancel.get(); });
    EXPECT_EQ(s.runner.walk(6, 7157), 0) << s.out.str();
    EXPECT_NE(s.out.str().find("6 actions, every check held"), std::string::npos) << s.out.str();
    EXPECT_EQ(noes, 6);
}
