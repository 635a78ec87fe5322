// The player auction over the sample catalog: the tabs' order and filters, the goods texts, the
// card marks, the history rows and their dates in the server's zone, the sell screen's amount
// labels and checks in their order, and the egg picker's range.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "me/controller/command/auction/CmdPlayerAuctionSettingItem.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/auction/AuctionItemModel.h"
#include "me/view/panel/auction/AuctionGoods.h"
#include "me/view/panel/auction/UIPanelPlayerAuction.h"
#include "me/view/panel/auction/UIPanelPlayerAuctionRecord.h"
#include "me/view/panel/auction/UIPanelPlayerAuctionSettingItem.h"
#include "me/view/panel/auction/UIPanelSelectBiddingPetEggAlert.h"
#include "me/view/panel/auction/card/UIMyAuctionItemCard.h"
#include "me/view/panel/auction/card/UIPlayerBiddingRecordCard.h"
#include "platform/data/Json.h"
#include "platform/runtime/DeviceClock.h"

namespace {

using me::model::vo::auction::AuctionItemModel;
using me::view::panel::auction::AuctionGoods;
using me::view::panel::auction::UIPanelPlayerAuction;
using Sell = me::view::panel::auction::UIPanelPlayerAuctionSettingItem;
using BidCard = me::view::panel::auction::card::UIPlayerBiddingRecordCard;
using MineCard = me::view::panel::auction::card::UIMyAuctionItemCard;
using platform::data::Json;
using platform::data::Value;

// Returns JSON text and not a record, so that a test can join several into an array or a whole
// reply. The contents member is JSON inside a string, which is why its inner quotes are escaped.
std::string listing(const std::string& id, const std::string& goods, int num, int start) {
    return R"({"itemid":")" + id + R"(","sellerid":"p1","startprice":)" + std::to_string(start) +
           R"(,"contents":"{\"itemid\":\")" + goods + R"(\",\"num\":)" + std::to_string(num) + R"(}"})";
}

// Turns the listings into one string of ids, each followed by a space, so the expected strings end
// in a space too.
std::string ids(const std::vector<UIPanelPlayerAuction::Item>& items) {
    std::string out;
    for (const auto& i : items)
        out += i->itemid + " ";
    return out;
}

class PlayerAuctionTest : public islandtest::CatalogTest {};

TEST_F(PlayerAuctionTest, TabsKeepTheirOrderAndFiltersTheirKind) {
    const Value main = Json::parse(R"({"auctionitems":[)" + listing("a", "1", 1, 50) + "," +
                                   listing("b", "3", 1, 200) + "," + listing("c", "2", 1, 100) + "," +
                                   listing("d", "3031", 2, 200) + "," + listing("e", "3", 1, 100) + "]}");
    // Both listings at 200 lead, b before d as in the reply, then c before e at 100, then a at 50.
    // Goods 1, 2 and 3 are gold, diamonds and food; the diamonds of c have no filter of their own
    // and show only under 0.
    const auto all = UIPanelPlayerAuction::byStartPrice(main);
    EXPECT_EQ(ids(all), "b d c e a ") << "highest first, equal prices in the reply's order";
    const struct {
        int filter;
        const char* shown;
    } filters[] = {{0, "b d c e a "}, {1, "a "}, {2, "b e "}, {3, "d "}};
    for (const auto& f : filters)
        EXPECT_EQ(ids(UIPanelPlayerAuction::filtered(all, f.filter)), f.shown) << f.filter;

    // This list is a bare array, while the main tab's reply wraps its items in an object. The
    // result is the reply reversed; the prices 5, 9 and 1 put the highest in the middle, so a sort
    // by price could not give this order.
    const Value list = Json::parse("[" + listing("A", "1", 1, 5) + "," + listing("B", "1", 1, 9) + "," +
                                   listing("C", "1", 1, 1) + "]");
    EXPECT_EQ(ids(UIPanelPlayerAuction::newestFirst(list)), "C B A ");
    // An account without listings may come as null or as an empty object, and both must read as an
    // empty list just as the empty array does.
    for (const char* empty : {"null", "{}", "[]"})
        EXPECT_TRUE(UIPanelPlayerAuction::newestFirst(Json::parse(empty)).empty()) << empty;
    EXPECT_TRUE(UIPanelPlayerAuction::byStartPrice(Json::parse(R"({"auctionitems":null})")).empty());
}

