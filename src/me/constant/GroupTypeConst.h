#pragma once
// Building groups; the map picks a building's view class by them.

namespace me::constant {

struct GroupTypeConst {
    static constexpr const char* Land = "LAND";
    static constexpr const char* Deco = "DECO";
    static constexpr const char* Habitat = "HABITAT";
    static constexpr const char* Obstacle = "OBSTACLE";
    static constexpr const char* Farm = "FARM";
    static constexpr const char* Building = "BUILDING";
};

}  // namespace me::constant
