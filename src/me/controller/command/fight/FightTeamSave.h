#pragma once
// The saves of the team panels. The stored team changes only when the server accepts it; a
// refused save keeps the stored team, and the panel closes either way, under the central prompt,
// so that no panel is left whose only way out is the same refused save.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace me::controller::command::fight {

class FightTeamSave {
  public:
    using Army = std::vector<std::int32_t>;

    // A team body as nine positions.
    static Army teamOf(const platform::data::Value& v);

    // 6809; on success the normal team is replaced in place and the head info's fight power
    // refreshed. The panel's command gets its hide type on either answer.
    static void saveNormal(const Army& team, const std::string& panelNote, const std::string& hideType);
    // 6810; on success the ladder record held when the call was made takes the team.
    static void saveRank(const Army& team, const std::string& panelNote, const std::string& hideType);
    // 6831; on success the expansion team is taken; then either the panel closes or, with fight,
    // the mode becomes onExpansion and 6832 asks for the guardian battle, whose start opens the
    // battle scene. A refusal of either leaves the panel open.
    static void saveExpansion(const Army& team, bool fight, const std::string& panelNote,
                              const std::string& hideType);
};

}  // namespace me::controller::command::fight
