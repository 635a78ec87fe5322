/*
 * Gives each homeland test the tables and the island of one account, read from two JSON fixtures.
 * Set-up runs the base class first, then loads the tables, resets the user and builds the map;
 * these live in shared singletons, so tear-down must replace them.
 */
#pragma once
// The homeland's tables and catalog from the configuration of the development account "homer",
// and its island as the own map.

#include <fstream>
#include <sstream>
#include <string>

#include "CatalogFixture.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "platform/data/Json.h"

namespace islandtest {

inline Value shippedJson(const std::string& file) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/devserver/fixtures/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return platform::data::Json::parse(text.str());
}

class HomeTest : public CatalogTest {
  protected:
    void SetUp() override {
        CatalogTest::SetUp();
        loadSample(me::constant::game::GameConfigReply::unpack(shippedJson("6002@homer.json")["result"]));
        auto& users = me::model::proxy::UserProxy::getInstance();
        *users.user() = me::model::vo::Player();
        users.map = me::model::vo::map::DragMap::fromServer(shippedJson("6001@homer.json")["result"]["map"]);
    }
    void TearDown() override {
        // An empty map and the default sample go in before the base tear-down, so that a later
        // test does not see homer's island or tables.
        me::model::proxy::UserProxy::getInstance().map = std::make_shared<me::model::vo::map::DragMap>();
        loadSample();
        CatalogTest::TearDown();
    }
};

}  // namespace islandtest
