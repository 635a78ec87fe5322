#pragma once
// The daily goal types: each is the id of its row in the table "goalsdaily".

#include <cstdint>

namespace me::constant {

struct ConstDailyGoalsType {
    static constexpr std::int32_t ZhongZhiShiWu = 1;        // plant food on a farm
    static constexpr std::int32_t WeiYangShenShou = 2;      // feed pets
    static constexpr std::int32_t ShenShouJiaoPei = 3;      // breed pets
    static constexpr std::int32_t ShenShouFuHua = 4;        // hatch pets
    static constexpr std::int32_t ShouJiJinBi = 5;          // collect gold
    static constexpr std::int32_t GouMaiJinBi = 6;          // buy gold
    static constexpr std::int32_t JingJiChang = 7;          // fight on the rank ladder
    static constexpr std::int32_t TianTianAiChouJiang = 8;  // draw in the daily lottery
    static constexpr std::int32_t GongHuiJuanXian = 9;      // donate to the guild
    static constexpr std::int32_t GongHuiChouJiang = 10;    // draw in the guild lottery
    static constexpr std::int32_t WanJiaJiaoHu = 11;        // interact with other players
    static constexpr std::int32_t ShenShouQiangHua = 12;    // raise a pet's stars
    static constexpr std::int32_t TiaoZhanGuanKa = 13;      // fight an arena-campaign gate
};

}  // namespace me::constant
