// A mail-queue reply (6620) of 100,000 mails taken as the player model takes it: the remoting
// bytes decoded, the mails read into their records (`MailQueue::read`) and sorted newest first.
// Beside it, on the same bytes, the records as they were (thirteen std::string fields, each mail
// looked up by a copied key) to show what the lean records save. Counters: the reply's size, the
// heap the decoded tree and the records hold, what stays once the tree is gone, one copy of the
// list (as each reader of the model gets one), and the peak of tree and records with the bytes
// over the reply's size (the aim: at most 10), each read from malloc on a thread of its own.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../ReplyCost.h"
#include "App.h"
#include "fw/utils/JSONUtil.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/EmailInfoVo.h"
#include "me/model/vo/MailQueue.h"
#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"
#include "platform/net/RemotingReply.h"

namespace {

using me::model::vo::EmailInfoVo;
using platform::data::Value;

// The record before: every field a std::string of its own.
struct StringMail {
    std::string id, fromoid, name, pf, img, type, title, content, tag, num, startts, endts, ts;
    static const platform::data::RecordFields<StringMail>& fields() {
        static const auto t = platform::data::RecordFields<StringMail>()
                                  .add("id", &StringMail::id)
                                  .add("fromoid", &StringMail::fromoid)
                                  .add("name", &StringMail::name)
                                  .add("pf", &StringMail::pf)
                                  .add("img", &StringMail::img)
                                  .add("type", &StringMail::type)
                                  .add("title", &StringMail::title)
                                  .add("content", &StringMail::content)
                                  .add("tag", &StringMail::tag)
                                  .add("num", &StringMail::num)
                                  .add("startts", &StringMail::startts)
                                  .add("endts", &StringMail::endts)
                                  .add("ts", &StringMail::ts);
        return t;
    }
};

// Texts of every length class a real mail box has: short codes inline, names and texts past the
// inline size, each mail's own content and times.
std::vector<std::uint8_t> replyBytes(int n) {
    Value q = Value::object();
    for (int i = 0; i < n; ++i) {
        const std::string id = std::to_string(1'000'000 + (i * 7919) % n);
        const std::string ts = std::to_string(1'700'000'000 + i);
        q[id] = Value::object(
            {{"fromoid", "system-" + std::to_string(i % 97)},
             {"name", "系统邮件"},
             {"pf", "android"},
             {"img", ""},
             {"type", std::to_string(1 + i % 5)},
             {"title", "活动奖励 第" + std::to_string(i) + "期"},
             {"content", "恭喜您在活动中获得奖励，请领取附件：金币礼包 编号" + std::to_string(i)},
             {"tag", i % 5 == 2 ? std::string(R"({"itemid":"8049","num":2})") : "8046_8064"},
             {"num", "0"},
             {"startts", ts},
             {"endts", std::to_string(1'800'000'000 + i)},
             {"ts", ts}});
    }
    return benchsupport::remotingReply(Value::object({{"mailQueue", q}}));
}

std::vector<EmailInfoVo> lean(const Value& result) {
    auto mails = me::model::vo::MailQueue::read(result);
    me::model::proxy::UserProxy::sortMails(mails);
    return mails;
}

std::vector<StringMail> before(const Value& result) {
    std::vector<StringMail> mails;
    const Value& queue = result["mailQueue"];
    for (const auto& key : queue.asObject().keys()) {
        auto one = fw::utils::JSONUtil::toArray<StringMail>(queue[key]);
        if (one.empty()) continue;
        one.front().id = key;
        mails.push_back(std::move(one.front()));
    }
    std::stable_sort(mails.begin(), mails.end(), [](const StringMail& a, const StringMail& b) {
        return Value(a.id).toNumber() > Value(b.id).toNumber();
    });
    return mails;
}

template <typename Read>
void takeQueue(benchmark::State& state, Read read) {
    App::log().setDebugOutput(false);
    const int n = static_cast<int>(state.range(0));
    const auto bytes = replyBytes(n);
    benchsupport::takeReply(state, bytes, read, "mails");
}

void BM_MailQueueLean(benchmark::State& state) {
    takeQueue(state, lean);
}
void BM_MailQueueStringRecords(benchmark::State& state) {
    takeQueue(state, before);
}
BENCHMARK(BM_MailQueueLean)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MailQueueStringRecords)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
