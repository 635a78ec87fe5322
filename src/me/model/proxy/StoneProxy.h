#pragma once
// The "stone" table (warehouse items) and the "battlereward" rows.

#include <memory>
#include <string>
#include <vector>

#include "me/model/proxy/ConfigRows.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/StoneVo.h"

namespace me::model::proxy {

class StoneProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "StoneProxy";
    static StoneProxy& getInstance();

    // A row of "battlereward", kept as given.
    struct Battlereward {
        std::string id, name, minrank, maxrank, itemid, itemnum, tag, tag2;
        static const platform::data::RecordFields<Battlereward>& fields();
    };

    void initStone(const platform::data::Value& table);
    void initBattlereward(const platform::data::Value& table);
    // A new record; none (and an error line) for an id the table lacks.
    std::shared_ptr<vo::StoneVo> getStoneById(const std::string& id) const;
    std::vector<std::string> getAllProtectedStrengthenStone() const;

    const std::vector<std::shared_ptr<vo::StoneVo>>& StoneArr() const { return stoneArr_; }
    const std::vector<std::shared_ptr<Battlereward>>& BattlerewardArr() const { return battlerewardArr_; }
    const platform::data::Value& stoneObj() const { return stones_.table(); }
    const platform::data::Value& battlerewardObj() const { return battlerewards_.table(); }

  private:
    StoneProxy() : ProxyBase(NAME) {}
    ConfigRows<vo::StoneVo> stones_;
    ConfigRows<Battlereward> battlerewards_;
    std::vector<std::shared_ptr<vo::StoneVo>> stoneArr_;
    std::vector<std::shared_ptr<Battlereward>> battlerewardArr_;
};

}  // namespace me::model::proxy
