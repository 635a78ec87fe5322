/*
 * Loads typed rows for the tables "skill", "buff" and "pet" and answers lookups by number. When a
 * table has been read, tableLoaded rebuilds the index for skills or buffs; the getters ask that
 * index first and fall back to the general getConfig. Pets have no index and go straight to
 * getConfig. References and raw pointers handed out from an index hold until that table is read
 * again.
 */
#include "me/module/fight/config/SkillConfigBase.h"

#include <algorithm>

namespace me::module::fight::config {

SkillConfigBase::SkillConfigBase() {
    registerClass<SkillConfig>("skill");
    registerClass<BuffConfig>("buff");
    registerClass<PetConfig>("pet");
}

namespace {
// Ids spread wider than this stay in the hash map only.
constexpr std::int64_t kMaxDenseSpan = 1 << 16;
}  // namespace

// A row enters the index when it is an R and its id, written as text, equals its key: key "7" with
// id 7 goes in, key "007" with id 7 does not.
template <class R>
void SkillConfigBase::index(const Records& records, Index<R>& out) {
    out.byId.clear();
    out.dense.clear();
    for (const auto& [key, record] : records)
        if (auto r = std::dynamic_pointer_cast<const R>(record); r && std::to_string(r->id) == key)
            out.byId[r->id] = r;
    // With no rows, both containers stay empty and get() finds nothing; begin() below needs at
    // least one entry.
    if (out.byId.empty()) return;
    std::int32_t lo = out.byId.begin()->first, hi = lo;
    for (const auto& [id, r] : out.byId) {
        lo = std::min(lo, id);
        hi = std::max(hi, id);
    }
    // The subtraction runs in 64 bits because hi - lo could overflow 32. Ids 1 to 65536 span 65535
    // and get the vector; one id more leaves the hash map alone in use.
    if (std::int64_t{hi} - lo >= kMaxDenseSpan) return;
    out.first = lo;
    // One slot per number between lo and hi, gaps staying null: ids 5 and 9 give five slots, with
    // id 9 in slot 4.
    out.dense.assign(static_cast<std::size_t>(std::int64_t{hi} - lo + 1), nullptr);
    for (const auto& [id, r] : out.byId)
        out.dense[static_cast<std::size_t>(id - lo)] = r;
}

template <class R>
const std::shared_ptr<const R>* SkillConfigBase::Index<R>::get(std::int32_t id) const {
    // A filled vector holds the same rows as byId, so a miss here is final and the hash map is not
    // asked.
    if (!dense.empty()) {
        // Widened before subtracting, so that an extreme id cannot wrap round into a valid slot.
        const std::int64_t at = std::int64_t{id} - first;
        if (at < 0 || at >= static_cast<std::int64_t>(dense.size())) return nullptr;
        const auto& r = dense[static_cast<std::size_t>(at)];
        return r ? &r : nullptr;
    }
    const auto it = byId.find(id);
    return it == byId.end() ? nullptr : &it->second;
}

const SkillConfig* SkillConfigBase::indexedSkill(std::int32_t id) const {
    const auto* r = skills_.get(id);
    return r ? r->get() : nullptr;
}

void SkillConfigBase::tableLoaded(const std::string& tableName) {
    if (tableName == "skill") {
        index(getBase("skill"), skills_);
        // Raised after the index is rebuilt, so whoever sees the new number also finds the new
        // rows.
        ++skillGeneration_;
    }
    if (tableName == "buff") index(getBase("buff"), buffs_);
}

template <class R>
std::shared_ptr<const R> SkillConfigBase::find(const Index<R>& index, const char* tableName,
                                               std::int32_t id) const {
    const auto* r = index.get(id);
    // A row keyed otherwise than by its id, or a missing one, goes the general way (with its log line).
    return r ? *r : getConfig<R>(tableName, id);
}

std::shared_ptr<const SkillConfig> SkillConfigBase::getSkillConfig(std::int32_t id) const {
    return find(skills_, "skill", id);
}
// The result refers either into the index or to held, so held must outlive its use. On an index
// hit held is left as it was.
const std::shared_ptr<const SkillConfig>& SkillConfigBase::skillShare(
    std::int32_t id, std::shared_ptr<const SkillConfig>& held) const {
    if (const auto* r = skills_.get(id)) return *r;
    held = getConfig<SkillConfig>("skill", id);
    return held;
}
std::shared_ptr<const BuffConfig> SkillConfigBase::getBuffConfig(std::int32_t id) const {
    return find(buffs_, "buff", id);
}
std::shared_ptr<const PetConfig> SkillConfigBase::getPetConfig(std::int32_t id) const {
    return getConfig<PetConfig>("pet", id);
}

}  // namespace me::module::fight::config
