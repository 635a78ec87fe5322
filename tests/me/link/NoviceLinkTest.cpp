// The novice tutorial's checkpoints against the development server: which stage each step saves
// with 6004, on entering and on resuming, and the skip; a resume at the feed close goes back to the
// habitat and saves nothing.
#include <algorithm>

#include "MenuLinkHarness.h"
#include "me/assist/PlayGuidUtil.h"
#include "me/view/panel/novice/UINovice.h"

namespace {

using linktest::Value;
using me::view::panel::novice::UINovice;

class NoviceLinkTest : public linktest::MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        shippedFixtures({"6004", "6011"});
        UINovice::onContinuePlay = [] { UINovice::getInstance()->stepMoved(); };
        UINovice::getInstance()->reset();
    }
    void TearDown() override {
        UINovice::getInstance()->reset();
        UINovice::onContinuePlay = nullptr;
        MenuLinkHarness::TearDown();
    }
    // The stages saved since `from`, up to a marker call sent after them.
    std::vector<std::string> savedSince(std::size_t from) {
        me::assist::PlayGuidUtil::triggerGuideStep(0);
        EXPECT_TRUE(pumpQueued([&] {
            const auto calls = server->calls();
            return calls.size() > from && calls.back()["cmd"].toInt() == 6011 && queue().queueLength() == 0;
        }));
        std::vector<std::string> stages;
        const auto calls = server->calls();
        for (std::size_t i = from; i < calls.size(); ++i)
            if (calls[i]["cmd"].toInt() == 6004) stages.push_back(calls[i]["paras"][0].toString());
        return stages;
    }
};

TEST_F(NoviceLinkTest, CheckpointsOnEnteringAndOnResuming) {
    struct Case {
        const char* what;
        std::int32_t stage;    // at login
        std::int32_t forward;  // steps moved on after the start
        bool skip;
        std::int32_t num;  // the step afterwards
        std::vector<std::string> saved;
    };
    const Case cases[] = {
        {"resume at 32 saves it again", 32, 0, false, 32, {"32"}},
        {"resume at 4 saves nothing", 4, 0, false, 4, {}},
        {"resume at 46 saves nothing", 46, 0, false, 46, {}},
        {"resume at 62 saves nothing", 62, 0, false, 62, {}},
        {"resume at the farewell saves nothing", 77, 0, false, 77, {}},
        {"resume at 31 goes back to 28", 31, 0, false, 28, {}},
        {"entering 4", 3, 1, false, 4, {"4"}},
        {"entering 46", 45, 1, false, 46, {"46"}},
        {"entering 62", 61, 1, false, 62, {"62"}},
        {"entering the farewell", 76, 1, false, 77, {"0"}},
        {"the skip", 10, 0, true, 0, {"0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UINovice::getInstance()->reset();
        user().completed_tutorial = c.stage;
        const std::size_t n = server->calls().size();
        UINovice::show();
        UINovice::getInstance()->init2();
        for (int i = 0; i < c.forward; ++i)
            UINovice::continuePlay();
        if (c.skip) UINovice::getInstance()->onJumpClick();
        EXPECT_EQ(UINovice::num, c.num);
        EXPECT_EQ(savedSince(n), c.saved);
    }
}

}  // namespace
