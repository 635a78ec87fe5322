#pragma once
// Payment checks. So far the affordability test of a price: the player must hold each of its
// amounts; the first shortfall shows its prompt.

#include <cstdint>

namespace me::model::proxy {

class PayProxy {
  public:
    static constexpr const char* NAME = "PayProxy";

    static PayProxy& getInstance();

    // A price of nothing (all amounts 0 or less) is affordable.
    bool checkUser(std::int32_t gold, std::int32_t gem, std::int32_t honor) const;

  private:
    PayProxy() = default;
};

}  // namespace me::model::proxy
