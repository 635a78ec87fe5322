#pragma once
// The stat keys under which the cultivation node and soaring rows hold their percentages, and the
// highest pet category.

namespace me::constant {

struct ZumbraAttributeConst {
    static constexpr const char* Zumbra_Attack = "attack";
    static constexpr const char* Zumbra_Defense = "defense";
    static constexpr const char* Zumbra_Hp = "hp";
    static constexpr const char* Zumbra_Speed = "speed";
    // The highest pet category: the names, frames and blood items run from 1 to 8.
    static constexpr int Zumbra_Category = 8;
};

}  // namespace me::constant
