/*
 * Gives a pet's skills twice, as the pet lists them and by falling priority, and keeps each result
 * under the pet's attacks and level. A repeated pair is copied from the kept entry; otherwise the
 * lists are built, handed out and stored.
 */
#include "me/module/fight/PetSkills.h"

#include <utility>

#include "me/model/vo/VoServices.h"
#include "me/module/fight/config/ConfigManager.h"

namespace me::module::fight {

void PetSkills::make(const model::vo::PetVo& pet, std::vector<std::int32_t>& skills,
                     std::vector<std::int32_t>& byPriority) {
    skills = pet.getCurSkillArr();
    // Each skill's priority looked up once, not at every comparison; the few skills of a pet put in
    // order by an insertion sort (stable, in a list kept between calls: no allocation per pet).
    thread_local std::vector<std::pair<std::int32_t, std::int32_t>> order;  // sortPer, skill
    order.clear();
    // Higher sortPer first, then the higher skill id: (5, 101), (5, 203), (9, 7) end as 7, 203,
    // 101. A skill without a config counts as 0.
    const auto before = [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    };
    for (std::int32_t skill : skills) {
        const auto c = config::ConfigManager::skill.getSkillConfig(skill);
        order.emplace_back(c ? c->sortPer : 0, skill);
        for (std::size_t j = order.size() - 1; j > 0 && before(order[j], order[j - 1]); --j)
            std::swap(order[j], order[j - 1]);
    }
    byPriority.clear();
    byPriority.reserve(order.size());
    for (const auto& [per, skill] : order)
        byPriority.push_back(skill);
}

void PetSkills::fill(const model::vo::PetVo& pet, std::vector<std::int32_t>& skills,
                     std::vector<std::int32_t>& byPriority) {
    const std::uint64_t generation = config::ConfigManager::skill.skillGeneration();
    const std::type_info* service = &model::vo::VoServices::skillLevel.target_type();
    // Kept lists depend on the skill table and the unlock service, so a change of either drops
    // them all. The cap is tested before the lookup, so a full store is emptied even when it holds
    // the answer.
    if (generation != skillGeneration_ || service != unlockService_ || entries_ >= kMaxEntries) {
        byList_.clear();
        entries_ = 0;
        skillGeneration_ = generation;
        unlockService_ = service;
    }
    const std::int32_t level = pet.petLvl();
    // Taken after the clear, which would leave this reference dangling.
    auto& atLevels = byList_[pet.attacks];
    for (const Entry& e : atLevels)
        if (e.level == level) {
            skills = e.skills;
            byPriority = e.byPriority;
            return;
        }
    Entry e;
    e.level = level;
    make(pet, e.skills, e.byPriority);
    skills = e.skills;
    byPriority = e.byPriority;
    atLevels.push_back(std::move(e));
    ++entries_;
}

}  // namespace me::module::fight
