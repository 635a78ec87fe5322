#pragma once
// The rows of a level rewards popup, shared by the card flip's and the barrel game's: the first
// ten levels, each with its reward and its state (claimable, taken, not reached), and the claim's
// credit once the server has accepted it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "me/model/proxy/LevelLadder.h"

namespace osvan::core::components {
class Box;
class List;
}  // namespace osvan::core::components

namespace me::view::panel::huodong {

struct LevelRewardRow {
    std::int32_t id = 0;
    std::string itemid;
};

struct LevelRewardRows {
    static constexpr std::size_t LvRewardNumPerPage = 10;

    // Level, reward picture and name, and the buttons and mark of its state.
    static void fill(osvan::core::components::Box& cell, const LevelRewardRow& row,
                     const me::model::proxy::LevelRewardState& state);
    static void show(osvan::core::components::List& list, std::size_t rows);
    // The reward is the player's: stored, its resources flown to the HUD, and the toast
    // `before` + name + `after`. An id the catalog lacks gives nothing.
    static void credit(const std::string& itemid, const std::string& before, const std::string& after);
};

}  // namespace me::view::panel::huodong
