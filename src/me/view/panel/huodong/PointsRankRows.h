#pragma once
// The rows of a points ranking, shared by the card flip's drawer, the barrel game's panel and the
// last-ranking popup: rank, name, points and the rank's prize ("暂无" when it has none).

#include <string>
#include <vector>

#include "me/model/vo/minigame/MiniGameRankUser.h"

namespace osvan::core::components {
class Box;
class List;
}  // namespace osvan::core::components

namespace me::view::panel::huodong {

struct PointsRankRows {
    static constexpr const char* kNone = "暂无";
    static constexpr const char* kVacant = "虚位以待";

    // The prize names of a JSON list of catalog ids, rank 1 first; "" for an id the catalog lacks.
    static std::vector<std::string> prizeNames(const std::string& json);
    // Row `index` (from 0); no player gives the vacant row.
    static void fill(osvan::core::components::Box& cell, int index,
                     const me::model::vo::minigame::MiniGameRankUser* user,
                     const std::vector<std::string>& prizes);
    // Sets the list's cell handler to fill each row from `users` and `prizes`, which the owner keeps
    // alive as long as the list.
    static void bind(osvan::core::components::List& list,
                     const std::vector<me::model::vo::minigame::MiniGameRankUser>& users,
                     const std::vector<std::string>& prizes);
    // A list drawn afresh with one row per ranked player.
    static void show(osvan::core::components::List& list, std::size_t rows);
};

}  // namespace me::view::panel::huodong
