#pragma once
// The skill registry: "skill", "buff" and "pet" records.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "me/module/fight/config/BuffConfig.h"
#include "me/module/fight/config/ConfigSourceBase.h"
#include "me/module/fight/config/PetConfig.h"
#include "me/module/fight/config/SkillConfig.h"

namespace me::module::fight::config {

class SkillConfigBase : public ConfigSourceBase {
  public:
    SkillConfigBase();
    std::shared_ptr<const SkillConfig> getSkillConfig(std::int32_t id) const;
    std::shared_ptr<const BuffConfig> getBuffConfig(std::int32_t id) const;
    std::shared_ptr<const PetConfig> getPetConfig(std::int32_t id) const;

  protected:
    void tableLoaded(const std::string& tableName) override;

  private:
    // The skills and buffs by number: the battle looks them up at every turn.
    template <class R>
    static void index(const Records& records,
                      std::unordered_map<std::int32_t, std::shared_ptr<const R>>& out);
    template <class R>
    std::shared_ptr<const R> find(const std::unordered_map<std::int32_t, std::shared_ptr<const R>>& byId,
                                  const char* tableName, std::int32_t id) const;
    std::unordered_map<std::int32_t, std::shared_ptr<const SkillConfig>> skills_;
    std::unordered_map<std::int32_t, std::shared_ptr<const BuffConfig>> buffs_;
};

}  // namespace me::module::fight::config
