#pragma once
// The ten king tournaments, one a week in turn: nine elements and the supreme one open to every
// element. The server names a week's tournament by its element; the screens turn it into the id,
// titles and team size here, step through the rotation, and compose a player's king titles from
// the current kings of the login reply.

#include <cstdint>
#include <string>
#include <vector>

#include "me/constant/KingFightConstVo.h"
#include "platform/data/Value.h"

namespace me::constant {

class KingFightConst {
  public:
    static constexpr std::int32_t kSupremeId = 10;
    static constexpr const char* kNoTitle = "您未获得任何神王称号";

    static const KingFightConst& getInstance();

    const std::vector<KingFightConstVo>& rows() const { return rows_; }
    const KingFightConstVo* getKingInfoById(std::int32_t id) const;
    const KingFightConstVo* getKingInfoByElemnt(const std::string& element) const;
    // 6 for the supreme tournament, 3 for any other id.
    static std::int32_t getConfigTeamMaxNUM(std::int32_t id);
    // The row id + offset, wrapping 0 and below to 10 and above 10 to 1.
    const KingFightConstVo* serachKingFightConstInfo(std::int32_t id, std::int32_t offset) const;
    // The tournaments whose current king (in kings, keyed by element) has this player id, highest first.
    std::vector<std::int32_t> getKingIdArr(const std::string& oid, const platform::data::Value& kings) const;
    std::vector<std::int32_t> getKingIdArr(const std::string& oid) const;
    std::string getKingName(const std::string& oid, const platform::data::Value& kings) const;
    std::string getKingName(const std::string& oid) const;
    // The statue picture of a tournament's element.
    static std::string statueSkin(const std::string& element);

  private:
    KingFightConst();
    std::vector<KingFightConstVo> rows_;
};

}  // namespace me::constant
