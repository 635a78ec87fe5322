#pragma once
// One row of the king tournament table: its place in the weekly rotation, its element, the
// tournament's title and the title its winner holds.

#include <cstdint>
#include <string>

namespace me::constant {

struct KingFightConstVo {
    std::int32_t id = 0;
    std::string element;
    std::string fightTitle;
    std::string kingTitle;
    // The name in a list of titles (金, 光明, 至尊).
    std::string shortName;
};

}  // namespace me::constant
