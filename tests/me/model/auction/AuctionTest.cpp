// The auction house's model: the official calendar in the server's zone whatever the device's,
// the listing record and its history questions, the goods texts and filters over the sample
// catalog, the bid dialog's prefill and checks, and the charge of a raise.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "me/controller/command/auction/CmdOfficialAuction.h"
#include "me/model/proxy/AuctionProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/auction/AuctionItemModel.h"
#include "me/view/panel/auction/AuctionGoods.h"
#include "me/view/panel/auction/UIPanelBiddingAlert.h"
#include "me/view/panel/auction/UIPanelOfficialAuction.h"
#include "platform/data/Json.h"
#include "platform/runtime/DeviceClock.h"

namespace {

using me::model::proxy::AuctionProxy;
using me::model::vo::GlobalParams;
using me::model::vo::auction::AuctionItemModel;
using me::view::panel::auction::AuctionGoods;
using me::view::panel::auction::UIPanelBiddingAlert;
using me::view::panel::auction::UIPanelOfficialAuction;
using platform::data::Json;
using platform::runtime::DeviceClock;

// Saturday 2027-01-02 00:00:00 at UTC+8.
constexpr double kSaturday = 1798819200;
// Seconds, kept as a double so that 20.5 * kHour can name half past eight in the evening.
constexpr double kHour = 3600;

// Falls back to a default record when the text gives none, so a bad sample shows up as failed
// expectations instead of a dereferenced empty result.
AuctionItemModel record(const std::string& json) {
    auto r = AuctionItemModel::from(Json::parse(json));
    return r ? *r : AuctionItemModel();
}

// Builds a bid history as text, keyed by time. The keys count up from 1000 in the order of the
// call, so every bid has its own key and a later bid a later time: {"me", 120} alone gives
// {"1000":{"oid":"me","price":120}}. The ids are not escaped and must hold no quotes.
std::string history(std::initializer_list<std::pair<const char*, int>> bids) {
    std::string out = "{";
    int t = 1000;
    for (const auto& [oid, price] : bids) {
        // Past the opening brace the text is longer than one character only after a first bid, so
        // no comma leads the list.
        if (out.size() > 1) out += ",";
        out += "\"" + std::to_string(t++) + "\":{\"oid\":\"" + oid + "\",\"price\":" + std::to_string(price) +
               "}";
    }
    return out + "}";
}

class AuctionCalendarTest : public ::testing::Test {
  protected:
    // The device in another zone: the calendar must not follow it.
    void SetUp() override { DeviceClock::setUtcOffsetSeconds(-5 * 3600); }
    // The offset set for the device is shared by the whole process and would carry over into other
    // tests.
    void TearDown() override { DeviceClock::reset(); }
    // Builds the parameter table with its times as text. Start and end default to 0, which puts
    // the extra period at the epoch, far from the days tested. The cast to long long matters
    // because std::to_string on a double would append six decimals.
    static GlobalParams params(const std::string& days, double start = 0, double end = 0) {
        std::string t = R"({"Auction_StartTime":")" + std::to_string(static_cast<long long>(start)) +
                        R"(","Auction_EndTime":")" + std::to_string(static_cast<long long>(end)) + "\"";
        t += R"(,"OfficialAuction_OpenDay":")" + days + "\"";
        return GlobalParams::fromTable(Json::parse(t + "}"));
    }
};

