#pragma once
// The callback names of the right face; each value equals its name.

namespace me::events::userface {

struct EventRightFace {
    static constexpr const char* firstPayGift = "firstPayGift";
    static constexpr const char* signInReward = "signInReward";
    static constexpr const char* oldPlayerReturn = "oldPlayerReturn";
    static constexpr const char* sevenDay = "sevenDay";
    static constexpr const char* xianshiShop = "xianshiShop";
    static constexpr const char* jieriGift = "jieriGift";
    static constexpr const char* bingdingshouji = "bingdingshouji";
};

}  // namespace me::events::userface
