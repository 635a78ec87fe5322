/*
 * Parses the donation configuration's text into slots. One lambda reads an object, so a list and a
 * lone object take the same path.
 */
#include "me/model/vo/guild/GuildDonateVo.h"

#include "platform/data/Json.h"

namespace me::model::vo::guild {

using platform::data::Value;

std::vector<GuildDonateVo> GuildDonateVo::listOf(const std::string& json) {
    std::vector<GuildDonateVo> out;
    Value v;
    try {
        v = platform::data::Json::parse(json);
    } catch (const std::exception&) {
        // Text that does not parse ends here as an empty list, not as an exception for the caller.
        return out;
    }
    const auto add = [&out](const Value& o) {
        // Entries that are not objects are skipped, so positions in the result can differ from
        // those in the text.
        if (!o.isObject()) return;
        GuildDonateVo d;
        if (o.has("donateItemId") && !o["donateItemId"].isNil())
            d.donateItemId = o["donateItemId"].toString();
        d.GainContribution = o["GainContribution"].toNumber();
        d.GuildGainExp = o["GuildGainExp"].toNumber();
        d.GuildGainMembershipFee = o["GuildGainMembershipFee"].toNumber();
        // NaN is the one value unequal to itself; it becomes 0 so that it cannot spread through
        // later sums.
        for (double* f : {&d.GainContribution, &d.GuildGainExp, &d.GuildGainMembershipFee})
            if (!(*f == *f)) *f = 0;
        out.push_back(d);
    };
    if (v.isArray())
        for (std::size_t i = 0; i < v.size(); ++i)
            add(v[i]);
    else
        add(v);
    return out;
}

}  // namespace me::model::vo::guild
