#pragma once
// Building categories that the client tests by name.

namespace me::constant {

struct CategoryIdConst {
    static constexpr const char* Habitat = "2";
    static constexpr const char* Decoration = "4";
};

}  // namespace me::constant
