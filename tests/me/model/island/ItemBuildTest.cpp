// Building, crop, action-sheet and parcel records: filling from rows and their getters.

#include <gtest/gtest.h>

#include <cmath>

#include "CatalogFixture.h"
#include "URI.h"
#include "fw/utils/JSONUtil.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragonAct.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/Model_Mapshado.h"

namespace islandtest {
namespace {

using fw::utils::JSONUtil;
using me::model::vo::ConfigText;
using me::model::vo::PetVo;
using me::model::vo::VoServices;
using me::model::vo::map::DragonAct;
using me::model::vo::map::ItemBuild;
using me::model::vo::map::MapItem;

// Fills one record through the same list conversion and returns it by value, so each test may
// change its own copy.
ItemBuild build(const Value& row) {
    return JSONUtil::toArray<ItemBuild>(row).at(0);
}

TEST(MapItemTest, ResourceIdsAreOneToHundred) {
    struct Case {
        const char* id;
        // Both bounds count as resources, and their neighbours 0 and 101 do not. Text without a
        // number, or no text, gives false rather than an error.
        bool res;
    } cases[] = {{"1", true},    {"100", true}, {"0", false}, {"101", false},
                 {"abc", false}, {"", false},   {"7", true}};
    for (const auto& c : cases) {
        MapItem m;
        m.id = c.id;
        EXPECT_EQ(m.isRes(), c.res) << c.id;
    }
}

// Texts are converted to the type of the member: "12.9" is cut to 12, "junk" becomes 0 and the
// number 1 becomes true. A key without a matching member is skipped and does not stop the rest
// from being filled.
TEST(ItemBuildTest, FillsDeclaredKeysWithTheirTypesAndDropsTheRest) {
    const ItemBuild b = build(Value::object({{"id", "1005"},
                                             {"name", "木系领地"},
                                             {"bx", "12.9"},
                                             {"by", "junk"},
                                             {"ts", "1500"},
                                             {"itemimm", 1},
                                             {"width", "3"},
                                             {"undeclared", "x"}}));
    EXPECT_EQ(b.id, "1005");
    EXPECT_EQ(b.name, "木系领地");
    EXPECT_EQ(b.bx, 12);
    EXPECT_EQ(b.by, 0);
    EXPECT_EQ(b.ts, 1500);
    EXPECT_TRUE(b.itemimm);
    EXPECT_EQ(b.footprint(), 3);
    // Keys absent from the row leave the initial values: NaN for plantts and 1 for count. NaN is
    // unequal even to itself, so code that asks whether plantts is set needs isnan, not a
    // comparison.
    EXPECT_TRUE(std::isnan(b.plantts));
    EXPECT_EQ(b.count, 1);
}

TEST(ItemBuildTest, PricesPropertiesAndFlags) {
    // The three fields hold JSON as text, and the numbers inside may be quoted ("40") or plain
    // (15); the getters accept both.
    ItemBuild b =
        build(Value::object({{"cost", R"({"c":15})"},
                             {"sellPrice", R"({"g":"40","c":3})"},
                             {"properties", R"({"capacity":"4","bulldozable":"1","bonus":"7.5"})"}}));
    EXPECT_EQ(b.getGold(), 0);
    EXPECT_EQ(b.getGem(), 15);
    EXPECT_EQ(b.getHonor(), 0);
    EXPECT_EQ(b.getSellPrice(), 40);
    EXPECT_EQ(b.buildSpace(), 4);
    EXPECT_TRUE(b.isRemoveable());
    EXPECT_DOUBLE_EQ(b.bonus(), 7.5);
    // Unlike getGold(), which gives 0 here, CostGold() gives NaN. The two are not interchangeable
    // in sums, because a NaN carries through the whole result.
    EXPECT_TRUE(std::isnan(b.CostGold()));
    EXPECT_EQ(b.Attribute(), "");
    EXPECT_EQ(b.petMaxLvl(), 0);
    // An absent upgrades_to counts as upgradable; only exactly "-1" stops it.
    EXPECT_TRUE(b.canLvup());
    b.upgrades_to = "-1";
    EXPECT_FALSE(b.canLvup());

    // The one invalid pairing is activation "1" with ison 0. With activation "0" the value of ison
    // makes no difference.
    struct Case {
        const char* activation;
        int ison;
        bool valid;
    } cases[] = {{"1", 0, false}, {"1", 1, true}, {"0", 0, true}, {"0", 1, true}};
    for (const auto& c : cases) {
        b.activation = c.activation;
        b.ison = c.ison;
        EXPECT_EQ(b.isVaild(), c.valid) << c.activation << c.ison;
    }
}

TEST(ItemBuildTest, BadJsonInATextFieldIsLoggedAndReadsAsEmpty) {
    App::log().clearContents();
    // "{g:" does not parse, while "[1,2]" is valid JSON but not an object. Both read as having no
    // members, which means 0 from getGold() and buildSpace() but NaN from getMaxGold().
    const ItemBuild b = build(Value::object({{"id", "9"}, {"cost", "{g:"}, {"properties", "[1,2]"}}));
    EXPECT_EQ(b.getGold(), 0);
    EXPECT_EQ(b.buildSpace(), 0);
    EXPECT_TRUE(std::isnan(b.getMaxGold()));
    EXPECT_NE(App::log().outputAll().find("bad JSON object in configuration: {g:"), std::string::npos);
}

// Property texts are parsed once and shared by the buildings that carry the same text.
TEST(ItemBuildTest, PropertiesFollowTheRecordAndTheirCopiesAreTheCallersOwn) {
    ItemBuild a;
    a.properties = R"({"capacity":"4","peiyuchitype":"fire"})";
    // The copy is made before any read, so both records carry the same text when it is first
    // parsed.
    ItemBuild b = a;
    EXPECT_EQ(a.buildSpace(), 4);
    // Changing a copy handed out changes neither the next read nor the other building's.
    Value p = a.propExt();
    p.set("capacity", 9);
    p.set("peiyuchitype", "water");
    EXPECT_EQ(a.buildSpace(), 4);
    EXPECT_EQ(b.buildSpace(), 4);
    EXPECT_EQ(b.Attribute(), "fire");
    EXPECT_EQ(ConfigText::toInt(b.propExt().get("capacity")), 4);
    // The record changed in place, and back again.
    a.properties = R"({"capacity":"7"})";
    // The new text has no peiyuchitype, so Attribute() must fall back to empty. A result
    // remembered for the record, and not for its text, would still say 4 and "fire" here.
    EXPECT_EQ(a.buildSpace(), 7);
    EXPECT_EQ(a.Attribute(), "");
    EXPECT_EQ(b.buildSpace(), 4);
    a.properties = b.properties;
    EXPECT_EQ(a.buildSpace(), 4);
    // A bad text is reported at every read.
    App::log().clearContents();
    a.properties = "{capacity:";
    EXPECT_EQ(a.buildSpace(), 0);
    EXPECT_EQ(a.buildSpace(), 0);
    const std::string out = App::log().outputAll();
    const auto first = out.find("bad JSON object in configuration: {capacity:");
    ASSERT_NE(first, std::string::npos);
    // The second search starts one character after the first hit, so it needs another message to
    // succeed. A failed parse that was remembered silently would leave a single one.
    EXPECT_NE(out.find("bad JSON object in configuration: {capacity:", first + 1), std::string::npos);
}

// A numeric text reads as the same text held in a value would.
TEST(ConfigTextTest, ATextReadsAsItsStringValue) {
    // The two readings are compared with each other and not with fixed numbers, so the test proves
    // agreement alone. The large texts sit where conversions tend to differ: 2147483648 is one
    // above the 32-bit maximum, 4294967297 would wrap to 1, and 9007199254740993 has no exact
    // double.
    const char* texts[] = {"", "0", "12", " 12 ", "-7", "-5.7", "5.99", "1e3", "+5", "++5", "+-5", "0x1F",
                           "0X10", "0xZZ", "abc", "12abc", "Infinity", "-Infinity", "nan", "4294967297",
                           "2147483648", "-2147483649", "1e20", "9007199254740993", "\t3\n", ".5", "-.5e1",
                           "1.", "123456789012345678",
                           // Around the plain digits read at once: up to nine of them.
                           "007", "9", "123456789", "999999999", "1000000000", "2147483647", "000000000000",
                           "12 ", "1-2", "12.", "1/2"};
    for (const char* t : texts)
        EXPECT_EQ(ConfigText::toInt(std::string(t)), ConfigText::toInt(Value(std::string(t)))) << t;
}

// A member read where it is gives what a copy of it gave; a missing one reads as none.
TEST(ConfigTextTest, AMemberReadsAsItsCopyWould) {
    const Value obj =
        Value::object({{"n", Value("42")}, {"d", Value(2.5)}, {"t", Value("x")}, {"o", Value::object()}});
    for (const char* key : {"n", "d", "t", "o", "missing"}) {
        EXPECT_EQ(ConfigText::intOf(obj, key), ConfigText::toInt(obj.get(key))) << key;
        const double want = obj.has(key) ? obj.get(key).toNumber() : std::nan("");
        const double got = ConfigText::numberOf(obj, key);
        // Two NaN values never compare equal, so the case where both are NaN has to be accepted
        // separately.
        EXPECT_TRUE(got == want || (std::isnan(got) && std::isnan(want))) << key;
    }
    // A value that is not an object is treated like an object without the member: 0 as an integer,
    // NaN as a number.
    EXPECT_EQ(ConfigText::intOf(Value("42"), "n"), 0);
    EXPECT_TRUE(std::isnan(ConfigText::numberOf(Value::array(), "n")));
}

TEST(ItemBuildTest, MaxGoldTakesTheHomelandBonusRoundedHalfUp) {
    // The output is a percentage added to max_gold. 500 with 15 gives 500 + 75 = 575; 383 with 50
    // gives 574.5, which rounds up to 575. At level 0 the output is ignored, even 99, and 333.3
    // keeps its fraction.
    struct Case {
        const char* maxGold;
        int level;
        double output;
        double expected;
    } cases[] = {{"500", 2, 15, 575}, {"383", 1, 50, 575}, {"500", 0, 99, 500}, {"333.3", 0, 0, 333.3}};
    for (const auto& c : cases) {
        VoServices::homeLevel = [&] { return VoServices::HomeLevel{c.level, c.output}; };
        ItemBuild b;
        b.properties = std::string(R"({"max_gold":")") + c.maxGold + "\"}";
        EXPECT_DOUBLE_EQ(b.getMaxGold(), c.expected) << c.maxGold << " " << c.level;
    }
    // The hook is shared by all tests and refers to this test's locals, so leaving it set would
    // let a later call read variables that no longer exist.
    VoServices::reset();
}

TEST(ItemBuildTest, GoldRateSumsThePetsOfAHabitatOnly) {
    auto pet = std::make_shared<PetVo>();
    pet->starting_coins = "18";
    pet->coins_added = "12";
    pet->setPetLvl(5);
    ItemBuild habitat;
    habitat.groupType = "HABITAT";
    // The pet list is still a null pointer here, which must count as no pets.
    EXPECT_EQ(habitat.goldRate(), 0);
    habitat.petVoArr =
        std::make_shared<std::vector<std::shared_ptr<PetVo>>>(std::vector<std::shared_ptr<PetVo>>{pet, pet});
    // One pet at level 5 gives 18 + 12 * 4 = 66. The same pet stands in the list twice and is
    // counted twice, hence 132.
    EXPECT_EQ(habitat.goldRate(), 132);
    // The copy shares the habitat's pet list, so groupType is the one difference that can bring
    // the rate down to 0.
    ItemBuild farm = habitat;
    farm.groupType = "FARM";
    EXPECT_EQ(farm.goldRate(), 0);
}

TEST(ItemBuildTest, AddressesHangOffTheResourceRoot) {
    const std::string root = URI::assetsUrl();
    ItemBuild b;
    b.img_name = "1001_building_hatcher_1";
    EXPECT_EQ(b.vesPicUrl(), root + "pic/build/1001_building_hatcher_1.png");
    EXPECT_EQ(b.picUrl(), root + "vqx/building/1001_building_hatcher_1.png");
    EXPECT_EQ(b.itemPicUrl(), b.picUrl());
    EXPECT_EQ(b.movUrl(), root + "vqx/building/120302_habitat_w_1.png");
    EXPECT_EQ(b.swfClassStr(), "1001_building_hatcher_1");
    MapItem gold("1", 5, "金币");
    EXPECT_EQ(gold.itemImageUrl(), root + "pic/gameitem/80031_bag_1.png");
}

TEST(DragonActTest, PointIsReadOnceFromItsText) {
    DragonAct a;
    // Both parts around the comma are empty and each reads as 0.
    a.point = ",";
    EXPECT_EQ(a.pointOfImg().x, 0);
    EXPECT_EQ(a.pointOfImg().y, 0);
    a.point = "3,4";
    // The first read has already fixed the point, so changing the text afterwards has no effect.
    // That is why the next text needs a new record.
    EXPECT_EQ(a.pointOfImg().x, 0);
    DragonAct b;
    b.point = "12.5,-3";
    EXPECT_DOUBLE_EQ(b.pointOfImg().x, 12.5);
    EXPECT_DOUBLE_EQ(b.pointOfImg().y, -3);
    // The setter replaces the point that was kept from the text.
    b.setPointOfImg({1, 2});
    EXPECT_DOUBLE_EQ(b.pointOfImg().y, 2);
}

// The begin edges belong to the rectangle and the far edges do not: xbegin 10 with width 3 covers
// 10, 11 and 12, and ybegin 20 with height 2 covers 20 and 21. Parcels that touch therefore share
// no cell.
TEST(ModelMapshadoTest, CoversItsRectangle) {
    me::model::vo::map::Model_Mapshado p;
    p.xbegin = "10";
    p.ybegin = "20";
    p.width = "3";
    p.height = "2";
    EXPECT_TRUE(p.contains(10, 20));
    EXPECT_TRUE(p.contains(12, 21));
    EXPECT_FALSE(p.contains(13, 21));
    EXPECT_FALSE(p.contains(12, 22));
    EXPECT_FALSE(p.contains(9, 20));
}

}  // namespace
}  // namespace islandtest
