#include "me/module/fight/ReplayActs.h"

namespace me::module::fight {

using platform::data::Value;

void ReplayActs::take(const Value& fightActs) {
    numbers_.clear();
    rounds_.clear();
    if (!fightActs.isArray()) return;
    const auto& rounds = fightActs.asArray();
    rounds_.reserve(rounds.size());
    for (const auto& round : rounds) {
        const auto at = static_cast<std::uint32_t>(numbers_.size());
        rounds_.push_back({at, static_cast<std::uint32_t>(FightActData::appendRound(round, numbers_))});
        // Room for as many rounds as long as the first, so that the list is seldom moved.
        if (rounds_.size() == 1) numbers_.reserve(numbers_.size() * (rounds.size() + 1));
    }
}

void ReplayActs::readRound(std::size_t at, std::vector<FightActData>& out) const {
    const Acts acts = round(at);
    out.resize(acts.count);
    const std::int32_t* p = acts.first;
    for (auto& a : out)
        p = FightActData::readFlat(p, a);
}

}  // namespace me::module::fight
