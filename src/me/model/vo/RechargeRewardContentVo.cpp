/*
 * Decodes reward tiers from a list or its JSON text and encodes a tier back into an object.
 * listOf() brings both input forms to one list, passes each object in it to fromValue() and sorts
 * the result.
 */
#include "me/model/vo/RechargeRewardContentVo.h"

#include <algorithm>

#include "platform/data/Json.h"

namespace me::model::vo {

using platform::data::Value;

RechargeRewardContentVo RechargeRewardContentVo::fromValue(const Value& v) {
    RechargeRewardContentVo t;
    if (!v.isObject()) return t;
    t.id = static_cast<std::int32_t>(v["id"].toInt());
    t.cost = static_cast<std::int32_t>(v["cost"].toInt());
    const Value& reward = v["reward"];
    // A reward that is not an array leaves the tier with no items; entries of an array are kept as
    // text, in order.
    if (reward.isArray())
        for (const auto& r : reward.asArray())
            t.reward.push_back(r.toString());
    return t;
}

std::vector<std::shared_ptr<RechargeRewardContentVo>> RechargeRewardContentVo::listOf(const Value& tiers) {
    Value list = tiers;
    if (tiers.isString()) {
        try {
            list = platform::data::Json::parse(tiers.asString());
        } catch (const std::exception&) {
            // A broken tier text gives no tiers.
            list = Value();
        }
    }
    std::vector<std::shared_ptr<RechargeRewardContentVo>> out;
    if (list.isArray())
        for (const auto& t : list.asArray())
            if (t.isObject()) out.push_back(std::make_shared<RechargeRewardContentVo>(fromValue(t)));
    // Stable, so tiers with equal ids keep the order they had in the list.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    return out;
}

Value RechargeRewardContentVo::toValue() const {
    Value r = Value::array();
    // The array is built even without items, so reward is written as an empty list, not nil.
    for (const auto& s : reward)
        r.push(Value(s));
    return Value::object({{"id", Value(id)}, {"cost", Value(cost)}, {"reward", r}});
}

}  // namespace me::model::vo
