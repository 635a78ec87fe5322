#pragma once
// A replay's acts in the form they are replayed from: every act's numbers in one flat list, the
// rounds as ranges of it. Taken once, when the battle's reply comes, so that a replay reads a few
// long lists instead of walking the reply's tree of small blocks record by record.

#include <cstdint>
#include <vector>

#include "me/module/fight/FightActData.h"
#include "platform/data/Value.h"

namespace me::module::fight {

class ReplayActs {
  public:
    ReplayActs() = default;
    // The rounds of a record's "fightActs"; records that can't be read are logged and left out
    // (FightActData::read), a round that is not a list has no acts.
    explicit ReplayActs(const platform::data::Value& fightActs) { take(fightActs); }
    // The same into this one, whose lists keep their room.
    void take(const platform::data::Value& fightActs);

    std::size_t rounds() const { return rounds_.size(); }
    // A round's acts (from 0) in FightActData's flat form: the first (FightActData::flatNext gives
    // each next one) and how many; none past the last round.
    struct Acts {
        const std::int32_t* first = nullptr;
        std::size_t count = 0;
    };
    Acts round(std::size_t round) const {
        if (round >= rounds_.size()) return {};
        return {numbers_.data() + rounds_[round].at, rounds_[round].acts};
    }
    // The acts of a round (from 0) into `out`, reusing its records; none past the last round.
    void readRound(std::size_t round, std::vector<FightActData>& out) const;

  private:
    struct Round {
        std::uint32_t at = 0, acts = 0;  // where its first act starts in numbers_, how many
    };
    // The acts one after the other, each in FightActData's flat form.
    std::vector<std::int32_t> numbers_;
    std::vector<Round> rounds_;
};

}  // namespace me::module::fight
