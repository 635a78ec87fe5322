#pragma once
// The map layer's tap modes, one at a time; every mode ends in Normal.

#include <cstdint>

namespace me::view::scene::map {

struct OperatingStateConst {
    static constexpr std::int32_t Normal = 0;
    static constexpr std::int32_t AddBuild = 1;
    static constexpr std::int32_t PutStoreBuild = 2;
    static constexpr std::int32_t BuildMove = 3;
    static constexpr std::int32_t AddPet = 4;
    static constexpr std::int32_t PutStoreAdultPet = 5;
    static constexpr std::int32_t Liansuo = 6;
};

}  // namespace me::view::scene::map
