/*
 * Gives each resource key one shared spelling; some are single letters and others whole words, but
 * no two are equal, so a key picks out one resource.
 */
#pragma once
// The resource letters.

namespace me::constant {

struct ResTypeConst {
    static constexpr const char* Gold = "g";
    static constexpr const char* Cash = "c";  // diamonds
    static constexpr const char* Food = "f";
    static constexpr const char* Exp = "x";
    static constexpr const char* Egg = "egg";
    static constexpr const char* Hammer = "hammer";
    static constexpr const char* Life = "life";
    static constexpr const char* Kixc = "kixc";  // the social platform's coin
    static constexpr const char* Yuanbao = "y";
};

}  // namespace me::constant
