#include "fw/utils/kvb/KvbUtil.h"

#include "fw/utils/DeviceClock.h"

namespace fw::utils::kvb {

double KvbUtil::timestamp() {
    return DeviceClock::nowMilliseconds();
}

}  // namespace fw::utils::kvb
