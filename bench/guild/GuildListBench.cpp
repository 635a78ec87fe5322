// The guild's three long lists, 100,000 entries each, taken as the guild model takes them: the
// remoting bytes decoded, the entries read into their records (member list 7319, journal, message
// board) and the tree dropped. Counters as in the mail-queue benchmark: the reply's size, the heap
// the tree and the records hold, what the records keep once the tree is gone, and the peak of
// bytes, tree and records over the reply's size (the aim: at most 10), each read from malloc on a
// thread of its own.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../FrameRatio.h"
#include "../ReplyCost.h"
#include "App.h"
#include "fw/utils/JSONUtil.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/vo/guild/InfoNoteGuild.h"
#include "platform/data/Value.h"
#include "platform/net/RemotingReply.h"

namespace {

using me::model::proxy::GuildProxy;
using platform::data::Value;

constexpr int kEntries = 100'000;

// Members with names and ids past the inline size, a day's draws and applied guilds.
Value members(int count = kEntries) {
    Value list = Value::array();
    for (int i = 0; i < count; ++i) {
        const std::string day = "2026-12-" + std::to_string(10 + i % 20);
        list.push(Value::object(
            {{"guildId", 77},
             {"contribute_total", 1000 + i},
             {"contribute_today", i % 50},
             {"contribute_consumed", i % 7},
             {"has_watered_totay", i % 2},
             {"has_donated_totay", i % 3 == 0 ? 1 : 0},
             {"appliedguildlist", Value::array({Value(12), Value(34)})},
             {"ts", 1'700'000'000 + i},
             {"joints", 1'690'000'000 + i},
             {"lottery",
              Value::object({{day, Value::array({Value::object({{"itemid", "8049"}, {"num", 2}})})}})},
             {"name", "神兽岛主第" + std::to_string(i) + "号"},
             {"level", 1 + i % 60},
             {"oid", "oid-" + std::to_string(100'000'000 + i) + "-android"},
             {"groupopenid", "group-open-" + std::to_string(i)},
             {"groupname", "公会群" + std::to_string(i % 100)}}));
    }
    return list;
}

// Entries of kinds with names and items, names past the inline size.
Value journal() {
    Value list = Value::array();
    for (int i = 0; i < kEntries; ++i) {
        const int type = 1 + i % 10;
        list.push(Value::object({{"ts", 1'700'000'000 + i},
                                 {"type", type},
                                 {"datas", Value::array({Value("神兽岛主第" + std::to_string(i) + "号"),
                                                         Value(std::to_string(i % 9)), Value("8049")})},
                                 {"oid", "oid-" + std::to_string(100'000'000 + i) + "-android"}}));
    }
    return list;
}

Value board() {
    Value list = Value::array();
    for (int i = 0; i < kEntries; ++i)
        list.push(
            Value::object({{"name", "神兽岛主第" + std::to_string(i) + "号"},
                           {"content", "今晚八点公会战，大家准时上线集合 第" + std::to_string(i) + "条"},
                           {"ts", 1'700'000'000 + i}}));
    return list;
}

// The board's notes as the guild model reads them.
std::vector<std::shared_ptr<me::model::vo::guild::InfoNoteGuild>> notes(const Value& r) {
    std::vector<std::shared_ptr<me::model::vo::guild::InfoNoteGuild>> out;
    for (auto& n : fw::utils::JSONUtil::toArray<me::model::vo::guild::InfoNoteGuild>(r))
        out.push_back(std::make_shared<me::model::vo::guild::InfoNoteGuild>(std::move(n)));
    return out;
}

template <typename Read>
void takeList(benchmark::State& state, const Value& result, Read read) {
    App::log().setDebugOutput(false);
    const auto bytes = benchsupport::remotingReply(result);
    benchsupport::takeReply(state, bytes, read, "entries");
}

void BM_GuildMembers(benchmark::State& state) {
    takeList(state, members(), [](const Value& r) { return GuildProxy::membersOf(r); });
}
void BM_GuildJournal(benchmark::State& state) {
    takeList(state, journal(), [](const Value& r) { return GuildProxy::prepareJournal(r); });
}
void BM_GuildBoard(benchmark::State& state) {
    takeList(state, board(), notes);
}
BENCHMARK(BM_GuildMembers)->UseManualTime()->Unit(benchmark::kMillisecond);

// The member list of 100,000 taken against one of 10,000 (decoded, read, tree and records dropped),
// in turn; "ratio" is the larger's time over the smaller's (ten times the members). The list is read
// as the game's member call reads it: taken from the reply, each row let go as it is read.
void BM_GuildMembersGrowth(benchmark::State& state) {
    App::log().setDebugOutput(false);
    const auto small = benchsupport::remotingReply(members(kEntries / 10));
    const auto large = benchsupport::remotingReply(members());
    auto take = [](const std::vector<std::uint8_t>& bytes, std::size_t count) {
        const auto t0 = std::chrono::steady_clock::now();
        auto reply = platform::net::RemotingReply::parse(bytes.data(), bytes.size(), "/1");
        auto records = GuildProxy::membersOf(std::move(reply.body["result"]));
        reply = {};
        if (records.size() != count) std::abort();
        records = {};
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    benchsupport::growthInTurns(
        state, [&] { return take(small, kEntries / 10); }, [&] { return take(large, kEntries); });
}
BENCHMARK(BM_GuildMembersGrowth)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuildJournal)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuildBoard)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
