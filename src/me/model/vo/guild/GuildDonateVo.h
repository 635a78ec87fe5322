#pragma once
// One donation slot of the configuration's `Guild_Donate_ItemArr`: the donated catalog item and
// what the donor and the guild gain.

#include <string>
#include <vector>

namespace me::model::vo::guild {

struct GuildDonateVo {
    std::string donateItemId;
    double GainContribution = 0;
    double GuildGainExp = 0;
    double GuildGainMembershipFee = 0;

    // The list of the JSON text: an array of such objects, or one object; none for unreadable text.
    static std::vector<GuildDonateVo> listOf(const std::string& json);
};

}  // namespace me::model::vo::guild
