#pragma once
// The skill registry: "skill", "buff" and "pet" records.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "me/module/fight/config/BuffConfig.h"
#include "me/module/fight/config/ConfigSourceBase.h"
#include "me/module/fight/config/PetConfig.h"
#include "me/module/fight/config/SkillConfig.h"

namespace me::module::fight::config {

class SkillConfigBase : public ConfigSourceBase {
  public:
    SkillConfigBase();
    std::shared_ptr<const SkillConfig> getSkillConfig(std::int32_t id) const;
    // The same, for the length of a use that reads no table again: the index's own share where it
    // has the row (no count up and down at every turn), else the general lookup's, kept in held.
    const std::shared_ptr<const SkillConfig>& skillShare(std::int32_t id,
                                                         std::shared_ptr<const SkillConfig>& held) const;
    std::shared_ptr<const BuffConfig> getBuffConfig(std::int32_t id) const;
    std::shared_ptr<const PetConfig> getPetConfig(std::int32_t id) const;
    // The skill of a row keyed by its own id, without the general lookup (and its debug line); none
    // otherwise.
    const SkillConfig* indexedSkill(std::int32_t id) const;
    // Counts the reads of the "skill" table: what is made from its rows holds while this stays.
    std::uint64_t skillGeneration() const { return skillGeneration_; }

  protected:
    void tableLoaded(const std::string& tableName) override;

  private:
    // The skills and buffs by number: the battle looks them up at every turn.
    // By id from the lowest, where the ids lie close (every table of the game); else by hash.
    template <class R>
    struct Index {
        std::unordered_map<std::int32_t, std::shared_ptr<const R>> byId;
        std::vector<std::shared_ptr<const R>> dense;
        std::int32_t first = 0;
        const std::shared_ptr<const R>* get(std::int32_t id) const;
    };
    template <class R>
    static void index(const Records& records, Index<R>& out);
    template <class R>
    std::shared_ptr<const R> find(const Index<R>& index, const char* tableName, std::int32_t id) const;
    Index<SkillConfig> skills_;
    Index<BuffConfig> buffs_;
    std::uint64_t skillGeneration_ = 0;
};

}  // namespace me::module::fight::config
