/*
 * Holds six texts for the rankings and ties each to its key through a static table, in which the
 * key is a literal that renaming a member does not change.
 */
#pragma once
// Rule texts and rank prizes of the two mini-game rankings (the configuration's "activeInfo").

#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct ActiveInfo {
    std::string Active_RuleExplain_DuanWu;
    std::string Active_RuleExplain_Tongtong;
    std::string RankPrize_DuanWu;
    std::string RankPrize_Tongtong;
    std::string LastRankPrize_DuanWu;
    std::string LastRankPrize_Tongtong;

    static const platform::data::RecordFields<ActiveInfo>& fields() {
        // Built at the first call and kept for the life of the program, so the returned reference
        // stays valid and later calls rebuild nothing.
        static const auto t =
            platform::data::RecordFields<ActiveInfo>()
                .add("Active_RuleExplain_DuanWu", &ActiveInfo::Active_RuleExplain_DuanWu)
                .add("Active_RuleExplain_Tongtong", &ActiveInfo::Active_RuleExplain_Tongtong)
                .add("RankPrize_DuanWu", &ActiveInfo::RankPrize_DuanWu)
                .add("RankPrize_Tongtong", &ActiveInfo::RankPrize_Tongtong)
                .add("LastRankPrize_DuanWu", &ActiveInfo::LastRankPrize_DuanWu)
                .add("LastRankPrize_Tongtong", &ActiveInfo::LastRankPrize_Tongtong);
        return t;
    }
};

}  // namespace me::model::vo
