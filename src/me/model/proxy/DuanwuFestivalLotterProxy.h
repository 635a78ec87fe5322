#pragma once
// The level rewards of the festival lottery, sorted by id.

#include <memory>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/DuanwuLotterLevelRewardVo.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class DuanwuFestivalLotterProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "DuanwuFestivalLotterProxy";
    static DuanwuFestivalLotterProxy& getInstance();

    void initDuanwuLotterLevelReward(const platform::data::Value& table);
    const ConfigList<vo::DuanwuLotterLevelRewardVo>::List& levelRewardArr() const {
        return levelRewardArr_.list();
    }

  private:
    DuanwuFestivalLotterProxy() : ProxyBase(NAME) {}
    ConfigList<vo::DuanwuLotterLevelRewardVo> levelRewardArr_;
};

}  // namespace me::model::proxy
