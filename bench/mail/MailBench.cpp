// The mail list of a 6620 reply with 2,000 mails: rebuilt as the player model does it (each mail
// decoded into its record), sorted newest first and listed as the mail box lists them, beside the
// bare decode of the same mails, alternately in one run.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../FrameRatio.h"
#include "App.h"
#include "SampleMails.h"
#include "fw/utils/JSONUtil.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/EmailInfoVo.h"
#include "platform/data/Value.h"

namespace {

using me::model::vo::EmailInfoVo;
using platform::data::Value;

Value queue(int n) {
    return mailbench::mailQueue(n, "1", "8046_8064", "活动奖励：金币礼包");
}

std::vector<EmailInfoVo> decode(const Value& q) {
    std::vector<EmailInfoVo> out;
    out.reserve(q.size());
    for (const auto& [key, v] : q.asObject().members()) {
        auto one = fw::utils::JSONUtil::toArray<EmailInfoVo>(v);
        if (one.empty()) continue;
        one.front().id = key.str();
        out.push_back(std::move(one.front()));
    }
    return out;
}

struct Rebuilt {
    const Value& q;
    std::size_t rows = 0;
    void frame() {
        auto mails = decode(q);
        me::model::proxy::UserProxy::sortMails(mails);
        // The mail box's list takes each row's place; a row's record is made when it is tapped
        // and its text read from the mail when it is drawn (UIPanelEmail::fillRows).
        platform::data::ValueArray list;
        list.reserve(mails.size());
        for (std::size_t i = 0; i < mails.size(); ++i)
            list.emplace_back(static_cast<double>(i));
        rows = list.size();
        benchmark::DoNotOptimize(list.data());
        benchmark::DoNotOptimize(mails.data());
    }
};

struct Bare {
    const Value& q;
    void frame() {
        auto mails = decode(q);
        benchmark::DoNotOptimize(mails);
    }
};

void BM_MailListOf2000(benchmark::State& state) {
    App::log().setDebugOutput(false);
    const Value q = queue(2000);
    Rebuilt ours{q};
    Bare peer{q};
    benchsupport::alternateFrames(state, ours, peer);
    state.counters["rows"] = static_cast<double>(ours.rows);
}
BENCHMARK(BM_MailListOf2000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