TEST_F(PlayerAuctionTest, GoodsTexts) {
    // For player goods num is the amount itself: 1500000 food becomes 150万, while 150000 gold
    // keeps its digits. Unknown goods still give a result, with the bare count as the name, no
    // picture and the kind Other, whereas AuctionGoods::of gives nothing for them.
    const struct {
        const char* goods;
        int num;
        const char* name;
        const char* picture;
        AuctionGoods::Kind kind;
    } cases[] = {
        {"3", 1500000, "150万食物", "gameitem/80013_bag_3.png", AuctionGoods::Kind::Food},
        {"1", 150000, "150000金币", "gameitem/80003_bag_3.png", AuctionGoods::Kind::Gold},
        {"2", 100, "100钻石", "gameitem/80023_bag_3.png", AuctionGoods::Kind::Diamond},
        {"3031", 2, "青龙*2", "pet/3031_zumbra", AuctionGoods::Kind::Pet},
        {"45101", 3, "3培育石", "stone/45101_cultivate_1.png", AuctionGoods::Kind::Other},
        {"77777", 4, "4", "", AuctionGoods::Kind::Other},
    };
    for (const auto& c : cases) {
        AuctionItemModel r;
        r.contents = R"({"itemid":")" + std::string(c.goods) + R"(","num":)" + std::to_string(c.num) + "}";
        const auto g = AuctionGoods::ofPlayer(r);
        EXPECT_EQ(g.name, c.name) << c.goods;
        EXPECT_NE(g.picture.find(c.picture), std::string::npos) << g.picture;
        // Searching for an empty string succeeds in any text, so the check above proves nothing
        // for the case without a picture. It needs this exact comparison.
        if (!*c.picture) {
            EXPECT_EQ(g.picture, "");
        }
        EXPECT_EQ(g.kind, c.kind) << c.goods;
    }
    AuctionItemModel pet;
    pet.contents = R"({"itemid":"3031","num":1})";
    const auto g = AuctionGoods::ofPlayer(pet);
    EXPECT_EQ(g.frameSkin.rfind("png.common2.pet_xiangqing_50", 0), 0u);
    EXPECT_FALSE(g.elementFrames.empty());
}

TEST_F(PlayerAuctionTest, CardMarks) {
    const std::string me = "me";
    // While the auction runs, the player named in currpeopleid is on top and anyone else is
    // outbid, even with no bid of their own. Once it has ended the same leader has won. In the
    // last case an own bid of 1300 above the current 1200 does not win, because p2 is the one
    // named.
    const struct {
        const char* name;
        bool running;
        int currprice;
        const char* currpeopleid;
        const char* history;
        BidCard::Mark mark;
    } cases[] = {
        {"running, outbid", true, 1200, "p2", R"({"1":{"oid":"me","price":1000}})", BidCard::Mark::Outbid},
        {"running, highest", true, 1000, "me", R"({"1":{"oid":"me","price":1000}})", BidCard::Mark::Top},
        {"running, no own bid", true, 10, "p2", "{}", BidCard::Mark::Outbid},
        {"ended, won", false, 1000, "me", R"({"1":{"oid":"me","price":1000}})", BidCard::Mark::Won},
        {"ended, lost", false, 1200, "p2", R"({"1":{"oid":"me","price":1300}})", BidCard::Mark::Outbid},
    };
    for (const auto& c : cases) {
        AuctionItemModel r;
        r.currprice = c.currprice;
        r.currpeopleid = c.currpeopleid;
        r.auchistory = c.history;
        EXPECT_EQ(BidCard::markOf(r, me, c.running), c.mark) << c.name;
    }
    // The mark on the player's own listing comes from the result text alone, and an empty text
    // means there is no outcome to show yet.
    EXPECT_EQ(MineCard::markOf(""), MineCard::Mark::None);
    EXPECT_EQ(MineCard::markOf("成交"), MineCard::Mark::Sold);
    EXPECT_EQ(MineCard::markOf("流拍"), MineCard::Mark::NotSold);
}

