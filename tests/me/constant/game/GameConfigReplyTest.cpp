// The packed reply form, the development server's fixture and taking a reply on top of the
// current configuration.

#include <algorithm>
#include <fstream>
#include <iterator>

#include "SampleTables.h"
#include "me/constant/game/GameConfigReply.h"
#include "platform/data/Base64.h"
#include "platform/data/ByteArray.h"

namespace {

using me::constant::game::GameConfigError;
using me::constant::game::GameConfigReply;
using platform::data::Base64;
using platform::data::ByteArray;
using platform::data::Json;
using platform::data::Value;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Value packedOf(std::string_view json) {
    const auto z = ByteArray::deflate(reinterpret_cast<const std::uint8_t*>(json.data()), json.size());
    return Value::object({{"version", "2"}, {"data", Value(Base64::encode(z))}});
}

TEST(GameConfigReply, PackThenUnpackGivesTheTablesBack) {
    const Value packed = GameConfigReply::pack(sample::tables(), "1.0.0.7");
    EXPECT_EQ(sample::keys(packed), (std::vector<std::string>{"version", "data"}));
    EXPECT_EQ(packed["version"].asString(), "1.0.0.7");
    const Value back = GameConfigReply::unpack(packed);
    EXPECT_TRUE(back.equals(sample::tables()));
    EXPECT_EQ(sample::keys(back), sample::keys(sample::tables()));
}

// The first clause of a text: up to its first comma or full stop.
std::string firstClause(const std::string& text) {
    std::size_t end = text.size();
    for (const char* mark : {"，", "。", "！", "？"})
        end = std::min(end, text.find(mark));
    return text.substr(0, end);
}

// Puts the sample's text back wherever the fixture sends a description cut to its stated length
// in whole clauses instead: both close with a full stop and open with the same clause, cut or
// whole. Any other difference stays, for the comparison to find.
void takeBackWholeTexts(Value& fixture, const Value& sample) {
    if (fixture.isObject() && sample.isObject()) {
        for (const auto& key : sample::keys(sample))
            if (fixture.has(key)) takeBackWholeTexts(fixture[key], sample[key]);
    } else if (fixture.isArray() && sample.isArray()) {
        for (std::size_t i = 0; i < std::min(fixture.size(), sample.size()); ++i)
            takeBackWholeTexts(fixture[i], sample[i]);
    } else if (fixture.isString() && sample.isString()) {
        const std::string sent = fixture.asString(), cut = sample.asString();
        const std::string a = firstClause(sent), b = firstClause(cut);
        if (sent != cut && sent.ends_with("。") && cut.ends_with("。") && !a.empty() && !b.empty() &&
            (a.starts_with(b) || b.starts_with(a)))
            fixture = Value(cut);
    }
}

TEST(GameConfigReply, DevServerFixtureDecodesToTheSampleTables) {
    // The development server answers get_game_cfg (command 6002) with this reply.
    const std::string text = readFile(std::string(GAME_SOURCE_DIR) + "/devserver/fixtures/6002.json");
    ASSERT_FALSE(text.empty());
    const Value reply = Json::parse(text);
    EXPECT_EQ(reply["err"].asInt(), 0);
    const Value& fixture = reply["result"];
    EXPECT_EQ(sample::keys(fixture), (std::vector<std::string>{"version", "data"}));
    EXPECT_TRUE(fixture["version"].isString());
    // Base64 of zlib of UTF-8 JSON, step by step as the client reads it.
    const auto z = Base64::decode(fixture["data"].asString());
    ASSERT_GE(z.size(), 2u);
    EXPECT_EQ(z[0], 0x78);  // a zlib stream, not raw deflate
    const auto json = ByteArray::inflate(z.data(), z.size());
    Value tables = Json::parse(std::string_view(reinterpret_cast<const char*>(json.data()), json.size()));
    // The server's own additions on top of the sample (tools/configgen/devparams.py): the
    // announcement every login opens, the level cap, the promotion's blood count, the lucky box,
    // the breeding help, the league's times and reward, the pets' base stats (the sample's are all 0), the
    // battle skill tables, the category promotion, the breeder's levels and the eight blood items. Nothing
    // else differs.
    for (const char* own :
         {"GameAnnouncement_HtmlContent", "User_MaxLevel", "getZumbraBlood", "Open_LuckBox_Value", "Luck_Box",
          "Breed_Help", "Match_Auto_Time", "Match_Fresh_Time", "Match_Freeze_Time", "Match_Reward_Cash"}) {
        EXPECT_TRUE(tables["globalparam"].has(own)) << own;
        tables["globalparam"].remove(own);
    }
    for (int c = 1; c <= 8; ++c) {
        const std::string blood = std::to_string(63000 + c);
        EXPECT_TRUE(tables["stone"].has(blood)) << blood;
        EXPECT_FALSE(sample::tables()["stone"].has(blood)) << blood;
        tables["stone"].remove(blood);
    }
    // The wallet's short-balance refusal is a warning the game goes on from.
    EXPECT_EQ(tables["errmsg"]["601"]["type"].toString(), "continue");
    for (const char* own : {"skillNew", "skillBuff", "CategoryPromoteJson", "nurturing", "errmsg"}) {
        EXPECT_TRUE(tables.has(own)) << own;
        tables.remove(own);
    }
    const Value& samplePets = sample::tables()["dragonitems"];
    const Value pets = tables["dragonitems"];
    for (const auto& [id, pet] : pets.asObject().members())
        for (const char* stat : {"attack", "defense", "hp", "speed"}) {
            EXPECT_GT(pet[stat].toNumber(), 0) << id << " " << stat;
            EXPECT_EQ(samplePets[id][stat].toString(), "0") << id << " " << stat;
            tables["dragonitems"][id].set(stat, samplePets[id][stat]);
        }
    // Descriptions end in whole clauses where the sample's end in cut-off debris.
    const std::string fireField = "火系领域可以放置在你的岛屿上，火系领域是神兽岛屿上的重要建筑。";
    EXPECT_EQ(tables["gameitem"]["5001"]["itemdescribe"].asString(), fireField);
    EXPECT_EQ(sample::tables()["gameitem"]["5001"]["itemdescribe"].asString(), fireField + "火系领。");
    EXPECT_EQ(tables["builditems"]["1013"]["help"].asString(), "大型火系领域是神兽岛屿上的重要建筑。");
    takeBackWholeTexts(tables, sample::tables());
    EXPECT_TRUE(tables.equals(sample::tables()));
    EXPECT_EQ(sample::keys(tables), sample::keys(sample::tables()));
    EXPECT_NE(std::string(json.begin(), json.end()).find("土石兽"), std::string::npos);  // UTF-8, not escaped
}

TEST(GameConfigReply, BadPackedRepliesAreErrors) {
    const std::pair<const char*, Value> cases[] = {
        {"no data", Value::object({{"version", "2"}})},
        {"data not text", Value::object({{"version", "2"}, {"data", 5}})},
        {"not base64", Value::object({{"version", "2"}, {"data", "%%%%"}})},
        {"not zlib",
         Value::object({{"version", "2"}, {"data", Value(Base64::encode(std::string_view("plain")))}})},
        {"not json", packedOf("{\"map\":")},
        {"not an object", packedOf("[1,2]")},
    };
    for (const auto& [what, reply] : cases)
        EXPECT_THROW(GameConfigReply::unpack(reply), GameConfigError) << what;
    const Value big = packedOf("{\"pad\":\"" + std::string(4096, ' ') + "\"}");
    EXPECT_THROW(GameConfigReply::unpack(big, 1024), GameConfigError);
    EXPECT_NO_THROW(GameConfigReply::unpack(big, 8192));
}

TEST(GameConfigReply, FewPackedBytesCannotMakeMillionsOfValues) {
    // Two million empty objects are 6 MB of JSON, well inside the inflate limit, but pack to kilobytes.
    std::string json = "{\"t\":[{}";
    for (int i = 1; i < 2'000'000; ++i)
        json += ",{}";
    json += "]}";
    EXPECT_THROW(GameConfigReply::unpack(packedOf(json)), GameConfigError);
}

TEST(GameConfigReply, TakeFollowsTheVersion) {
    const Value cached = Value::object({{"version", "2"}, {"map", Value::object()}});
    const Value same = packedOf(R"({"version":"2","limits":{}})");
    Value other = packedOf(R"({"version":"3","limits":{}})");
    other.set("version", "3");

    auto t = GameConfigReply::take(cached, same);
    EXPECT_FALSE(t.changed);
    EXPECT_FALSE(t.save);
    EXPECT_TRUE(t.config.sameRef(cached));

    t = GameConfigReply::take(cached, other);
    EXPECT_TRUE(t.changed);
    EXPECT_TRUE(t.save);
    EXPECT_EQ(t.config["version"].asString(), "3");

    // No cache yet (and the missing-cache default) take whatever arrives.
    for (const Value& current : {Value(), Value(nullptr), Value::object({{"version", "0.1.0.0"}})}) {
        t = GameConfigReply::take(current, same);
        EXPECT_TRUE(t.changed && t.save);
        EXPECT_TRUE(t.config.has("limits"));
    }
    // A reply of the same version without data keeps the current configuration.
    t = GameConfigReply::take(cached, Value::object({{"version", "2"}}));
    EXPECT_TRUE(t.config.sameRef(cached));
    EXPECT_THROW(GameConfigReply::take(cached, Value::object({{"version", "9"}})), GameConfigError);
    EXPECT_THROW(GameConfigReply::take(cached, Value("text")), GameConfigError);
}

TEST(GameConfigReply, TakingTheSampleGivesAPrivateUncachedCopy) {
    const Value& result = me::constant::game::ConstGameConfig::GameConfigObj()["result"];
    ASSERT_TRUE(GameConfigReply::isUnpacked(result));
    const Value cached = Value::object({{"version", "0.1.0.0"}});
    auto t = GameConfigReply::take(cached, result);
    EXPECT_TRUE(t.changed);
    EXPECT_FALSE(t.save);
    EXPECT_TRUE(t.config.equals(result));
    EXPECT_FALSE(t.config.sameRef(result));
    // The reader parses the map grid in place; the sample itself keeps its text.
    Value& mapRow = t.config["map"]["1"];
    mapRow.set("gridArr", Json::parse(mapRow["gridArr"].asString()));
    EXPECT_TRUE(result["map"]["1"]["gridArr"].isString());
    // The server's reply that follows has a version the sample lacks, so it replaces the sample.
    const Value server = GameConfigReply::pack(result, "1.0.0.1");
    t = GameConfigReply::take(t.config, server);
    EXPECT_TRUE(t.changed && t.save);
    EXPECT_TRUE(t.config["map"]["1"]["gridArr"].isString());
}

}  // namespace
