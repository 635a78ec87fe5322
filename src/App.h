#pragma once
// The framework's global services. The stage, layers and loaders join when the display runtime is in.

#include "osvan/core/managers/LogManager.h"
#include "osvan/core/managers/TimerManager.h"

class App {
  public:
    static osvan::core::managers::LogManager& log();
    static osvan::core::managers::TimerManager& timer();
};
