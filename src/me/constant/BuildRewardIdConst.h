#pragma once
// Ids of the build-reward rows the client reads by purpose.

namespace me::constant {

struct BuildRewardIdConst {
    // The consecutive-login bonus: its `tag` lists the day bundles in day order.
    static constexpr const char* LoginGift = "8";
};

}  // namespace me::constant
