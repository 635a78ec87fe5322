#pragma once
// One row of the buff table ("skillBuff", registered as "buff").

#include <cstdint>
#include <string>

#include "me/module/fight/config/ActionConfig.h"
#include "me/module/fight/config/ConfigBase.h"

namespace me::module::fight::config {

class BuffConfig : public ConfigBase {
  public:
    std::int32_t id = 0, type = 0, keepCount = 0;
    ActionConfig actType;
    bool isStop = false, isFrozen = false;
    std::string icon;  // empty: no icon
    std::string bodyEffect, armatureName, actionName;

  protected:
    void init() override;
};

}  // namespace me::module::fight::config
