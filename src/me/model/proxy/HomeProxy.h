#pragma once
// The homeland tables: grades and the scores of pet stages, stars and categories.

#include <memory>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/HomeLevelVo.h"
#include "me/model/vo/HomePetCategoryVo.h"
#include "me/model/vo/HomePetPhasesVo.h"
#include "me/model/vo/HomePetStarVo.h"
#include "platform/data/Value.h"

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

  private:
    HomeProxy() : ProxyBase(NAME) {}
    ConfigList<vo::HomeLevelVo> homeLevelArr_;
    ConfigList<vo::HomePetPhasesVo> homePetPhasesArr_;
    ConfigList<vo::HomePetStarVo> homePetStarArr_;
    ConfigList<vo::HomePetCategoryVo> homePetCategoryArr_;
};

}  // namespace me::model::proxy
