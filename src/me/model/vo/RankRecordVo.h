#pragma once
// One battle record of the ladder's message queue as the reading player sees it: who challenged
// whom, the places before and after, the diamonds, and the sentence with its win or loss that the
// record list shows. Places come as numbers or texts; they are compared as whole numbers and
// shown as they came.

#include <cstdint>
#include <string>

#include "platform/data/Value.h"

namespace me::model::vo {

class RankRecordVo {
  public:
    double ts = 0;
    std::string inOid, inName, paOid, paName, winOid;
    platform::data::Value oldRank, newRank;
    double reward = 0;

    static RankRecordVo from(const platform::data::Value& record);

    struct Sentence {
        std::string text;
        bool win = false;
    };
    // The sentence for the player of that id.
    Sentence sentenceFor(const std::string& readerOid) const;
};

}  // namespace me::model::vo
