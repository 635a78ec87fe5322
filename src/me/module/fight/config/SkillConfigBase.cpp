#include "me/module/fight/config/SkillConfigBase.h"

namespace me::module::fight::config {

SkillConfigBase::SkillConfigBase() {
    registerClass<SkillConfig>("skill");
    registerClass<BuffConfig>("buff");
    registerClass<PetConfig>("pet");
}

template <class R>
void SkillConfigBase::index(const Records& records,
                            std::unordered_map<std::int32_t, std::shared_ptr<const R>>& out) {
    out.clear();
    for (const auto& [key, record] : records)
        if (auto r = std::dynamic_pointer_cast<const R>(record); r && std::to_string(r->id) == key)
            out[r->id] = r;
}

void SkillConfigBase::tableLoaded(const std::string& tableName) {
    if (tableName == "skill") index(getBase("skill"), skills_);
    if (tableName == "buff") index(getBase("buff"), buffs_);
}

template <class R>
std::shared_ptr<const R> SkillConfigBase::find(
    const std::unordered_map<std::int32_t, std::shared_ptr<const R>>& byId, const char* tableName,
    std::int32_t id) const {
    const auto it = byId.find(id);
    // A row keyed otherwise than by its id, or a missing one, goes the general way (with its log line).
    return it != byId.end() ? it->second : getConfig<R>(tableName, id);
}

std::shared_ptr<const SkillConfig> SkillConfigBase::getSkillConfig(std::int32_t id) const {
    return find(skills_, "skill", id);
}
std::shared_ptr<const BuffConfig> SkillConfigBase::getBuffConfig(std::int32_t id) const {
    return find(buffs_, "buff", id);
}
std::shared_ptr<const PetConfig> SkillConfigBase::getPetConfig(std::int32_t id) const {
    return getConfig<PetConfig>("pet", id);
}

}  // namespace me::module::fight::config
