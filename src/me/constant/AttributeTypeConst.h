/*
 * Turns a one-letter element code into Chinese display text. Both public getters search the same
 * private table and differ only in the column they return.
 */
#pragma once
// The element letters of pets and habitats, with their display names.

#include <string>
#include <string_view>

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

    // "" for any other letter.
    static std::string getStrByAttribute(std::string_view letter) { return lookup(letter).name; }
    // "f" gives "火系领地"; common has a row but no habitat title, so "0" gives "" here while
    // getStrByAttribute gives "通用".
    static std::string getStrByAttributeBuild(std::string_view letter) { return lookup(letter).build; }

  private:
    struct Names {
        const char* letter;
        const char* name;
        const char* build;
    };
    // Compares text rather than pointers, and case counts: "F" matches no row.
    static Names lookup(std::string_view letter) {
        static constexpr Names table[] = {
            {Fire, "火", "火系领地"},    {Earth, "土", "土系领地"},     {Water, "水", "水系领地"},
            {Plant, "木", "木系领地"},   {Metal, "金属", "金属领地"},   {Dark, "黑暗", "黑暗领地"},
            {Light, "光明", "光明领地"}, {Flowers, "花系", "花系领地"}, {StarSign, "星座", "星座领地"},
            {Ice, "冰系", "冰系领地"},   {Ray, "雷系", "雷系领地"},     {common, "通用", ""}};
        for (const auto& n : table)
            if (letter == n.letter) return n;
        // The fields must be empty strings, not null, because both getters build a std::string
        // from them.
        return {"", "", ""};
    }
};

}  // namespace me::constant
