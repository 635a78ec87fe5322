#pragma once
// The stat keys under which the cultivation node and soaring rows hold their percentages.

namespace me::constant {

struct ZumbraAttributeConst {
    static constexpr const char* Zumbra_Attack = "attack";
    static constexpr const char* Zumbra_Defense = "defense";
    static constexpr const char* Zumbra_Hp = "hp";
    static constexpr const char* Zumbra_Speed = "speed";
};

}  // namespace me::constant