// Each stage begins exactly on its hour: 1 at 08:00, 2 at 20:00, 3 at 20:30, and 0 again at
// midnight, with the second before still in the old stage. The device stands at UTC-5, where
// Saturday 08:00 of the server is Friday 19:00, so a stage taken from the device's clock would not
// match.
TEST_F(AuctionCalendarTest, StagesChangeAtTheServerZonesHours) {
    const struct {
        double at;
        int stage;
    } cases[] = {
        {7 * kHour + 3599, 0},  {8 * kHour, 1},    {19 * kHour + 3599, 1}, {20 * kHour, 2},
        {20 * kHour + 1799, 2}, {20.5 * kHour, 3}, {23 * kHour + 3599, 3}, {24 * kHour, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AuctionProxy::stageAt(kSaturday + c.at), c.stage) << c.at;
    EXPECT_EQ(AuctionProxy::biddingEndAt(kSaturday + 19 * kHour + 3598), kSaturday + 20 * kHour);
    // At 21:00 the end is still 20:00 of the same day and does not move on to the next, so the
    // value can lie in the past.
    EXPECT_EQ(AuctionProxy::biddingEndAt(kSaturday + 21 * kHour), kSaturday + 20 * kHour);
}

// Weekdays count from Sunday as 0, so "6" is Saturday. The extra period, here Friday 12:00 to
// 14:00, includes both of its ends and opens the auction on a day that is not listed. One second
// past Saturday's midnight is still Friday 11:00 on the device, and the case must read as open all
// the same. An entry with a leading space does not match.
TEST_F(AuctionCalendarTest, OpenOnListedWeekdaysOrInsideTheExtraPeriod) {
    const double friday = kSaturday - 24 * kHour, sunday = kSaturday + 24 * kHour;
    const double start = friday + 12 * kHour, end = friday + 14 * kHour;
    const struct {
        const char* days;
        double at;
        bool open;
    } cases[] = {
        {"6", kSaturday + 10 * kHour, true},
        {"6", friday + 10 * kHour, false},
        {"6", start, true},
        {"6", end, true},
        {"6", start - 1, false},
        {"6", end + 1, false},
        {"0,6", sunday + 10 * kHour, true},
        {"0,6", kSaturday + 1, true},
        {" 6", kSaturday + 10 * kHour, false},
        {"", kSaturday + 10 * kHour, false},
        {"", start + 60, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AuctionProxy::isOpenAt(c.at, params(c.days, start, end)), c.open) << c.days << " " << c.at;
    // Without the parameter at all, only the extra period opens it.
    const auto none =
        GlobalParams::fromTable(Json::parse(R"({"Auction_StartTime":"10","Auction_EndTime":"20"})"));
    EXPECT_FALSE(AuctionProxy::isOpenAt(kSaturday + 10 * kHour, none));
    // The times in the parameters are epoch seconds, so 15 lies inside the period from 10 to 20.
    EXPECT_TRUE(AuctionProxy::isOpenAt(15, none));
}

TEST(AuctionItemModelTest, HistoryQuestionsAndRecordBuild) {
    // The history is text inside the record, so stringify runs over text that is already JSON and
    // adds the quotes and escapes of a string member. The goods id arrives as the number 8053 and
    // is read back as text, and the member the model does not know does no harm.
    auto r = record(R"({"itemid":"7","sellerid":"official","startprice":100,"unknown":5,
        "contents":"{\"itemid\":8053,\"num\":3}","auchistory":)" +
                    Json::stringify(history({{"me", 120}, {"other", 200}, {"me", 150}})) + "}");
    EXPECT_EQ(r.addstep, 1) << "an absent increment is 1";
    EXPECT_EQ(r.biddingItemid(), "8053");
    EXPECT_EQ(r.biddingItemNum(), 3);
    // The player's own bids come back with the 150 before the 120, while the other bidder's 200 is
    // left out. The size is an ASSERT because both entries are indexed next.
    const auto mine = r.getMyBiddingRecord("me");
    ASSERT_EQ(mine.size(), 2u);
    EXPECT_EQ(mine[0].price, 150);
    EXPECT_EQ(mine[1].price, 120);
    EXPECT_EQ(r.getBiddingHistoryArr().size(), 3u);
    EXPECT_EQ(r.getMinPriceFromHistory(), 120);
    EXPECT_EQ(r.bestBidOf("me"), 150);
    EXPECT_EQ(r.bestBidOf("nobody"), 0);
    EXPECT_EQ(AuctionItemModel::from(r.toValue())->getBiddingHistoryArr().size(), 3u)
        << "the listing's history travels with the record";
    // A new history text is read anew.
    r.auchistory = "{}";
    // Assigning the text has to drop whatever was read from the old one. A result kept from the
    // first reading would still give three bids and a lowest price of 120.
    EXPECT_TRUE(r.getBiddingHistoryArr().empty());
    EXPECT_EQ(r.getMinPriceFromHistory(), 0);
    // The record travels as an object and comes back the same.
    const auto back = AuctionItemModel::from(r.toValue());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->itemid, "7");
    EXPECT_EQ(back->biddingItemNum(), 3);
    EXPECT_TRUE(back->getBiddingHistoryArr().empty()) << "the history set holds over the listing's";
    // A record is built from an object; plain text gives an empty result, not a default record.
    EXPECT_FALSE(AuctionItemModel::from(platform::data::Value("x")));
}

