#pragma once
// Ids of the "buildreward" rows that features ask for by name.

namespace me::constant {

struct BuildRewardIdConst {
    static constexpr const char* MarketGift = "2";
    // The consecutive-login bonus: its `tag` lists the day bundles in day order.
    static constexpr const char* LoginGift = "8";
    static constexpr const char* normalLotterId = "11";
    static constexpr const char* advancedLotterId = "13";
    static constexpr const char* buildreward_ZaMuTong = "18";
    static constexpr const char* CheapPacket = "19";
    static constexpr const char* guildLotterId = "25";
    // Rows the configuration sample does not hold yet.
    static constexpr const char* SuperDiscountActive = "28";
    static constexpr const char* buildreward_Egglottery_188 = "29";
    static constexpr const char* buildreward_Egglottery_888 = "30";
    static constexpr const char* buildreward_ZhuanPanChuji = "31";
    static constexpr const char* buildreward_ZhuanPanGaoji = "38";
};

}  // namespace me::constant
