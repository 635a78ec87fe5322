// The bag against the development server: the lists of its tabs, opening with and without the
// refresh of the time-limited props, the detail box's buttons by kind, the validity and stamina
// texts, and the sale and card uses with their replies and refusals.

#include <algorithm>
#include <string>
#include <vector>

#include "LinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/constant/ConstCmdPackMap.h"
#include "me/controller/command/pack/CmdPackMap.h"
#include "me/model/island/CatalogFixture.h"
#include "me/model/proxy/PreciousZumbraProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/SegmentVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/panel/pack/PackBody.h"
#include "me/view/panel/pack/UICangkuUseAndSellAlert.h"
#include "me/view/panel/pack/UIExchangePreciousPetAlert.h"
#include "me/view/panel/pack/UIPackMapNew.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace linktest {
namespace {

using C = me::controller::command::constant::ConstCmdPackMap;
using me::controller::command::pack::CmdPackMap;
using me::model::vo::PetVo;
using me::model::vo::SegmentVo;
using me::model::vo::StoneVo;
using me::model::vo::map::DragMap;
using me::view::panel::pack::PackBody;
using me::view::panel::pack::UIPackMapNew;

// The error code behind each refusal in these tests: it is wrapped by errFault and pushed on the
// server just before the call that has to fail.
constexpr int kQuiet = me::rpc::ErrCode::err_interact_requestcount;

// The cases sit on both sides of one day. 86400 seconds read as 1 day, 86399 as 23 hours 59
// minutes 59 seconds. From one day on the rest is dropped, so 129600, a day and a half, still
// reads 1 day. Below a day, parts that are zero are left out: 3600 is just 1 hour. Nothing left,
// or a negative rest, gives an empty text.
TEST(BagTextTest, RemainingTimeReadsInDaysFromOneWholeDay) {
    const struct {
        double left;
        const char* head;
    } cases[] = {
        {86400, "剩余时间1天"},
        {86399, "剩余时间23小时59分59秒"},
        {129600, "剩余时间1天"},
        {172800, "剩余时间2天"},
        {90, "剩余时间1分30秒"},
        {3600, "剩余时间1小时"},
        {0, ""},
        {-5, ""},
    };
    for (const auto& c : cases) {
        const std::string text = UIPackMapNew::validityText(c.left, 1'766'800'000);
        // The remaining time ends at the line break and the expiry date follows it. For an empty
        // text find returns npos and substr then takes the whole string, so the same comparison
        // serves the cases without a date.
        EXPECT_EQ(text.substr(0, text.find('\n')), c.head) << c.left;
        if (*c.head) {
            EXPECT_NE(text.find("\n有效期至:"), std::string::npos) << c.left;
        }
    }
}

// The result is -1 whenever no usable amount can be read. That covers words in place of digits, an
// amount of 0, and a text such as "恢复50点体力", which holds a number but not the fixed words expected
// around it.
TEST(BagTextTest, StaminaOfACardIsTheNumberBetweenItsFixedWords) {
    const struct {
        const char* description;
        std::int32_t stamina;
    } cases[] = {
        {"使用后可恢复体力50点体力", 50},
        {"使用后可恢复体力120点体力", 120},
        {"使用后可恢复体力很多点体力", -1},
        {"使用后可恢复体力0点体力", -1},
        {"恢复50点体力", -1},
        {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CmdPackMap::staminaOfDescription(c.description), c.stamina) << c.description;
}

// Fixture for the tests that send pack commands. The helpers below write straight into the
// island's warehouse lists and return the same object they stored, so a test can pass it on to a
// command and later read its count or find it among the bag's items.
class BagLinkTest : public LinkHarness {
  protected:
    void SetUp() override {
        uitest::ui();
        LinkHarness::SetUp();
        Value tables = islandtest::sampleTables();
        // The two added cards differ in their description: 45301 states 50 points between the
        // fixed words, while 45302 has no number at all. The stamina test relies on this pair.
        tables["gameitem"]["45301"] = platform::data::Json::parse(
            R"({"id": "45301", "name": "小体力卡", "itemImg": "item/45301", "itemdescribe": "使用后可恢复体力50点体力"})");
        tables["gameitem"]["45302"] = platform::data::Json::parse(
            R"({"id": "45302", "name": "中体力卡", "itemImg": "item/45302", "itemdescribe": "恢复大量体力"})");
        islandtest::loadSample(tables);
        me::ApplicationFacade::getInstance().registerCommand<CmdPackMap>(C::ConstCmdPack);
        island = std::make_shared<DragMap>();
        // The commands work on the user proxy's map, so the fixture's map has to be installed
        // there. Without this the helpers would fill a warehouse that the bag never reads.
        me::model::proxy::UserProxy::getInstance().map = island;
        // A fixed clock. The timed prop in the opening test starts at this same second and lasts
        // 86400, which leaves it exactly one day.
        user().setTs(1'766'800'000);
        user().setGold(1000);
    }
    // The hide notification has to go out while the command is still registered, or nothing would
    // handle it. The map, the catalog, the panels and the alerts are shared singletons, so they
    // are put back here to keep one test's items and windows out of the next.
    void TearDown() override {
        send(C::ConstCmdPack_hide, nullptr);
        me::ApplicationFacade::getInstance().removeCommand(C::ConstCmdPack);
        me::model::proxy::UserProxy::getInstance().map = std::make_shared<DragMap>();
        osvan::core::structure::UIPanelStruct::instance()->closeAll();
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        islandtest::loadSample();
        LinkHarness::TearDown();
    }

    static std::shared_ptr<UIPackMapNew> panel() { return UIPackMapNew::getInstance(); }
    // The notification's type selects the action and its body carries the item and count. Showing
    // and hiding need no item, so a null body is replaced by an empty JSON array.
    static void send(const char* type, std::shared_ptr<PackBody> body) {
        if (body)
            me::ApplicationFacade::getInstance().sendNotification(C::ConstCmdPack, std::move(body), type);
        else
            me::ApplicationFacade::getInstance().sendNotification(C::ConstCmdPack, Value::array(), type);
    }
    static std::shared_ptr<PackBody> bodyOf(std::shared_ptr<me::model::vo::map::MapItem> item,
                                            std::int32_t count) {
        return std::make_shared<PackBody>(PackBody{std::move(item), count, {}});
    }

    std::shared_ptr<PetVo> egg(const std::string& id, std::int32_t count) {
        auto p = std::make_shared<PetVo>();
        p->id = id;
        p->name = "蛋" + id;
        p->count = count;
        island->storeZumbraEggs().push_back(p);
        return p;
    }
    std::shared_ptr<PetVo> grown(const std::string& id, std::int32_t level, std::int32_t stars) {
        auto p = std::make_shared<PetVo>();
        p->id = id;
        p->setPetLvl(level);  // as the warehouse loads them
        p->currStar = stars;
        // Grown pets are stored under a key, not appended like the eggs, fragments and props. Two
        // pets with an equal adultIndex() would therefore replace one another, so give test pets
        // different ids or levels with that in mind.
        island->storeAdultpetsObj()[p->adultIndex()] = p;
        return p;
    }
    std::shared_ptr<SegmentVo> fragment(const std::string& id, std::int32_t count, const std::string& price) {
        auto s = std::make_shared<SegmentVo>();
        s->id = id;
        s->name = "碎片" + id;
        s->count = count;
        s->sell_price = price;
        island->storeItems().push_back(s);
        return s;
    }
    // The index separates props that share an id, as the two props "9" in the sorting test do.
    // Left empty, the prop has no index of its own.
    std::shared_ptr<StoneVo> prop(const std::string& id, std::int32_t type, std::int32_t count,
                                  const std::string& index = "") {
        auto s = std::make_shared<StoneVo>();
        s->id = id;
        s->name = "道具" + id;
        s->type = type;
        s->count = count;
        s->index = index;
        island->storeStones().push_back(s);
        return s;
    }
    // Opening makes one server call, and the items are worth checking only after its reply. settle
    // takes a total number of calls, not an increment, which is why the count is read before the
    // notification is sent.
    void openBag() {
        const std::size_t n = server->calls().size();
        send(C::ConstCmdPack_show, nullptr);
        ASSERT_TRUE(settle(n + 1));
    }
    // Turns a list into short strings so that order and content are compared together. The form is
    // id:kind, with #index added for a prop that has one; prop 9 with index 3, for instance, gives
    // "9:2#3".
    static std::vector<std::string> keys(const UIPackMapNew::Items& items) {
        std::vector<std::string> out;
        for (const auto& i : items) {
            std::string k = i->id + ":" + std::to_string(UIPackMapNew::kindOf(*i));
            if (const auto* s = dynamic_cast<const StoneVo*>(i.get()); s && !s->index.empty())
                k += "#" + s->index;
            out.push_back(k);
        }
        return out;
    }

    std::shared_ptr<DragMap> island;
};

// Items go in out of order, so insertion order cannot pass for sorting. Ids and indexes have to
// compare as numbers: 9 comes before 10 and 100, and index 3 before 12, where a string comparison
// would reverse them. Within id 9 the kinds follow as egg, fragment, prop, grown pet.
TEST_F(BagLinkTest, TabsListAscendingIdsAndEqualIdsByKindThenIndex) {
    grown("9", 20, 1);
    prop("9", 44, 0, "12");
    prop("9", 44, 0, "3");
    fragment("9", 1, "10");
    egg("10", 1);
    egg("9", 2);
    prop("100", 30, 4);
    using K = UIPackMapNew;
    const std::string E = std::to_string(K::Egg), F = std::to_string(K::Fragment),
                      P = std::to_string(K::Prop), G = std::to_string(K::GrownPet);
    EXPECT_EQ(keys(K::collect(*island, 0)),
              (std::vector<std::string>{"9:" + E, "9:" + F, "9:" + P + "#3", "9:" + P + "#12", "9:" + G,
                                        "10:" + E, "100:" + P}));
    // Tabs 1 to 3 sort the warehouse's own lists.
    EXPECT_EQ(keys(K::collect(*island, 3)),
              (std::vector<std::string>{"9:" + P + "#3", "9:" + P + "#12", "100:" + P}));
    // Index "12" was stored first, so finding "3" at the front of the warehouse list shows that
    // collecting reorders the stored list and not just a copy.
    EXPECT_EQ(island->storeStones().front()->index, "3");
    EXPECT_EQ(keys(K::collect(*island, 1)), (std::vector<std::string>{"9:" + E, "10:" + E}));
    EXPECT_EQ(keys(K::collect(*island, 4)), (std::vector<std::string>{"9:" + G}));
    EXPECT_TRUE(K::collect(*island, 2).size() == 1);
}

TEST_F(BagLinkTest, OpeningListsTheWarehouseWhetherTheRefreshSucceedsOrFails) {
    egg("3000", 2);
    prop("4001", 30, 1);
    // The reply to opening brings a timed prop that the warehouse lacks. With the egg and prop
    // 4001 already there, the bag has to list three items.
    fixture(
        "6405",
        R"({"err": 0, "result": [{"id": "4003", "index": "7", "startTime": "1766800000", "timeLiness": "86400"}]})");
    openBag();
    ASSERT_TRUE(panel()->isShown());
    EXPECT_EQ(panel()->currentTab(), 0);
    EXPECT_EQ(panel()->items().size(), 3u);
    EXPECT_FALSE(panel()->emptyText->visible());
    send(C::ConstCmdPack_hide, nullptr);

    // Refused: the list is the warehouse as it stands, not an empty bag.
    island->storeStones().clear();
    // Clearing the props also removed 4003, which the first reply had added. Its absence from the
    // list after the refused refresh shows that the second opening worked from the warehouse
    // alone.
    prop("4001", 30, 1);
    server->pushFault(errFault(kQuiet));
    openBag();
    closePopups();
    EXPECT_EQ(keys(panel()->items()), (std::vector<std::string>{"3000:0", "4001:2"}));
    EXPECT_EQ(panel()->selected(), nullptr);
}

// An egg's picture ends in _0.png and a grown pet's in _0_0.png, with the level label empty for
// the egg. The pets with 0 and 2 stars expect the same picture form, so the star count must not
// affect it.
TEST_F(BagLinkTest, CellsDrawEggsAsEggsAndGrownPetsAsThemselvesWithTheirLevel) {
    auto e = egg("3000", 1);
    auto plain = grown("3001", 20, 0);
    auto starred = grown("3002", 30, 2);
    for (const auto& p : {e, plain, starred})
        p->img_name = p->id + "_zumbra";
    openBag();
    uitest::frame();
    ASSERT_EQ(panel()->items().size(), 3u);
    struct Case {
        std::shared_ptr<PetVo> pet;
        std::string picture, level;
    };
    for (const Case& c :
         {Case{e, "pet/3000_zumbra_0.png", ""}, Case{plain, "pet/3001_zumbra_0_0.png", "Lv.20"},
          Case{starred, "pet/3002_zumbra_0_0.png", "Lv.30"}}) {
        SCOPED_TRACE(c.pet->id);
        const auto& items = panel()->items();
        // The cell number comes from finding the same object in the sorted list, so the test does
        // not depend on where the pet was sorted.
        const auto at = std::find(items.begin(), items.end(), c.pet) - items.begin();
        auto cell = panel()->itemList->getCell(static_cast<int>(at));
        ASSERT_TRUE(cell);
        auto holder = std::dynamic_pointer_cast<osvan::core::components::Box>(cell->getChildByName("holder"));
        ASSERT_TRUE(holder);
        // Exactly one child means that redrawing a cell replaces its picture and does not stack a
        // second one on top. It also makes child 0 the picture to check.
        ASSERT_EQ(holder->numChildren(), 1) << "cell " << at;
        auto picture = std::dynamic_pointer_cast<osvan::core::components::Image>(holder->getChildAt(0));
        ASSERT_TRUE(picture && picture->skin());
        EXPECT_NE(picture->skin()->find(c.picture), std::string::npos) << *picture->skin();
        auto level = std::dynamic_pointer_cast<osvan::core::components::Label>(cell->getChildByName("lvTxt"));
        ASSERT_TRUE(level);
        EXPECT_EQ(level->text(), c.level);
    }
}

// The validity of a time-limited avatar prop reads whole: its two lines fit their box, and the
// avatar button below it covers none of them, at the longest the text gets.
TEST_F(BagLinkTest, TheTimedPropsValidityReadsWholeAboveTheAvatarButton) {
    prop("45003", 44, 0, "7");
    openBag();
    prop("45003", 44, 0, "7");
    panel()->sellCallBack();
    auto& p = *panel();
    // The loop runs on after a match, so if several entries have this id the last one stays
    // selected.
    for (std::size_t i = 0; i < p.items().size(); ++i)
        if (p.items()[i]->id == "45003") panel()->select(static_cast<int>(i));
    ASSERT_TRUE(p.timeTxt->visible());
    ASSERT_TRUE(p.headBtn->visible());
    // 99 days and a date of two-digit month, day and hour.
    p.timeTxt->setText(UIPackMapNew::validityText(99 * 86400.0 + 3600, 1'798'732'740));
    const auto& field = *p.timeTxt->textField();
    EXPECT_EQ(field.numLines(), 2) << p.timeTxt->text();
    EXPECT_LE(field.textHeight() + 4, p.timeTxt->height());
    EXPECT_LE(field.textWidth() + 4, p.timeTxt->width());
    // Two boxes are clear of each other when one ends before the other begins, on either axis. One
    // of the four comparisons is therefore enough, and edges that just touch count as clear.
    const double textTop = p.timeTxt->y(), textBottom = textTop + p.timeTxt->height();
    const double buttonTop = p.headBtn->y(), buttonBottom = buttonTop + p.headBtn->height();
    const double textLeft = p.timeTxt->x(), textRight = textLeft + p.timeTxt->width();
    const double buttonLeft = p.headBtn->x(), buttonRight = buttonLeft + p.headBtn->width();
    EXPECT_TRUE(textBottom <= buttonTop || buttonBottom <= textTop || textRight <= buttonLeft ||
                buttonRight <= textLeft)
        << "text " << textTop << "-" << textBottom << ", button " << buttonTop << "-" << buttonBottom;
    EXPECT_LE(buttonBottom, p.ItemAllInfoBox->height()) << "the button stays inside the detail box";
}

TEST_F(BagLinkTest, DetailBoxShowsTheButtonsOfTheKind) {
    egg("3000", 1);
    grown("3001", 20, 1);
    fragment("200001", 3, "150");
    prop("45001", 30, 1);
    prop("45002", 23, 1);
    prop("45003", 44, 0, "7");
    prop("45004", 50, 1);
    openBag();
    const auto& p = *panel();
    const auto pick = [&](const std::string& id) {
        for (std::size_t i = 0; i < p.items().size(); ++i)
            if (p.items()[i]->id == id) panel()->select(static_cast<int>(i));
    };
    // The order of the rows matters, because the panel is reused and each selection has to undo
    // the one before. 45001 comes back after 45002 so that the use button is hidden, shown again
    // and hidden once more. The price column covers two controls: the no-sale text is shown
    // exactly when the price is not.
    const struct {
        const char* id;
        bool hatch, put, sell, use, info, head, price;
    } cases[] = {
        {"3000", true, false, true, false, false, false, true},
        {"3001", false, true, true, false, false, false, true},
        {"200001", false, false, true, false, false, false, true},
        {"45001", false, false, false, true, false, false, false},
        {"45002", false, false, false, false, true, false, false},
        {"45001", false, false, false, true, false, false, false},
        // After a prop with a use button, one with neither shows neither.
        {"45003", false, false, false, false, false, true, false},
        {"45004", false, false, false, false, false, false, false},
    };
    // A control can be visible itself while a container around it is hidden, so the whole chain of
    // parents is checked up to the root.
    const auto shown = [](const auto& c) {
        for (auto* d = static_cast<const platform::display::DisplayObject*>(c.get()); d; d = d->parent())
            if (!d->visible()) return false;
        return true;
    };
    for (const auto& c : cases) {
        pick(c.id);
        // pick does nothing when the id is not in the list and would leave the previous item
        // selected. Checking the selected id first keeps a row from being judged by another item's
        // buttons.
        ASSERT_TRUE(p.selected()) << c.id;
        EXPECT_EQ(p.selected()->id, c.id);
        EXPECT_EQ(shown(p.fuhuaBtn), c.hatch) << c.id;
        EXPECT_EQ(shown(p.putBtn), c.put) << c.id;
        EXPECT_EQ(shown(p.sellBtn), c.sell) << c.id;
        EXPECT_EQ(shown(p.useBtn), c.use) << c.id;
        EXPECT_EQ(shown(p.infoBtn), c.info) << c.id;
        EXPECT_EQ(shown(p.headBtn), c.head) << c.id;
        EXPECT_EQ(shown(p.praceNum), c.price) << c.id;
        EXPECT_EQ(shown(p.NoSellText), !c.price) << c.id;
    }
}

TEST_F(BagLinkTest, SaleCreditsTheReplyAndARefusalChangesNothing) {
    auto pieces = fragment("200001", 5, "150");
    // The reply's 280 differs on purpose from two pieces at the price of 150, which would be 300.
    // Ending at 1000 + 280 = 1280 gold shows that the server's amount is credited, not one worked
    // out from the price.
    fixture("6403", R"({"err": 0, "result": {"gold": 280}})");
    std::size_t n = server->calls().size();
    send(C::ConstCmdPack_card_sell, bodyOf(pieces, 2));
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(platform::data::Json::stringify(server->calls().back()["paras"]), R"(["3","200001",2])");
    EXPECT_EQ(user().gold(), 1280);
    EXPECT_EQ(island->storeItems().front()->count, 3);
    EXPECT_EQ(warning().text(), "您已出售2个碎片200001，获得280金币");
    closePopups();

    // The pushed fault answers the next call in place of the fixture set above. Selling the 3
    // pieces left is refused, so both the gold and the count have to stay where the first sale put
    // them.
    server->pushFault(errFault(kQuiet));
    send(C::ConstCmdPack_card_sell, bodyOf(pieces, 3));
    ASSERT_TRUE(settle(n + 2));
    EXPECT_EQ(user().gold(), 1280);
    EXPECT_EQ(island->storeItems().front()->count, 3);
    // A count of 0 sends nothing.
    send(C::ConstCmdPack_card_sell, bodyOf(pieces, 0));
    EXPECT_EQ(server->calls().size(), n + 2);
}

TEST_F(BagLinkTest, StaminaCardsNeedAReadableAmountAndAReplyWithoutPointsLeavesNone) {
    auto unreadable = prop("45302", 35, 4);
    std::size_t n = server->calls().size();
    // The amount is read from the description before anything is sent. Card 45302 has none, so the
    // player gets a warning, no call is made and the 4 cards remain.
    send(C::ConstCmdPack_card_PowerRecover, bodyOf(unreadable, 1));
    EXPECT_EQ(server->calls().size(), n);
    EXPECT_EQ(warning().text(), CmdPackMap::kBadStaminaCard);
    EXPECT_EQ(unreadable->count, 4);
    closePopups();

    auto cards = prop("45301", 35, 5);
    user().beyondPoint = 40;
    fixture("6404", R"({"err": 0, "result": {"arenasTs": 1766800100}})");
    send(C::ConstCmdPack_card_PowerRecover, bodyOf(cards, 3));
    ASSERT_TRUE(settle(n + 1));
    // The call carries the points of one card and the number of cards separately. The message
    // multiplies them, 50 by 3 giving 150, and 5 cards less 3 leaves 2. The 40 points set
    // beforehand make sure that the 0 checked next was really written.
    EXPECT_EQ(platform::data::Json::stringify(server->calls().back()["paras"]), R"(["45301",50,3])");
    EXPECT_EQ(user().beyondPoint, 0) << "a reply without the points has none";
    EXPECT_EQ(warning().text(), "恭喜您已经恢复了150点体力值");
    EXPECT_EQ(island->getStoreStoneMapItemById("45301")->count, 2);
    closePopups();

    fixture("6404", R"({"err": 0, "result": {"beyondPoint": 90, "arenasTs": 1766800200}})");
    send(C::ConstCmdPack_card_PowerRecover, bodyOf(cards, 1));
    ASSERT_TRUE(settle(n + 2));
    EXPECT_EQ(user().beyondPoint, 90);
}

TEST_F(BagLinkTest, ExperienceCardStoresTheReplyBeforeTheWarningIsConfirmed) {
    auto books = prop("64001", 36, 3);
    user().nurturingDivisionLevel = 7;
    user().nurturingDivisionExp = 500;
    // The refusal comes first, while the level, the experience and the 3 cards still have known
    // values that must survive it. The accepted use of 2 cards then leaves 1.
    server->pushFault(errFault(kQuiet));
    std::size_t n = server->calls().size();
    send(C::ConstCmdPack_card_Peiyu, bodyOf(books, 1));
    ASSERT_TRUE(settle(n + 1));
    closePopups();
    EXPECT_EQ(user().nurturingDivisionLevel, 7);
    EXPECT_EQ(books->count, 3);

    fixture(
        "6409",
        R"({"err": 0, "result": {"addexp": 900, "nurturingDivisionLevel": 9, "nurturingDivisionExp": 30}})");
    send(C::ConstCmdPack_card_Peiyu, bodyOf(books, 2));
    ASSERT_TRUE(settle(n + 2));
    EXPECT_EQ(warning().text(), "恭喜您已经增加900点培育师经验");
    EXPECT_EQ(user().nurturingDivisionLevel, 8);
    EXPECT_EQ(user().nurturingDivisionExp, 0);
    EXPECT_EQ(island->getStoreStoneMapItemById("64001")->count, 1);
}

// An alchemist card that raises the level shows the alchemist's level-up popup from the level
// before, once the player confirms; without the popup set (start-up sets it) the link logs.
TEST_F(BagLinkTest, AlchemistCardOpensTheAlchemistsLevelUpOrLogsItsPendingLink) {
    auto cards = prop("62001", 35, 5);
    std::vector<std::int32_t> shown;
    // The rows build on each other, since the user's level carries over from one to the next. The
    // second rises from 4 to 5, so the popup receives 4, the level before. The third is answered
    // with 5 again, which is no rise, so neither the popup nor the log entry may appear.
    const struct {
        const char* name;
        bool linked;
        std::int32_t replyLevel;
        std::vector<std::int32_t> shown;
        bool logged;
    } cases[] = {
        {"pending link", false, 4, {}, true},
        {"popup set", true, 5, {4}, false},
        {"no rise", true, 5, {}, false},
    };
    std::size_t n = server->calls().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // Cleared for each row; otherwise the message logged by the first would still be found
        // when the later rows expect none.
        App::log().clearContents();
        CmdPackMap::showAlchemistLevelUp =
            c.linked ? std::function<void(std::int32_t)>([&](std::int32_t from) { shown.push_back(from); })
                     : nullptr;
        fixture("6116", R"({"err": 0, "result": {"addexp": 80, "liandanshiLevel": )" +
                            std::to_string(c.replyLevel) + R"(, "liandanshiexp": 12}})");
        send(C::ConstCmdPack_card_DanJing, bodyOf(cards, 1));
        ASSERT_TRUE(settle(++n));
        EXPECT_EQ(warning().text(), "恭喜您已经增加80点炼丹师经验");
        EXPECT_EQ(user().liandanshiLevel, c.replyLevel);
        // The popup or the log entry follows the confirmation, so both are checked after this
        // press.
        warning().pressOk();
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(uitest::logged("no alchemist level-up popup is set"), c.logged);
    }
    // The hook is static and its function refers to the local vector, so it must be emptied before
    // the test ends and that vector is gone.
    CmdPackMap::showAlchemistLevelUp = nullptr;
}

TEST_F(BagLinkTest, HatchingFromTheBagPutsTheEggInTheHatcheryOnlyWhileTheServerAgrees) {
    auto eggs = egg("3000", 2);
    openBag();
    // With the hatchery full the bag still closes, but the player gets a warning and no call goes
    // out.
    island->isEggFull = true;
    std::size_t n = server->calls().size();
    send(C::ConstCmdPack_card_HatchingPetEgg, bodyOf(eggs, 1));
    EXPECT_FALSE(panel()->isShown());
    EXPECT_EQ(warning().text(), CmdPackMap::kEggFull);
    EXPECT_EQ(server->calls().size(), n);
    closePopups();

    island->isEggFull = false;
    const std::size_t before = island->dragonEggArr().size();
    server->pushFault(errFault(kQuiet));
    send(C::ConstCmdPack_card_HatchingPetEgg, bodyOf(eggs, 1));
    // Checked before the reply is awaited: the egg is placed in the hatchery at once. A refusal
    // has to take it out again and leave both eggs in the warehouse, while acceptance keeps it
    // there and leaves 2 - 1 = 1.
    EXPECT_EQ(island->dragonEggArr().size(), before + 1);
    ASSERT_TRUE(settle(n + 1));
    closePopups();
    EXPECT_EQ(island->dragonEggArr().size(), before);
    EXPECT_EQ(island->storeZumbraEggs().front()->count, 2);

    fixture("6404", R"({"err": 0, "result": {}})");
    send(C::ConstCmdPack_card_HatchingPetEgg, bodyOf(eggs, 1));
    ASSERT_TRUE(settle(n + 2));
    EXPECT_EQ(island->dragonEggArr().size(), before + 1);
    EXPECT_EQ(island->storeZumbraEggs().front()->count, 1);
}

// The dialog starts at 1 and holds 4 cards at most here. Going down from 1 stays at 1 and going up
// from the maximum stays at 4. In the last row the count goes to 2, back to 1, and the final step
// down changes nothing. Without an item no dialog is made.
TEST_F(BagLinkTest, CountDialogStaysWithinOneAndTheCountHeld) {
    using me::view::panel::pack::UICangkuUseAndSellAlert;
    EXPECT_EQ(UICangkuUseAndSellAlert::show("use", nullptr, [](std::int32_t) {}), nullptr);
    const struct {
        std::vector<const char*> presses;
        std::int32_t count;
    } cases[] = {
        {{"jianBtn"}, 1},
        {{"jiaBtn", "jiaBtn"}, 3},
        {{"maxBtn", "jiaBtn"}, 4},
        {{"maxBtn", "jianBtn"}, 3},
        {{"jiaBtn", "minBtn", "jianBtn"}, 1},
    };
    auto cards = prop("45301", 35, 4);
    for (const auto& c : cases) {
        std::int32_t got = 0;
        auto d = UICangkuUseAndSellAlert::show("sell", cards, [&got](std::int32_t n) { got = n; });
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->sellBtn->visible());
        EXPECT_FALSE(d->useBtn->visible());
        for (const char* b : c.presses)
            d->press(b);
        d->press("sellBtn");
        EXPECT_EQ(got, c.count);
        EXPECT_FALSE(d->isShown());
    }
    // A confirmed count is at least 1, so a value still at 0 after cancelling proves that the
    // callback did not run.
    std::int32_t got = 0;
    auto d = UICangkuUseAndSellAlert::show("use", cards, [&got](std::int32_t n) { got = n; });
    EXPECT_TRUE(d->useBtn->visible());
    d->press("cancelBtn");
    EXPECT_EQ(got, 0);
}

TEST_F(BagLinkTest, PreciousPetTokenOpensThePickerAndTheChosenEggComesOnAcceptance) {
    // The entries are given out of order, but the picker lists them by id. Row 0 is therefore id
    // 1, and choosing row 1 picks id 2, whose species is 3001.
    me::model::proxy::PreciousZumbraProxy::getInstance().initPreciousZumbra(platform::data::Json::parse(R"({
        "2": {"id": "2", "petid": "3001", "name": "熔熔"},
        "1": {"id": "1", "petid": "3000", "name": "小土"},
        "3": {"id": "3", "petid": "99999", "name": "无名"}})"));
    prop("45106", 36, 1);
    fixture("6213", R"({"err": 0, "result": {}})");
    openBag();
    const auto& p = *panel();
    for (std::size_t i = 0; i < p.items().size(); ++i)
        if (p.items()[i]->id == "45106") panel()->select(static_cast<int>(i));
    panel()->press("useBtn");
    auto picker = me::view::panel::pack::UIExchangePreciousPetAlert::getInstance();
    ASSERT_TRUE(picker->isShown());
    ASSERT_EQ(picker->rows().size(), 3u);
    EXPECT_EQ(picker->rows()[0]["name"].toString(), "小土");
    // A species the catalog lacks is listed without a picture, and nothing breaks.
    EXPECT_EQ(picker->rows()[2]["petid"].toString(), "99999");

    picker->choose(1);
    EXPECT_FALSE(picker->isShown());
    ASSERT_TRUE(query().isShown());
    EXPECT_EQ(query().text(), "确定要使用珍兽令兑换一枚熔熔兽蛋么？");
    // Counted after the choice and before the confirmation, so the exchange call awaited below is
    // the one that the OK button sends. It carries the species id, not the row's own id, followed
    // by the token's id.
    const std::size_t n = server->calls().size();
    query().press(ua::UIQuerryMsgPopup::okBtn);
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(platform::data::Json::stringify(lastCallOf(6213)["paras"]), R"(["3001","45106"])");
    const auto left = island->getStoreStoneMapItemById("45106");
    // A spent token may either disappear from the warehouse or remain with a count of 0; both are
    // accepted.
    EXPECT_TRUE(!left || left->count == 0);
    bool egg = false;
    for (const auto& e : island->storeZumbraEggs())
        egg = egg || e->id == "3001";
    EXPECT_TRUE(egg);
    // This table lives in a proxy singleton that TearDown does not reset, so the test empties it
    // itself.
    me::model::proxy::PreciousZumbraProxy::getInstance().initPreciousZumbra(Value());
}

}  // namespace
}  // namespace linktest
