// The command codes and descriptors, and the one table of chosen codes that the development
// server's fixtures read: both must say the same.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "me/rpc/CmdCode.h"
#include "me/rpc/ErrCode.h"
#include "me/rpc/Mod_Achievement.h"
#include "me/rpc/Mod_Active.h"
#include "me/rpc/Mod_Auction.h"
#include "me/rpc/Mod_Build.h"
#include "me/rpc/Mod_DanMedicine.h"
#include "me/rpc/Mod_DanwangRank.h"
#include "me/rpc/Mod_Fight.h"
#include "me/rpc/Mod_Friend.h"
#include "me/rpc/Mod_Goals.h"
#include "me/rpc/Mod_Guild.h"
#include "me/rpc/Mod_Home.h"
#include "me/rpc/Mod_Interact.h"
#include "me/rpc/Mod_Mini.h"
#include "me/rpc/Mod_Pack.h"
#include "me/rpc/Mod_Pay.h"
#include "me/rpc/Mod_PlantRank.h"
#include "me/rpc/Mod_Player.h"
#include "me/rpc/Mod_Segment.h"
#include "me/rpc/Mod_Shop.h"
#include "me/rpc/Mod_SysMessage.h"
#include "me/rpc/Mod_Zumbra.h"
#include "me/rpc/OpeCode.h"
#include "platform/data/Json.h"

