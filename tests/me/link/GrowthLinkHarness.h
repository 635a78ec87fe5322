/*
 * Loads a table set in place of the harness's usual sample, opens the growth commands on the
 * shared application facade and undoes both after each test. The builders push pets, egg stacks
 * and stones into the island inherited from the menu harness and return the same pointer, so a
 * test can hold an object while a command works on it. The counters then read the island back by
 * id. SetUp comes before any builder, because pets and eggs are looked up by species in
 * BuildProxy.
 */
#pragma once
// The pet-growth link tests: the menu harness with the configuration of the account "awakener"
// (awakened species, awakening conditions, category table, blood and inheritance-stone items,
// inheritance costs), the growth commands registered, and pets and warehouse stacks made to order.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "MenuLinkHarness.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/controller/command/map/CmdPetAwake.h"
#include "me/controller/command/map/CmdPetAwakeSuccess.h"
#include "me/controller/command/map/CmdSacrificeBlood.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/StoneVo.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/data/Json.h"

namespace linktest {

class GrowthLinkHarness : public MenuLinkHarness {
  protected:
    using PetVo = me::model::vo::PetVo;

    // The tables the development server sends the account "awakener".
    static const Value& awakenerTables() {
        // The lambda runs on the first call only. Later tests in the process share the parsed
        // tables by const reference, so the file is read once.
        static const Value tables = [] {
            std::ifstream in(std::filesystem::path(DEVSERVER_FIXTURES_DIR) / "6002@awakener.json",
                             std::ios::binary);
            // The extra parentheses around the first iterator keep this line from being parsed as
            // a function declaration.
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return me::constant::game::GameConfigReply::unpack(platform::data::Json::parse(text)["result"]);
        }();
        return tables;
    }

    void SetUp() override {
        MenuLinkHarness::SetUp();
        islandtest::loadSample(awakenerTables());
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::map::CmdPetAwake>("ConstCmdPetAwake");
        f.registerCommand<me::controller::command::map::CmdPetAwakeSuccess>("ConstCmdPetAwakeSuccess");
        f.registerCommand<me::controller::command::map::CmdSacrificeBlood>("CmdSacrificeBlood");
        user().setCash(500);
        user().setGold(200000);
    }
    void TearDown() override {
        auto& f = me::ApplicationFacade::getInstance();
        // The hide notes go out while the commands are still registered to receive them; after
        // removeCommand they would reach no handler.
        f.sendNotification("ConstCmdPetAwakeSuccess", Value(), "ConstCmdPetAwakeSuccess_hide");
        f.sendNotification("ConstCmdPetAwake", Value::array(), "ConstCmdPetAwake_hide");
        f.sendNotification("CmdSacrificeBlood", Value(), "CmdSacrificeBlood_hide");
        for (const char* name : {"ConstCmdPetAwake", "ConstCmdPetAwakeSuccess", "CmdSacrificeBlood"})
            f.removeCommand(name);
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        MenuLinkHarness::TearDown();
        // The loaded tables outlive a test, so the default sample is put back for whatever suite
        // runs next in the process.
        islandtest::loadSample();
    }

    // A placed pet of the species with that many feeds.
    std::shared_ptr<PetVo> pet(const std::string& index, const std::string& species, std::int32_t feeds,
                               std::int32_t awake = 0, const std::string& category = "") {
        auto p = me::model::proxy::BuildProxy::getInstance().getDragonById(species);
        if (!p) throw std::runtime_error("no species " + species);
        p->index = index;
        p->name = "宠" + index;
        p->feedCount = feeds;
        // Integer division: 0 feeds give level 1, and the level turns to 2 at exactly TIMES_FEED
        // feeds.
        p->level = feeds / PetVo::TIMES_FEED + 1;
        p->habitatId = "10001";
        p->awakeState = awake;
        if (!category.empty()) p->category = category;
        island->petArr().push_back(p);
        return p;
    }
    // A warehouse stack of eggs of that species.
    std::shared_ptr<PetVo> eggs(const std::string& species, std::int32_t count) {
        auto e = me::model::proxy::BuildProxy::getInstance().getDragonById(species);
        e->count = count;
        island->storeZumbraEggs().push_back(e);
        return e;
    }
    std::shared_ptr<me::model::vo::StoneVo> stones(const std::string& id, std::int32_t count) {
        auto s = std::make_shared<me::model::vo::StoneVo>();
        s->id = id;
        s->count = count;
        // Adds a stack without looking for one of the same id, so two calls with one id leave two
        // stacks.
        island->storeStones().push_back(s);
        return s;
    }
    std::int32_t stoneCount(const std::string& id) {
        const auto s = island->getStoreStoneMapItemById(id);
        // A stack that is gone and a stack that stands at 0 both read as 0.
        return s ? s->count : 0;
    }
    std::int32_t eggCount(const std::string& species) {
        const auto e = island->getStorePetEggMapItemById(species);
        return e ? e->count : 0;
    }
};

}  // namespace linktest
