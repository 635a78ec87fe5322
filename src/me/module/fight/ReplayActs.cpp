#include "me/module/fight/ReplayActs.h"

#include <type_traits>

namespace me::module::fight {

using platform::data::Value;

namespace {

// A list as its length, then its numbers.
template <class T>
void put(std::vector<std::int32_t>& to, const std::vector<T>& list) {
    to.push_back(static_cast<std::int32_t>(list.size()));
    to.insert(to.end(), list.begin(), list.end());
}

template <class T>
void get(const std::int32_t*& from, std::vector<T>& list) {
    const std::int32_t n = *from++;
    if constexpr (std::is_same_v<T, std::int32_t>) {
        list.assign(from, from + n);
    } else {
        list.resize(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i)
            list[static_cast<std::size_t>(i)] = static_cast<T>(from[i]);
    }
    from += n;
}

}  // namespace

void ReplayActs::take(const Value& fightActs) {
    numbers_.clear();
    rounds_.clear();
    if (!fightActs.isArray()) return;
    // The records read into, kept with their lists' room for the next reply's acts.
    static thread_local std::vector<FightActData> acts;
    for (const auto& round : fightActs.asArray()) {
        const std::size_t n = FightActData::readRecords(round, acts);
        rounds_.push_back({static_cast<std::uint32_t>(numbers_.size()), static_cast<std::uint32_t>(n)});
        for (std::size_t i = 0; i < n; ++i)
            append(acts[i]);
    }
}

void ReplayActs::append(const FightActData& a) {
    numbers_.insert(numbers_.end(), {a.attPosiID, a.skillID, a.selfDamageNum, a.selfTreatmentNum});
    put(numbers_, a.accPosiID);
    put(numbers_, a.damageNums);
    put(numbers_, a.treatmentNums);
    put(numbers_, a.isBoms);
    put(numbers_, a.addBuffID);
    numbers_.push_back(static_cast<std::int32_t>(a.removeBuffIDs.size()));
    for (const auto& ids : a.removeBuffIDs)
        put(numbers_, ids);
}

void ReplayActs::readRound(std::size_t round, std::vector<FightActData>& out) const {
    if (round >= rounds_.size()) {
        out.clear();
        return;
    }
    out.resize(rounds_[round].acts);
    const std::int32_t* p = numbers_.data() + rounds_[round].at;
    for (auto& a : out) {
        a.attPosiID = *p++;
        a.skillID = *p++;
        a.selfDamageNum = *p++;
        a.selfTreatmentNum = *p++;
        get(p, a.accPosiID);
        get(p, a.damageNums);
        get(p, a.treatmentNums);
        get(p, a.isBoms);
        get(p, a.addBuffID);
        a.removeBuffIDs.resize(static_cast<std::size_t>(*p++));
        for (auto& ids : a.removeBuffIDs)
            get(p, ids);
    }
}

}  // namespace me::module::fight
