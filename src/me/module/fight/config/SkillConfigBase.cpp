#include "me/module/fight/config/SkillConfigBase.h"

namespace me::module::fight::config {

SkillConfigBase::SkillConfigBase() {
    registerClass<SkillConfig>("skill");
    registerClass<BuffConfig>("buff");
    registerClass<PetConfig>("pet");
}

std::shared_ptr<const SkillConfig> SkillConfigBase::getSkillConfig(std::int32_t id) const {
    return getConfig<SkillConfig>("skill", id);
}
std::shared_ptr<const BuffConfig> SkillConfigBase::getBuffConfig(std::int32_t id) const {
    return getConfig<BuffConfig>("buff", id);
}
std::shared_ptr<const PetConfig> SkillConfigBase::getPetConfig(std::int32_t id) const {
    return getConfig<PetConfig>("pet", id);
}

}  // namespace me::module::fight::config
