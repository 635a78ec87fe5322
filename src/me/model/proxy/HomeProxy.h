#pragma once
// The homeland tables: grades and the scores of pet stages, stars and categories.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/HomeLevelVo.h"
#include "me/model/vo/HomePetCategoryVo.h"
#include "me/model/vo/HomePetPhasesVo.h"
#include "me/model/vo/HomePetStarVo.h"
#include "platform/data/Value.h"

namespace me::model::vo::map {
class ItemBuild;
}

namespace me::model::proxy {

class HomeProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "HomeProxy";
    static HomeProxy& getInstance();

    void initHomeLevel(const platform::data::Value& table);
    const ConfigList<vo::HomeLevelVo>::List& homeLevelArr() const { return homeLevelArr_.list(); }
    void initHomePetPhases(const platform::data::Value& table);
    const ConfigList<vo::HomePetPhasesVo>::List& homePetPhasesArr() const { return homePetPhasesArr_.list(); }
    void initHomePetStar(const platform::data::Value& table);
    const ConfigList<vo::HomePetStarVo>::List& homePetStarArr() const { return homePetStarArr_.list(); }
    void initHomePetCategory(const platform::data::Value& table);
    const ConfigList<vo::HomePetCategoryVo>::List& homePetCategoryArr() const {
        return homePetCategoryArr_.list();
    }

    // A building of a scored kind reached the record's level: the kept home score
    // (CurrentHomeGrade) takes the record's score less the level below's (the previous record
    // when given, else the catalog row one id lower, none at the kind's first level). Gives the
    // change, so that a level-up the server refuses can take it back.
    std::int32_t ChangeHomePointByBuild(const vo::map::ItemBuild& record,
                                        const vo::map::ItemBuild* previous = nullptr);
    // The change a building's record brings to the home score, without applying it.
    static std::int32_t homePointShareOf(const vo::map::ItemBuild& record,
                                         const vo::map::ItemBuild* previous = nullptr);
    // Moves the kept home score (a change taken back is added negated).
    static void addHomePoint(std::int32_t change);
    static bool scoredKind(const std::string& subcategoryId);

  private:
    HomeProxy() : ProxyBase(NAME) {}
    ConfigList<vo::HomeLevelVo> homeLevelArr_;
    ConfigList<vo::HomePetPhasesVo> homePetPhasesArr_;
    ConfigList<vo::HomePetStarVo> homePetStarArr_;
    ConfigList<vo::HomePetCategoryVo> homePetCategoryArr_;
};

}  // namespace me::model::proxy
