#pragma once
// One reward band of the breeding rank: its ranks, the daily reward of each weekday and the weekly
// reward. A reward reads "title|item id|count".

#include <array>
#include <string>

#include "platform/data/RecordFields.h"

namespace me::model::vo {

struct PetRankVo {
    std::string id;
    std::string rank;  // "first|last", or one rank
    std::string weekend1, weekend2, weekend3, weekend4, weekend5, weekend6, weekend7;  // Monday..Sunday
    std::string weekend;                                                               // the week's

    // The daily rewards by weekday number, 0 for Sunday.
    std::array<std::string, 7> arrWeek() const {
        return {weekend7, weekend1, weekend2, weekend3, weekend4, weekend5, weekend6};
    }

    static const platform::data::RecordFields<PetRankVo>& fields() {
        static const auto t = platform::data::RecordFields<PetRankVo>()
                                  .add("id", &PetRankVo::id)
                                  .add("rank", &PetRankVo::rank)
                                  .add("weekend1", &PetRankVo::weekend1)
                                  .add("weekend2", &PetRankVo::weekend2)
                                  .add("weekend3", &PetRankVo::weekend3)
                                  .add("weekend4", &PetRankVo::weekend4)
                                  .add("weekend5", &PetRankVo::weekend5)
                                  .add("weekend6", &PetRankVo::weekend6)
                                  .add("weekend7", &PetRankVo::weekend7)
                                  .add("weekend", &PetRankVo::weekend);
        return t;
    }
};

}  // namespace me::model::vo
