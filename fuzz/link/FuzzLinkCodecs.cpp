// Outside input through the link's codecs: lenient Base64, JSON into typed records (the player
// record with its accessors, message rows) and the placeholder filling of message texts.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fw/utils/Base64.h"
#include "fw/utils/JSONUtil.h"
#include "fw/utils/Sutil.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/Player.h"
#include "platform/data/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)fw::utils::Base64::decode(text);
    platform::data::Value v;
    try {
        v = fw::utils::JSONUtil::decode(text);
    } catch (const platform::data::JsonError&) {
        return 0;
    }
    auto players = fw::utils::JSONUtil::toArray<me::model::vo::Player>(v);
    for (auto& p : players) {
        (void)p.getPfName();
        (void)p.getAchievrAward(1, 10);
        (void)p.dailyRechargeGetRewardsArr();
        (void)p.getPlayerAchieveInfo(1);
    }
    for (const auto& m : fw::utils::JSONUtil::toArray<me::model::vo::MessageVo>(v))
        (void)fw::utils::Sutil::repleaseTxt(m.content, {v, platform::data::Value(m.id)});
    return 0;
}
