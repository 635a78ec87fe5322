// The server link's hot paths: request records through the queue's encoding path, and a large
// login reply from remoting bytes to the player record.

#include <benchmark/benchmark.h>

#include "../ReplyCost.h"
#include "fw/utils/JSONUtil.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/rpc/Mod_Build.h"
#include "me/rpc/RequestVo.h"
#include "platform/amf/AmfPacket.h"
#include "platform/data/Json.h"
#include "platform/net/RemotingReply.h"

namespace {

using platform::data::Value;

// What ServiceBase.execute and the remoting connection do with one record: JSON text for the log
// (masked form) and for the plain object, then the AMF envelope of the POST body.
void BM_RequestEncodingPath(benchmark::State& state) {
    // This is the shared player, not a local copy: the values are set once before timing and
    // remain after the benchmark ends.
    auto& user = *me::model::proxy::UserProxy::getInstance().user();
    user.openid = "u1234567-ondrel";
    user.msgId = "m-991";
    user.sig = "0123456789abcdef0123456789abcdef";
    user.setTs(1'700'000'000);
    // Mixes text, whole and fractional numbers, a nested array and an object, so the encoders meet
    // several kinds of value in each record.
    const Value paras =
        Value::array({"17", 250, Value::array({1, 2, 3}), Value::object({{"x", 1.5}, {"y", "z"}})});
    std::size_t bytes = 0;
    for (auto _ : state) {
        // One iteration is 10,000 records, so 25 ms an iteration means 2.5 microseconds a record.
        for (int i = 0; i < 10000; ++i) {
            me::rpc::RequestVo req;
            req.ope = me::rpc::Mod_Build::build_collect.ope;
            req.cmd = me::rpc::Mod_Build::build_collect.cmd;
            req.paras = paras;
            const std::string text = req.toJson();
            // Built from a second toValue() rather than from the text above, so the record is
            // converted separately for the log. Nothing else uses the string, hence the
            // DoNotOptimize.
            std::string logged = me::model::proxy::ServiceProxy::maskedJson(req.cmd, req.toValue());
            benchmark::DoNotOptimize(logged);
            platform::amf::AmfPacket packet;
            // The text is parsed back into a value before it is packed, so each record pays for
            // writing JSON, reading it and encoding AMF. The packet carries one message whose body
            // is an array with that value as its single element.
            packet.messages.push_back(
                {"AppServer.api", "/1", Value::array({platform::data::Json::parse(text)})});
            // Summing the sizes gives the encoded bytes a use, so the encoding cannot be dropped
            // as dead work.
            bytes += packet.encode().size();
        }
    }
    // kIsRate divides the total by the measured time: 40 iterations in one second show as 400,000
    // records/s.
    state.counters["records/s"] =
        benchmark::Counter(10000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_RequestEncodingPath)->Unit(benchmark::kMillisecond);

// A player-info reply with a full island: 1,500 map items, 300 pets, goals and achievements.
std::vector<std::uint8_t> largeLoginReply() {
    // Most numbers are text but cash is a real number, so filling the player record meets both
    // forms.
    Value user = Value::object({{"openid", "u1234567-ondrel"},
                                {"name", "玩家"},
                                {"gold", "123456789"},
                                {"food", "98765"},
                                {"cash", 5000},
                                {"level", "45"},
                                {"xp", "998877"}});
    Value achievement = Value::object();
    for (int i = 0; i < 200; ++i)
        achievement.set(std::to_string(i), Value::object({{"id", i}, {"num", i * 3}}));
    user.set("achievement", achievement);
    Value map = Value::array();
    // Items fill a grid 40 wide, row by row: i = 1499 gets x 19, y 37. The itemid values repeat
    // after 90 items.
    for (int i = 0; i < 1500; ++i)
        map.push(Value::object({{"id", std::to_string(10000 + i)},
                                {"itemid", std::to_string(1000 + i % 90)},
                                {"x", i % 40},
                                {"y", i / 40},
                                {"state", i % 4},
                                {"time", 1'700'000'000 + i}}));
    Value pets = Value::array();
    for (int i = 0; i < 300; ++i)
        pets.push(Value::object({{"id", std::to_string(50000 + i)},
                                 {"kind", std::to_string(2000 + i % 120)},
                                 {"cate", i % 5},
                                 {"stars", Value::array({1, 2, 3})},
                                 {"name", "神兽" + std::to_string(i)}}));
    Value result = Value::object({{"user", user}, {"map", map}, {"pets", pets}, {"isNewUser", false}});
    return benchsupport::remotingReply(result);
}

void BM_DecodeLargeLoginReply(benchmark::State& state) {
    // The reply is built and encoded once, outside the loop, so only decoding is timed.
    const auto bytes = largeLoginReply();
    for (auto _ : state) {
        auto reply = platform::net::RemotingReply::parse(bytes.data(), bytes.size(), "/1");
        // Only the user part becomes records. The map and pets count through parsing the bytes,
        // not through any record building.
        auto users = fw::utils::JSONUtil::toArray<me::model::vo::Player>(reply.body["result"]["user"]);
        benchmark::DoNotOptimize(users);
    }
    // Takes the total over all iterations, from which the library derives bytes per second; the
    // counter below is the size of one reply.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes.size()) * state.iterations());
    state.counters["reply bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeLargeLoginReply)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