TEST_F(PlayerAuctionTest, HistoryRowsAndTheirDates) {
    // The leader is looked at first: with p2 on top the rows read as outbid even though a result
    // is set. For the player on top, an empty result reads as currently highest, and any other
    // result is shown as it is.
    const struct {
        const char* name;
        const char* currpeopleid;
        const char* result;
        const char* shown;
    } cases[] = {
        {"someone else on top", "p2", "成交", "被超出"},
        {"the player on top, undecided", "me", "", "当前最高"},
        {"the player on top, settled", "me", "成交", "成交"},
        {"the player on top, other outcome", "me", "流拍", "流拍"},
    };
    for (const auto& c : cases) {
        AuctionItemModel r;
        r.currpeopleid = c.currpeopleid;
        r.result = c.result;
        r.auchistory =
            R"({"100":{"oid":"me","price":120},"200":{"oid":"p2","price":130},"300":{"oid":"me","price":150}})";
        // Of the three bids the two of "me" become rows, the one at 300 first. The ASSERT on the
        // size guards the indexing below, and every row carries the same result text, not one
        // worked out per bid.
        const Value rows = UIPanelPlayerAuction::historyRows(r, "me");
        ASSERT_EQ(rows.size(), 2u) << c.name;
        EXPECT_EQ(rows[0]["price"].toNumber(), 150);
        EXPECT_EQ(rows[0]["ts"].toString(), "300");
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i]["result"].toString(), c.shown) << c.name;
    }
    EXPECT_EQ(UIPanelPlayerAuction::historyRows(AuctionItemModel(), "me").size(), 0u);

    // 2027-07-03 09:05 at UTC+8, whatever the device's zone.
    platform::runtime::DeviceClock::setUtcOffsetSeconds(-5 * 3600);
    using Record = me::view::panel::auction::UIPanelPlayerAuctionRecord;
    // Month and day are written without padding, hour and minute with two digits. The time may be
    // a number or text, since the rows above pass it on as the text key of the history.
    EXPECT_EQ(Record::dateOf(Value(1814576700.0)), "2027.7.3 09:05");
    EXPECT_EQ(Record::dateOf(Value("1814576700")), "2027.7.3 09:05");
    // One second before Saturday's midnight at UTC+8 is still Friday, 23:59, so both the date and
    // the hour must come from the server's zone.
    EXPECT_EQ(Record::dateOf(Value(1798819200.0 - 1)), "2027.1.1 23:59");
    // Only EXPECT checks stand between setting the offset and this line. A failing ASSERT there
    // would leave the test early and pass the offset on to later tests.
    platform::runtime::DeviceClock::reset();
}

