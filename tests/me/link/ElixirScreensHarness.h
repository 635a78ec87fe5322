/*
 * Prepares and dismantles the state in which the elixir screens can be opened against the
 * development server. SetUp builds on the base menu harness: it loads the tables, registers the
 * commands, places the two buildings, points the scene at them, fills a fresh player and installs
 * the replies. TearDown clears the scene pointers, commands and mediators before the base teardown
 * runs, and loads the default sample last. Tests share the furnace and platform members and read
 * or set warehouse stock through the two stock overloads.
 */
#pragma once
// The elixir screens' link tests: the menu harness on the alchemist's tables, the elixir commands
// registered, a furnace of the second level (durability 100, bonus 5, 5 repairs a day) and a flower
// platform on the island as the scene holds them, and the account's replies of 6113 to 6115.

#include <filesystem>
#include <string>

#include "AlchemistTables.h"
#include "MenuLinkHarness.h"
#include "me/TriggerGuideRows.h"
#include "me/controller/command/danyao/CmdBaihuatai.h"
#include "me/controller/command/danyao/CmdBaihuataiReward.h"
#include "me/controller/command/danyao/CmdDanfurnace.h"
#include "me/controller/command/danyao/CmdDanluLeveup.h"
#include "me/controller/command/danyao/CmdDanyaoChoose.h"
#include "me/controller/command/userface/CmdItemGetAway.h"
#include "me/controller/command/userface/CmdShowAnygetItem.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/model/vo/Player.h"

namespace linktest {

class ElixirScreensHarness : public MenuLinkHarness {
  protected:
    static constexpr double kNow = 1'766'800'000;
    // TearDown removes the commands by this list, so a command registered in SetUp must be named
    // here too or it stays in the facade for later tests.
    static constexpr const char* kCommands[] = {
        "ConstDanfurnace",      "ConstDanyaoChoose", "ConstDanluLeveup", "ConstBaihuatai",
        "ConstBaihuataiReward", "CmdItemGetAway",    "CmdShowanyGetItem"};
    void SetUp() override {
        MenuLinkHarness::SetUp();
        islandtest::loadSample(alchemistTables());
        testsupport::fillTriggerGuideRows();
        namespace d = me::controller::command::danyao;
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<d::CmdDanfurnace>("ConstDanfurnace");
        f.registerCommand<d::CmdDanyaoChoose>("ConstDanyaoChoose");
        f.registerCommand<d::CmdDanluLeveup>("ConstDanluLeveup");
        f.registerCommand<d::CmdBaihuatai>("ConstBaihuatai");
        f.registerCommand<d::CmdBaihuataiReward>("ConstBaihuataiReward");
        f.registerCommand<me::controller::command::userface::CmdItemGetAway>("CmdItemGetAway");
        f.registerCommand<me::controller::command::userface::CmdShowAnygetItem>("CmdShowanyGetItem");
        furnace = place("10010", "314", "3", 0, R"({"durability":100,"bonus":5,"XiuFuNum":5})");
        // The item is placed with id 314; its building is then given the id and name of the second
        // level.
        furnace->itemBuild()->id = "3141";
        furnace->itemBuild()->name = "二级炼丹炉";
        platform = place("10011", "315", "3", 0);
        auto& scene = *SceneBase::getInstance();
        // The scene takes raw pointers, so the fixture's shared pointers must stay alive until
        // TearDown has cleared them.
        scene.blastfurnaceBuilding = furnace.get();
        scene.lotuspondBuilding = platform.get();
        // Inside the account's contest period.
        user() = me::model::vo::Player();
        user().setTs(kNow);
        auto& u = user();
        u.liandanshiLevel = 3;
        u.liandanshiexp = 450;
        // Durability 40 of the furnace's 100 and 2 of its 5 daily repairs used leave room for a
        // repair: 60 points and 3 repairs.
        u.durabilitynow = 40;
        u.danluRepairCount = 2;
        u.setGold(18000);
        u.setCash(40);
        for (const char* cmd : {"6113", "6114", "6115"})
            accountFixture(cmd, "alchemist");
    }
    void TearDown() override {
        auto& scene = *SceneBase::getInstance();
        scene.blastfurnaceBuilding = nullptr;
        scene.lotuspondBuilding = nullptr;
        auto& f = me::ApplicationFacade::getInstance();
        for (const char* cmd : kCommands)
            f.removeCommand(cmd);
        // A test need not open every screen, so a mediator is removed only if it is registered.
        for (const char* m : {"MdiDanfurnace", "MdiDanyaoChoose", "MdiDanluLeveup", "MdiBaihuatai",
                              "MdiBaihuataiReward", "MdiItemGetAway", "MdiShowAnygetItem"})
            if (f.hasMediator(m)) f.removeMediator(m);
        MenuLinkHarness::TearDown();
        islandtest::loadSample();
    }
    // The account's own reply of a command, served to the harness's player.
    void accountFixture(const std::string& cmd, const std::string& account) {
        std::filesystem::copy_file(
            std::filesystem::path(GAME_SOURCE_DIR) / "devserver/fixtures" / (cmd + "@" + account + ".json"),
            root / "fixtures" / (cmd + ".json"), std::filesystem::copy_options::overwrite_existing);
    }
    // The warehouse's stock of a stone item.
    std::int32_t stock(const std::string& id) {
        // An item missing from the warehouse counts as 0.
        const auto s = island->getStoreStoneMapItemById(id);
        return s ? s->count : 0;
    }
    void stock(const std::string& id, std::int32_t n) {
        auto s = std::make_shared<me::model::vo::StoneVo>();
        s->id = id;
        s->count = n;
        // An existing entry is changed in place and a new one is appended only for an unknown id,
        // so setting the stock twice does not add a second entry.
        if (auto old = island->getStoreStoneMapItemById(id)) {
            old->count = n;
            return;
        }
        island->storeStones().push_back(s);
    }

    std::shared_ptr<me::model::vo::map::GameMapItem> furnace, platform;
};

}  // namespace linktest
