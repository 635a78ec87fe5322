#pragma once
// The kinds of the "limits" table: how many farms and habitats a player level allows.

namespace me::constant {

struct BuildLimitTypeConst {
    static constexpr const char* Farm = "1";
    static constexpr const char* Habitat = "2";
};

}  // namespace me::constant
