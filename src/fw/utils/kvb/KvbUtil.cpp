#include "fw/utils/kvb/KvbUtil.h"

#include "platform/runtime/DeviceClock.h"

using platform::runtime::DeviceClock;

namespace fw::utils::kvb {

double KvbUtil::timestamp() {
    return DeviceClock::nowMilliseconds();
}

}  // namespace fw::utils::kvb
