#pragma once
// The building index that stands for the hatchery: a pet or egg not placed in a habitat.

namespace me::constant {

struct ItemBuildIndexConst {
    static constexpr const char* Hatch = "1";
};

}  // namespace me::constant
