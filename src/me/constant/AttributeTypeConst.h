#pragma once
// The element letters of pets.

namespace me::constant {

struct AttributeTypeConst {
    static constexpr const char* Fire = "f";
    static constexpr const char* Earth = "e";
    static constexpr const char* Water = "w";
    static constexpr const char* Plant = "p";
    static constexpr const char* Metal = "m";
    static constexpr const char* Dark = "d";
    static constexpr const char* Light = "l";
    static constexpr const char* Flowers = "h";
    static constexpr const char* StarSign = "c";
    static constexpr const char* Ice = "i";
    static constexpr const char* Ray = "r";
    // Any element.
    static constexpr const char* common = "0";
};

}  // namespace me::constant
