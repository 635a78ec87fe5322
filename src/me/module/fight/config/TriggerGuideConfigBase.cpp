/*
 * Looks up a guide row by its step, asking hasConfig first so that getConfig is reached for
 * existing rows alone.
 */
#include "me/module/fight/config/TriggerGuideConfigBase.h"

namespace me::module::fight::config {

std::shared_ptr<const TriggerGuideConfig> TriggerGuideConfigBase::getTriggerGuideConfig(
    std::int32_t step) const {
    if (!hasConfig(kTable, step)) return nullptr;
    return getConfig<TriggerGuideConfig>(kTable, step);
}

}  // namespace me::module::fight::config
