#pragma once
// The catalog loaded from the built-in configuration sample, with the record services reset.

#include <gtest/gtest.h>

#include "App.h"
#include "me/constant/game/ConstGameConfig.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/SegmentProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/vo/VoServices.h"
#include "platform/data/Value.h"

namespace islandtest {

using platform::data::Value;

inline const Value& sampleTables() {
    return me::constant::game::ConstGameConfig::GameConfigObj()["result"];
}

// Every table loader in the order the configuration hands them out.
inline void loadSample(const Value& t = sampleTables()) {
    auto& b = me::model::proxy::BuildProxy::getInstance();
    b.initBuilds(t["builditems"]);
    b.initFarmPlant(t["farmplant"]);
    b.initDragons(t["dragonitems"]);
    b.initDragonAct(t["dragonact"]);
    b.initBuildingEffect(t["buildingeffect"]);
    b.initDragonFeed(t["dragonfeed"]);
    b.initGameItems(t["gameitem"]);
    b.initAppStoreItems(t["appstoreitem"]);
    b.initDragonPair(t["nopair"]);
    b.initMapShandow(t["mapshandow"]);
    b.initMapShandowPrice(t["mapshandowprice"]);
    b.initZumbraBook(t["book"]);
    b.initZumbraBookAchieve(t["bookachieve"]);
    me::model::proxy::StoneProxy::getInstance().initStone(t["stone"]);
    me::model::proxy::SegmentProxy::getInstance().initSegment(t["segment"]);
    me::model::proxy::StoneProxy::getInstance().initBattlereward(t["battlereward"]);
    b.initLimit(t["limits"]);
}

class CatalogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        me::model::vo::VoServices::reset();
        App::log().setDebugOutput(false);
        App::log().clearContents();
        loadSample();
    }
    void TearDown() override { me::model::vo::VoServices::reset(); }

    static me::model::proxy::BuildProxy& catalog() { return me::model::proxy::BuildProxy::getInstance(); }
    static std::string logText() { return App::log().outputAll(); }
};

}  // namespace islandtest
