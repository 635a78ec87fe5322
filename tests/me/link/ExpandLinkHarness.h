#pragma once
// The expansion and contest link tests: the menu harness's stage and island, with the
// configuration of the development server's account "expander" (the sample with battle tables,
// parcel guardians and the planting contest's tables) and the feature's commands registered.

#include <fstream>
#include <sstream>

#include "MenuLinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/module/fight/BattleTables.h"
#include "platform/data/Json.h"

namespace linktest {

class ExpandLinkHarness : public MenuLinkHarness {
  protected:
    void SetUp() override {
        MenuLinkHarness::SetUp();
        std::ifstream in(std::string(DEVSERVER_FIXTURES_DIR "/6002@") + account() + ".json",
                         std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const Value tables =
            me::constant::game::GameConfigReply::unpack(platform::data::Json::parse(text.str())["result"]);
        islandtest::loadSample(tables);
        me::module::fight::BattleTables::load(tables);
    }
    void TearDown() override {
        islandtest::loadSample();
        MenuLinkHarness::TearDown();
    }
    // The account whose configuration the tests run on.
    virtual const char* account() const { return "expander"; }
    static std::string paras(const Value& call) { return platform::data::Json::stringify(call["paras"]); }
};

}  // namespace linktest
