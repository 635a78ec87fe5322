#pragma once
// Small helpers of the game's own toolkit.

namespace fw::utils::kvb {

class KvbUtil {
  public:
    // Current time in epoch milliseconds (the device clock, replaceable in tests through DeviceClock).
    static double timestamp();
};

}  // namespace fw::utils::kvb
