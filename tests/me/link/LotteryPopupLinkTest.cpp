// The popups that the lotteries and the barrel share, on the catalog of the account "lucky": the
// rule text with its OK and the result popup that hands over the prizes only when it is closed.

#include "LotteryLinkHarness.h"
#include "me/model/vo/PetVo.h"
#include "me/view/panel/huodong/UIActionRuleTipAlert.h"
#include "me/view/panel/huodong/UIPetEggLotteryResultAlert.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace linktest {
namespace {

using me::view::panel::huodong::UIActionRuleTipAlert;
using me::view::panel::huodong::UIPetEggLotteryResultAlert;
using osvan::core::components::Box;
using osvan::core::components::Image;
using osvan::core::components::Label;

// Both popups are single instances reached through getInstance(), so whatever one test leaves on
// screen would still be there for the next. The harness supplies the catalog and the window, and
// this class adds the hiding and a readable view of the prize list.
class LotteryPopupLinkTest : public LotteryLinkHarness {
  protected:
    void TearDown() override {
        // Hidden before the base class takes its own setup down, also when a failed ASSERT left
        // the test early.
        UIActionRuleTipAlert::getInstance()->hide();
        UIPetEggLotteryResultAlert::getInstance()->hide();
        LotteryLinkHarness::TearDown();
    }
    static UIPetEggLotteryResultAlert& result() { return *UIPetEggLotteryResultAlert::getInstance(); }
    // Each cell's name and picture address, in list order.
    static std::vector<std::pair<std::string, std::string>> cells() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& cell : result().resultList->cells()) {
            // Hidden cells are skipped, so an unused grid slot is not reported, while a visible
            // cell without a prize still counts as an empty pair.
            if (!cell->visible()) continue;
            auto name = std::dynamic_pointer_cast<Label>(cell->getChildByName("itemName"));
            auto holder = std::dynamic_pointer_cast<Box>(cell->getChildByName("holder"));
            std::string picture;
            if (holder && holder->numChildren() > 0)
                if (auto img = std::dynamic_pointer_cast<Image>(holder->getChildAt(0)))
                    picture = img->url().value_or("");
            out.emplace_back(name ? name->text() : "<none>", picture);
        }
        return out;
    }
};