TEST(AuctionItemModelTest, UnreadableTextsReadAsEmptyWithoutThrowing) {
    // "[1,2]" and "7" are valid JSON but not objects, so it is not enough for the parser to accept
    // the text. The same text goes into both contents and history, since each is read by its own
    // methods.
    for (const char* bad : {"", "not json", "[1,2]", "{\"a\":", "7"}) {
        AuctionItemModel r;
        r.contents = bad;
        r.auchistory = bad;
        EXPECT_NO_THROW({
            EXPECT_EQ(r.biddingItemid(), "");
            EXPECT_EQ(r.biddingItemNum(), 0);
            EXPECT_TRUE(r.getBiddingHistoryArr().empty());
            EXPECT_EQ(r.getMinPriceFromHistory(), 0);
        }) << bad;
    }
    EXPECT_TRUE(AuctionProxy::itemsOf(platform::data::Value()).empty());
    EXPECT_TRUE(AuctionProxy::itemsOf(Json::parse("null")).empty());
}

// The history is the reply's own text, whatever kind of member the reply sends.
TEST(AuctionItemModelTest, HistoryOfTheReplyOfAnyKind) {
    struct Case {
        const char* history;  // the member as JSON
        size_t bids;
    };
    // Only a history sent as text is read. The last case holds a bid, but as an object, and counts
    // as none. The listing itself survives in every case, with an empty history where the member
    // is of another kind.
    const Case cases[] = {
        {R"("{\"100\":{\"oid\":\"me\",\"price\":120},\"101\":{\"oid\":\"p\",\"price\":130}}")", 2},
        {"7", 0},
        {"null", 0},
        {R"({"100":{"oid":"me","price":120}})", 0},
    };
    for (const auto& c : cases) {
        const auto reply = Json::parse(std::string("[{\"itemid\":\"1\",\"auchistory\":") + c.history + "}]");
        const auto items = AuctionProxy::itemsOf(reply);
        ASSERT_EQ(items.size(), 1u) << c.history;
        EXPECT_NO_THROW(EXPECT_EQ(items[0]->getBiddingHistoryArr().size(), c.bids) << c.history);
        const auto& sent = reply[0]["auchistory"];
        if (sent.isString()) {
            // These are pointers, so EXPECT_EQ compares addresses and not characters: the model
            // has to share the reply's text buffer, and an equal copy would fail.
            EXPECT_EQ(items[0]->history().asText().data(), sent.asText().data());
        }
    }
}

TEST(AuctionBidPlanTest, PrefillMinimumAndChecks) {
    // An official listing is judged by its bid history, with a step of 10 over a start price of
    // 100. The player listing below it sets no history and goes by currprice, with a step of 5.
    const auto official = [](const std::string& h) {
        AuctionItemModel r;
        r.sellerid = "official";
        r.startprice = 100;
        r.addstep = 10;
        r.auchistory = h;
        return r;
    };
    const auto player = [](int curr) {
        AuctionItemModel r;
        r.sellerid = "seller";
        r.startprice = 100;
        r.addstep = 5;
        r.currprice = curr;
        return r;
    };
    // With no own bid and fewer than five bids, the prefill is 100 + 10 = 110. The minimum is the
    // bare start price of 100 while nobody has bid, and 110 after that. An own bid of 130 gives
    // 140 for both. Once five bids fill the places, the lowest of them counts, so 150 + 10 = 160;
    // with four bids lowest stays -1. Player listings take 120 + 5 = 125.
    const struct {
        AuctionItemModel item;
        int prefill, minimum, lowest;
    } cases[] = {
        {official("{}"), 110, 100, -1},
        {official(history({{"other", 130}})), 110, 110, -1},
        {official(history({{"me", 130}})), 140, 140, -1},
        {official(history({{"a", 150}, {"b", 160}, {"c", 170}, {"d", 180}, {"e", 190}})), 160, 160, 150},
        {official(history({{"a", 150}, {"b", 160}, {"c", 170}, {"d", 180}})), 110, 110, -1},
        {player(0), 105, 100, -1},
        {player(120), 125, 125, -1},
        // A price at the top of the range holds there instead of wrapping below zero.
        {player(INT32_MAX), INT32_MAX, INT32_MAX, -1},
        {official(history({{"me", INT32_MAX}})), INT32_MAX, INT32_MAX, -1},
    };
    for (const auto& c : cases) {
        const auto plan = UIPanelBiddingAlert::planOf(c.item, "me", 5);
        // The cases carry no names, so the history and the current price are streamed to tell
        // which one failed.
        EXPECT_EQ(plan.prefill, c.prefill) << c.item.auchistory.asText() << c.item.currprice;
        EXPECT_EQ(plan.minimum, c.minimum) << c.item.auchistory.asText() << c.item.currprice;
        EXPECT_EQ(plan.lowest, c.lowest) << c.item.auchistory.asText();
    }
    const auto plan = UIPanelBiddingAlert::planOf(player(120), "me", 5);
    // The plan's minimum is 125. The order of the checks shows where a bid breaks several rules:
    // 60 against a balance of 50 is also under the minimum but reports the balance, and with no
    // time remaining the auction's end is reported before either.
    const struct {
        int remaining, yuanbao, bid;
        std::string warning;
    } checks[] = {
        {10, 1000, 125, ""},
        {10, 1000, 124, UIPanelBiddingAlert::kLow},
        {10, 50, 60, UIPanelBiddingAlert::kPoor},
        {0, 50, 60, UIPanelBiddingAlert::kOver},
        {0, 1000, 130, UIPanelBiddingAlert::kOver},
    };
    for (const auto& c : checks)
        EXPECT_EQ(UIPanelBiddingAlert::checkBid(plan, c.remaining, c.yuanbao, c.bid), c.warning) << c.bid;
    // The minimum itself is accepted: 100 passes although the dialog would prefill 110.
    EXPECT_EQ(
        UIPanelBiddingAlert::checkBid(UIPanelBiddingAlert::planOf(official("{}"), "me", 5), 10, 1000, 100),
        "");
    // The minimum here is INT32_MAX. Had 2147483647 + 5 wrapped to a negative number, each of
    // these small bids would have cleared it.
    for (const int bid : {0, 1, -5})
        EXPECT_EQ(UIPanelBiddingAlert::checkBid(UIPanelBiddingAlert::planOf(player(INT32_MAX), "me", 5), 10,
                                                INT32_MAX, bid),
                  UIPanelBiddingAlert::kLow)
            << bid;
}

// The charge is the new price less the bidder's own best bid. Without a history the full 150 is
// due; after an own bid of 150 a raise to 160 costs 10, and for the other bidder, who stands at
// 155, it costs 5.
TEST(AuctionBidPlanTest, ARaiseChargesOnlyWhatItAdds) {
    AuctionItemModel r;
    r.sellerid = "official";
    EXPECT_EQ(me::controller::command::auction::CmdOfficialAuction::chargeOf(r, "me", 150), 150);
    r.auchistory = history({{"me", 150}, {"other", 155}});
    EXPECT_EQ(me::controller::command::auction::CmdOfficialAuction::chargeOf(r, "me", 160), 10);
    EXPECT_EQ(me::controller::command::auction::CmdOfficialAuction::chargeOf(r, "other", 160), 5);
}

class AuctionGoodsTest : public islandtest::CatalogTest {
  protected:
    // Makes an official listing. The id names the listing and goods names the catalog item inside
    // contents, so a test can give several listings the same goods and still tell them apart.
    static std::shared_ptr<AuctionItemModel> listing(const std::string& goods, int num, int start,
                                                     const std::string& id) {
        auto r = std::make_shared<AuctionItemModel>();
        r->sellerid = "official";
        r->itemid = id;
        r->startprice = start;
        r->contents = "{\"itemid\":\"" + goods + "\",\"num\":" + std::to_string(num) + "}";
        return r;
    }
};

TEST_F(AuctionGoodsTest, NamesPicturesAndKinds) {
    // Amounts are the catalog's quantity times num. Two of 8053 make 200000 gold, written out in
    // full, while fifteen of 8058 make 1500000 food, shortened to 150万. Pets and gift packs show
    // the name with the count behind it, and the gift pack 8042 is filed under the Gold kind.
    const struct {
        const char* goods;
        int num;
        const char* name;
        const char* picture;
        AuctionGoods::Kind kind;
    } cases[] = {
        {"8053", 2, "200000金币", "gameitem/80003_bag_3.png", AuctionGoods::Kind::Gold},
        {"8058", 15, "150万食物", "gameitem/80013_bag_3.png", AuctionGoods::Kind::Food},
        {"8061", 1, "100钻石", "gameitem/80023_bag_3.png", AuctionGoods::Kind::Diamond},
        {"3031", 2, "青龙*2", "pet/3031_zumbra_pl_0.png", AuctionGoods::Kind::Pet},
        {"8042", 3, "首付礼包*3", ".png", AuctionGoods::Kind::Gold},
    };
    for (const auto& c : cases) {
        const auto g = AuctionGoods::of(*listing(c.goods, c.num, 1, "x"));
        ASSERT_TRUE(g) << c.goods;
        EXPECT_EQ(g->name, c.name);
        // Only part of the path is looked for, so the folder in front of it may differ.
        EXPECT_NE(g->picture.find(c.picture), std::string::npos) << g->picture;
        EXPECT_EQ(g->kind, c.kind) << c.goods;
    }
    const auto pet = AuctionGoods::of(*listing("3031", 1, 1, "x"));
    // rfind with position 0 can match only at the start, which makes this a prefix check; the rest
    // of the skin name is left open.
    EXPECT_EQ(pet->frameSkin.rfind("png.common2.pet_xiangqing_50", 0), 0u);
    EXPECT_FALSE(pet->elementFrames.empty());
    EXPECT_EQ(AuctionGoods::of(*listing("8053", 1, 1, "x"))->frameSkin, "png.common.img_paimaidikuang");
    // Goods that the catalog does not know give no result at all, and the filters below rely on
    // this to drop such a listing.
    EXPECT_FALSE(AuctionGoods::of(*listing("99999", 1, 1, "x")));
}

TEST_F(AuctionGoodsTest, FiltersKeepTheirKindAndSortByStartPriceStably) {
    const std::vector<std::shared_ptr<AuctionItemModel>> all = {
        listing("8053", 1, 100, "gold"), listing("8058", 1, 100, "food"),  listing("8061", 1, 200, "gem"),
        listing("3031", 1, 300, "pet"),  listing("99999", 1, 900, "lost"), listing("8013", 1, 100, "card"),
    };
    // Joins the listing ids with a trailing space, so one string comparison checks both which
    // listings are shown and their order.
    const auto ids = [&](int filter) {
        std::string out;
        for (const auto& i : UIPanelOfficialAuction::filtered(all, filter))
            out += i->itemid + " ";
        return out;
    };
    // The pet at 300 and the gem at 200 lead, and the three listings at 100 keep their order in
    // the input. The lost listing would come first with its 900, but its goods are unknown, so no
    // filter shows it.
    EXPECT_EQ(ids(0), "pet gem gold food card ");
    // The card's goods count as Gold and share this filter. The gem has no filter of its own and
    // appears only under 0.
    EXPECT_EQ(ids(1), "gold card ");
    EXPECT_EQ(ids(2), "food ");
    EXPECT_EQ(ids(3), "pet ");
}

}  // namespace
