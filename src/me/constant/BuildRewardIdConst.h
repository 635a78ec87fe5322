#pragma once
// Rows of the build-reward table that features look up by id.

namespace me::constant {

struct BuildRewardIdConst {
    // The guild lottery's prize pool ("公会抽奖"): its tag lists the pool's item ids.
    static constexpr const char* guildLotterId = "25";
};

}  // namespace me::constant