TEST_F(LotteryPopupLinkTest, TheRuleTextRunsTogetherAndOkRunsTheCallbackThenHides) {
    int calls = 0;
    // The text carries the three kinds of line break, \r\n, \n and a trailing \r. Each is dropped
    // with nothing put in its place.
    auto popup = UIActionRuleTipAlert::show("第一行\r\n第二行\n第三行\r", [&] {
        ++calls;
        EXPECT_TRUE(UIActionRuleTipAlert::getInstance()->isShown()) << "the callback runs before the hide";
    });
    ASSERT_TRUE(popup->isShown());
    EXPECT_EQ(popup->parent(), osvan::core::structure::UIAlertStruct::instance()->box().get());
    EXPECT_TRUE(popup->isModal());
    EXPECT_EQ(popup->myText->text(), "第一行第二行第三行");
    ASSERT_TRUE(tapNamed(*popup, "myText"));
    EXPECT_TRUE(popup->isShown()) << "only OK closes it";
    ASSERT_TRUE(tapNamed(*popup, "okBtn"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(popup->isShown());

    // The next show drops the earlier callback; a callback that shows it again keeps it up.
    UIActionRuleTipAlert::show("没有回调");
    ASSERT_TRUE(tapNamed(*popup, "okBtn"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(popup->isShown());
    // The inner show runs while OK is still being handled. A hide that followed the callback
    // unconditionally would close the popup that has just been filled with "二".
    UIActionRuleTipAlert::show("一", [] { UIActionRuleTipAlert::show("二"); });
    ASSERT_TRUE(tapNamed(*popup, "okBtn"));
    EXPECT_TRUE(popup->isShown());
    EXPECT_EQ(popup->myText->text(), "二");

    // Given a parent and no modality, it stands there without a cover.
    popup->hide();
    UIActionRuleTipAlert::show("挂在窗口上", nullptr, false, &window());
    EXPECT_EQ(popup->parent(), static_cast<platform::display::DisplayObjectContainer*>(&window()));
    EXPECT_FALSE(popup->isModal());
}

TEST_F(LotteryPopupLinkTest, TheResultPopupShowsThePrizesInOneOrTwoColumns) {
    // The expected egg comes from the first item of the catalog entry. The cast to a reference
    // throws if that item is not a pet, so a changed catalog fails here and not as a puzzling
    // picture mismatch.
    const auto eggOf = [](const char* id) {
        const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(id);
        return dynamic_cast<const me::model::vo::PetVo&>(*item->getItems().front()).eggPicUrl();
    };
    const auto pictureOf = [](const char* id) {
        return me::model::proxy::BuildProxy::getInstance().getGameitemById(id)->picUrl();
    };
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        int columns;
        std::vector<std::pair<std::string, std::string>> cells;
    };
    for (const Case& c : {
             Case{"one item", {"8050"}, 1, {{"10宝石", pictureOf("8050")}}},
             Case{"a pet shows its egg", {"3042"}, 1, {{"暗金龙", eggOf("3042")}}},
             Case{"a prize and its extra",
                  {"3042", "8064"},
                  2,
                  {{"暗金龙", eggOf("3042")}, {"10000食物", pictureOf("8064")}}},
             Case{"an id the catalog lacks stays empty",
                  {"99999", "8050"},
                  2,
                  {{"", ""}, {"10宝石", pictureOf("8050")}}},
         }) {
        UIPetEggLotteryResultAlert::show(c.ids, nullptr);
        EXPECT_TRUE(result().isShown()) << c.name;
        // The ids are kept as given, including "99999", which has no catalog entry but still takes
        // its place in the two columns.
        EXPECT_EQ(result().prizes(), c.ids) << c.name;
        EXPECT_EQ(result().resultList->repeatX(), c.columns) << c.name;
        EXPECT_FALSE(result().moveEffectBox->visible()) << c.name;
        EXPECT_EQ(cells(), c.cells) << c.name;
        // Centred on the popup.
        const auto& first = result().resultList->cells().front();
        // The gaps number one fewer than the columns: one column is just the cell's width, two are
        // twice the width plus one spaceX.
        const double shownW = c.columns * first->width() + (c.columns - 1) * result().resultList->spaceX();
        // The list's x is relative to contentBox, so both offsets are added before half the shown
        // width gives the middle. One pixel of rounding is allowed.
        EXPECT_NEAR(result().contentBox->x() + result().resultList->x() + shownW / 2, result().width() / 2, 1)
            << c.name;
        result().hide();
    }
}

TEST_F(LotteryPopupLinkTest, ATapAnywhereHidesTheResultThenRunsItsCallbackOnce) {
    std::vector<std::string> log;
    // Shown twice without a hide between, so the second callback has to replace the first. If both
    // were kept, "first" would turn up in the log.
    UIPetEggLotteryResultAlert::show({"8050"}, [&] { log.push_back("first"); });
    UIPetEggLotteryResultAlert::show({"8063"}, [&] {
        log.push_back(UIPetEggLotteryResultAlert::getInstance()->isShown() ? "shown" : "hidden");
    });
    ASSERT_TRUE(tapNamed(result(), "itemName"));
    // The first tap has already hidden the popup, so this one's result is not asserted; it is here
    // to show that the callback does not run again.
    tapNamed(result(), "bgImg");
    EXPECT_EQ(log, std::vector<std::string>{"hidden"}) << "the last show's callback, after the hide, once";
    // Closing directly, past the tap handling, must not find a callback left over either.
    result().close();
    EXPECT_EQ(log.size(), 1u);

    // Without a callback the tap only hides it.
    UIPetEggLotteryResultAlert::show({"8050"}, nullptr, false);
    EXPECT_FALSE(result().isModal());
    ASSERT_TRUE(tapNamed(result(), "bgImg"));
    EXPECT_FALSE(result().isShown());
}

}  // namespace
}  // namespace linktest