namespace {

using me::rpc::CmdCode;
using me::rpc::ErrCode;
using me::rpc::RequestDescriptor;
using platform::data::Value;

using Members = const std::vector<std::pair<const char*, RequestDescriptor>>& (*)();
// Each row pairs a module name with the address of its all() function. The function is called only
// inside the tests, so this table does not depend on the order in which static objects are built.
// The names are also keys into the JSON table, so their spelling must match it.
const std::vector<std::pair<std::string, Members>> kModules = {
    {"Mod_Player", &me::rpc::Mod_Player::all},
    {"Mod_Build", &me::rpc::Mod_Build::all},
    {"Mod_Zumbra", &me::rpc::Mod_Zumbra::all},
    {"Mod_Friend", &me::rpc::Mod_Friend::all},
    {"Mod_Pack", &me::rpc::Mod_Pack::all},
    {"Mod_Shop", &me::rpc::Mod_Shop::all},
    {"Mod_Interact", &me::rpc::Mod_Interact::all},
    {"Mod_Active", &me::rpc::Mod_Active::all},
    {"Mod_Fight", &me::rpc::Mod_Fight::all},
    {"Mod_SysMessage", &me::rpc::Mod_SysMessage::all},
    {"Mod_Mini", &me::rpc::Mod_Mini::all},
    {"Mod_Guild", &me::rpc::Mod_Guild::all},
    {"Mod_Segment", &me::rpc::Mod_Segment::all},
    {"Mod_Goals", &me::rpc::Mod_Goals::all},
    {"Mod_Achievement", &me::rpc::Mod_Achievement::all},
    {"Mod_Auction", &me::rpc::Mod_Auction::all},
    {"Mod_Pay", &me::rpc::Mod_Pay::all},
    {"Mod_Home", &me::rpc::Mod_Home::all},
    {"Mod_DanMedicine", &me::rpc::Mod_DanMedicine::all},
    {"Mod_DanwangRank", &me::rpc::Mod_DanwangRank::all},
    {"Mod_PlantRank", &me::rpc::Mod_PlantRank::all}};

// The file is read in binary mode so that its bytes reach the parser unchanged. GAME_SOURCE_DIR is
// joined to the path by literal concatenation, so it must expand to a string literal.
Value codesTable() {
    std::ifstream in(GAME_SOURCE_DIR "/devserver/fixtures/codes.json", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return platform::data::Json::parse(s.str());
}

// The list's own size would not reveal a duplicate, so names and values are also gathered in sets.
// If two of the 285 names shared a code, the value set would hold 284. Adding or removing a
// command means changing all three counts.
TEST(CmdCodeTest, TwoHundredEightyFiveDistinctCodesInTheirRange) {
    const auto& all = CmdCode::all();
    EXPECT_EQ(all.size(), 285u);
    std::set<std::uint32_t> values;
    std::set<std::string> names;
    for (const auto& [name, code] : all) {
        // Both bounds are inclusive: 8808 is itself in use, as cmd_mpay_get_balance.
        EXPECT_GE(code, 6000u) << name;
        EXPECT_LE(code, 8808u) << name;
        values.insert(code);
        names.insert(name);
    }
    EXPECT_EQ(values.size(), 285u);
    EXPECT_EQ(names.size(), 285u);
}

TEST(CmdCodeTest, CodesThatStandOutsideTheirModuleBlockOrLeaveGaps) {
    const std::pair<std::uint32_t, std::uint32_t> named[] = {
        {CmdCode::cmd_user_gameconstinfo, 6002},   {CmdCode::cmd_home_HomeRegisterOrChangeName, 6009},
        {CmdCode::cmd_danyao_jiaoguan, 6113},      {CmdCode::cmd_store_usedDanJing, 6116},
        {CmdCode::cmd_zumbra_petBloodGain, 6118},  {CmdCode::cmd_achievement_reward, 6724},
        {CmdCode::cmd_home_SameLevelRank, 6736},   {CmdCode::cmd_home_Worship, 6739},
        {CmdCode::cmd_fight_sainttree_main, 7335}, {CmdCode::cmd_fight_sainttree_fight, 7336},
        {CmdCode::cmd_achievement_getinfo, 7600},  {CmdCode::cmd_mpya_pay, 8807},
        {CmdCode::cmd_mpay_get_balance, 8808},     {CmdCode::cmd_system_getsysmessage, 6901},
        {CmdCode::cmd_system_logreport, 6902},     {CmdCode::cmd_system_clienttick, 6903},
    };
    for (const auto& [code, expected] : named)
        EXPECT_EQ(code, expected);
    std::set<std::uint32_t> values;
    for (const auto& [name, code] : CmdCode::all())
        values.insert(code);
    // Each pair holds two codes in use with nothing between them: {6406, 6409} means that 6407 and
    // 6408 are free. A new command placed inside a gap fails here until the pair is split or
    // narrowed.
    const std::pair<std::uint32_t, std::uint32_t> gaps[] = {{6015, 6101}, {6125, 6201}, {6406, 6409},
                                                            {6623, 6630}, {6724, 6726}, {6827, 6831},
                                                            {6904, 7101}, {7607, 8801}};
    for (const auto& [lo, hi] : gaps) {
        // Both ends must be in use, or the pair would describe a gap narrower than the real one.
        EXPECT_TRUE(values.count(lo) && values.count(hi)) << lo;
        for (auto c = lo + 1; c < hi; ++c)
            EXPECT_FALSE(values.count(c)) << c;
    }
}

// The uses are counted across the modules together, so a code claimed by two modules shows as 2
// and one that no module claims shows as 0.
TEST(DescriptorTest, EveryCodeHasOneDescriptorOfItsModule) {
    std::map<std::uint32_t, int> uses;
    for (const auto& [module, members] : kModules) {
        std::set<std::uint32_t> opes;
        for (const auto& [name, d] : members()) {
            ++uses[d.cmd];
            opes.insert(d.ope);
        }
        // A module with no descriptors fails here too, as its set is empty.
        EXPECT_EQ(opes.size(), 1u) << module << " mixes module codes";
    }
    // Indexing the map creates a zero for a code no descriptor uses, so the gap is reported by
    // name instead of ending the loop.
    for (const auto& [name, code] : CmdCode::all())
        EXPECT_EQ(uses[code], 1) << name;
    // These members are read directly and not through all(), which ties the named constants
    // themselves to their codes.
    EXPECT_EQ(me::rpc::Mod_Player::get_game_cfg.cmd, 6002u);
    EXPECT_EQ(me::rpc::Mod_Friend::get_app_friends.ope, me::rpc::OpeCode::ope_friend);
    EXPECT_EQ(me::rpc::Mod_Interact::interact_getinteractioninfo.cmd, 6606u);
}

// Agreement is checked both ways. Each name in the code is looked up in the JSON, then the sizes
// are compared, so an extra entry in the JSON fails as well as a missing one.
TEST(CodesTableTest, TheServerFixturesTableAgreesWithTheCode) {
    const Value t = codesTable();
    std::map<std::string, std::int64_t> cmd;
    for (const auto& [name, code] : CmdCode::all()) {
        EXPECT_EQ(t["cmd"][name].toInt(), code) << name;
        // Keyed by name, as the JSON object is, so the two sizes count the same thing.
        cmd[name] = code;
    }
    EXPECT_EQ(t["cmd"].size(), cmd.size());
    for (const auto& [name, code] : ErrCode::all())
        EXPECT_EQ(t["err"][name].toInt(), code) << name;
    EXPECT_EQ(t["err"].size(), ErrCode::all().size());
    EXPECT_EQ(t["err"]["succeed"].toInt(), 0);
    std::set<std::int64_t> opes;
    for (const auto& [module, members] : kModules) {
        const Value& table = t["descriptors"][module];
        // A missing module table ends the test at once, since the lookups below need an object.
        ASSERT_TRUE(table.isObject()) << module;
        EXPECT_EQ(table.size(), members().size()) << module;
        for (const auto& [name, d] : members())
            EXPECT_EQ(table[name].toInt(), d.cmd) << module << "." << name;
        // The first four characters, "Mod_", are cut off and the rest is lowercased:
        // "Mod_DanMedicine" becomes "ope_danmedicine".
        std::string opeName = "ope_" + module.substr(4);
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values other than EOF.
        for (char& c : opeName)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The first descriptor can speak for the module because the descriptor test requires one
        // ope per module. front() needs a list that is not empty.
        EXPECT_EQ(t["ope"][opeName].toInt(), members().front().second.ope) << module;
        opes.insert(members().front().second.ope);
    }
    // Comparing the two sets catches a module code in the JSON that no module in the code uses.
    std::set<std::int64_t> tableOpes;
    for (const auto& [name, v] : t["ope"].asObject().members())
        tableOpes.insert(v.toInt());
    EXPECT_EQ(opes, tableOpes);
}

}  // namespace
