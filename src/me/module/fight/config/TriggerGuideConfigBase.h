#pragma once
// The registry of the building guides' table "triggerGuide": one row per global step, keyed by
// the step as text.

#include <cstdint>
#include <memory>

#include "me/module/fight/config/ConfigSourceBase.h"
#include "me/module/fight/config/TriggerGuideConfig.h"

namespace me::module::fight::config {

class TriggerGuideConfigBase : public ConfigSourceBase {
  public:
    static constexpr const char* kTable = "triggerGuide";
    TriggerGuideConfigBase() { registerClass<TriggerGuideConfig>(kTable); }
    // Nothing for a step the table has no row for.
    std::shared_ptr<const TriggerGuideConfig> getTriggerGuideConfig(std::int32_t step) const;
    const Records& getTriggerGuideConfigAll() const { return getBase(kTable); }
};

}  // namespace me::module::fight::config