// Bid prices and times past every range read as the game's conversions give them (not a number or
// beyond 64 bits: 0), never as an undefined cast of the real.
TEST_F(PlayerAuctionTest, UnreadableBidsAndTimesReadAsZero) {
    AuctionItemModel r;
    r.auchistory =
        R"({"100":{"oid":"me","price":1e300},"200":{"oid":"p2","price":-1e300},"300":{"oid":"p3","price":-5.5}})";
    EXPECT_EQ(r.bestBidOf("me"), 0);
    // The fraction is cut towards zero, so -5.5 gives -5. A negative best bid is returned as it is
    // and not raised to 0.
    EXPECT_EQ(r.bestBidOf("p3"), -5);
    EXPECT_EQ(r.getMinPriceFromHistory(), 0);
    // With the device at UTC, the 08:00 expected below can come only from the server's zone.
    platform::runtime::DeviceClock::setUtcOffsetSeconds(0);
    using Record = me::view::panel::auction::UIPanelPlayerAuctionRecord;
    // Not a number and infinity give an empty text. A finite time too large for 64 bits becomes 0
    // instead, and 0 is the epoch, shown as 08:00 at UTC+8.
    const struct {
        Value ts;
        const char* shown;
    } cases[] = {
        {Value(std::nan("")), ""},
        {Value(std::numeric_limits<double>::infinity()), ""},
        {Value(1e300), "1970.1.1 08:00"},
        {Value(-1e300), "1970.1.1 08:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Record::dateOf(c.ts), c.shown) << c.ts.toString();
    platform::runtime::DeviceClock::reset();
}

TEST_F(PlayerAuctionTest, SellAmountsAndTheirLabels) {
    const auto gold = Sell::amountsOf("10000,50000,100000");
    // Labels are filled up with "0" to five, one for each box, however few amounts there are. From
    // 10000 on they are shortened, so 15000 reads 1.5万 while 9999 keeps its digits.
    EXPECT_EQ(Sell::labelsOf(gold), (std::vector<std::string>{"1万", "5万", "10万", "0", "0"}));
    EXPECT_EQ(Sell::labelsOf(Sell::amountsOf("15000,9999")),
              (std::vector<std::string>{"1.5万", "9999", "0", "0", "0"}));
    EXPECT_EQ(Sell::amountsOf("1,2,3,4,5,6,7").size(), 5u) << "only five boxes";
    // Entries that are not numbers, empty, zero or negative are dropped, and the ones after them
    // move up: 20 ends in second place, not sixth.
    EXPECT_EQ(Sell::amountsOf("10,x,,0,-5,20"), (std::vector<std::int64_t>{10, 20})) << "no amount of 0";
    EXPECT_TRUE(Sell::amountsOf("").empty());
}

TEST_F(PlayerAuctionTest, SellChecksInTheirOrder) {
    auto egg = std::make_shared<me::model::vo::PetVo>();
    egg->id = "3031";
    egg->count = 3;
    // Holding exactly the amount is enough, and one less is short. An amount of 0 is refused
    // however much is held, here 1e9. For eggs the amount and the held sum stay 0 and play no
    // part: a chosen egg is needed first, then count is compared with the 3 in the store.
    const struct {
        const char* name;
        int kind;
        std::int64_t amount;
        double held;
        bool withEgg;
        std::int32_t count;
        const char* warning;
    } cases[] = {
        {"exactly the gold", Sell::Gold, 10000, 10000, false, 0, ""},
        {"one gold less", Sell::Gold, 10000, 9999, false, 0, Sell::kShort},
        {"diamonds short", Sell::Cash, 50, 10, false, 0, Sell::kShort},
        {"no amount", Sell::Food, 0, 1e9, false, 0, Sell::kNoAmount},
        {"no egg", Sell::Eggs, 0, 0, false, 1, Sell::kNoEgg},
        {"too many eggs", Sell::Eggs, 0, 0, true, 4, Sell::kFewEggs},
        {"all the eggs", Sell::Eggs, 0, 0, true, 3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sell::checkGoods(c.kind, c.amount, c.held, c.withEgg ? egg : nullptr, c.count), c.warning)
            << c.name;
    using Cmd = me::controller::command::auction::CmdPlayerAuctionSettingItem;
    // These are letters that UserProxy::changeUserInfo also takes for gold, food and cash. Note
    // that goods 2 is "c" and goods 3 is "f". A pet is not a resource of the player and has no
    // letter.
    EXPECT_EQ(Cmd::letterOf("1"), "g");
    EXPECT_EQ(Cmd::letterOf("3"), "f");
    EXPECT_EQ(Cmd::letterOf("2"), "c");
    EXPECT_EQ(Cmd::letterOf("3031"), "");
}

TEST_F(PlayerAuctionTest, EggPickerKeepsThePetRange) {
    using Picker = me::view::panel::auction::UIPanelSelectBiddingPetEggAlert;
    // The ids sit on both sides of each limit: 3000 and 3999 are kept, 2999 and 4000 are dropped.
    // They are stored out of order on purpose of the check below, which expects the store's order
    // and not a sorted one.
    std::vector<Picker::Egg> store;
    for (const char* id : {"3031", "2999", "3999", "4000", "3000"}) {
        auto e = std::make_shared<me::model::vo::PetVo>();
        e->id = id;
        store.push_back(e);
    }
    std::string kept;
    for (const auto& e : Picker::eggsOf(store))
        kept += e->id + " ";
    EXPECT_EQ(kept, "3031 3999 3000 ");
}

}  // namespace
