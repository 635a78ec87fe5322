#pragma once
// Keeps the global parameters and the mini-game ranking texts of the last configuration load,
// and the lookups decoded from them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/ActiveInfo.h"
#include "me/model/vo/GlobalParams.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class GameProxy : public ProxyBase {
  public:
    static GameProxy& getInstance();

    void initGlobalParas(const platform::data::Value& table);
    void initActiveInfo(const platform::data::Value& table);
    // None before the first load; a reader holding an older record keeps reading it.
    const std::shared_ptr<const vo::GlobalParams>& GlobalParam() const { return globalParam_; }
    // The global parameters, or their defaults before the configuration is applied.
    const vo::GlobalParams& params() const;
    const std::shared_ptr<const vo::ActiveInfo>& ActiveInfos() const { return activeInfo_; }
    // Back to before the first load.
    void reset();

    platform::data::Value getEvolveCostData(std::int32_t nowCls) const;
    std::int32_t getFightTeamMaxNUM(std::int32_t userLevel, bool isMax = true) const;
    platform::data::Value getPetFightMsg(std::int32_t userLevel) const;
    std::vector<std::string> getZhanduiConfig() const;
    std::int32_t getFightLvInfo(std::int32_t n) const;
    platform::data::Value getIllustratedBookAttributesExtra(const std::string& element,
                                                            std::int32_t level) const;
    platform::data::Value getIllustratedBookStarExtra(const std::string& element, std::int32_t stars) const;
    std::int32_t getActive_DuanwuTurnCardCost(std::int32_t turnCount, std::int32_t lotterType) const;

  private:
    GameProxy();

    struct Bound {
        std::int64_t level;
        std::string text;
        platform::data::Value size;
    };
    // The bounds of the team-size map, ascending.
    std::vector<Bound> teamBounds() const;

    std::shared_ptr<const vo::GlobalParams> globalParam_;
    std::shared_ptr<const vo::ActiveInfo> activeInfo_;
};

}  // namespace me::model::proxy
