// The malls against the development server, on the configuration of the account "shopper": the
// affordability test, the shortage prompts and the recharge gate, the shelves, the cards and the buy
// dialogs, and every road of a purchase with the balances and the warehouse after each (accepted
// by the shipped fixtures, refused by those of "refused").

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppConfig.h"
#include "LinkHarness.h"
#include "me/ApplicationFacade.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/constant/ConstPayType.h"
#include "me/constant/game/GameConfigReply.h"
#include "me/controller/command/constant/ConstCmdBuildShop.h"
#include "me/controller/command/constant/ConstCmdShop.h"
#include "me/controller/command/constant/PayCommandConst.h"
#include "me/controller/command/mall/CmdBuildShop.h"
#include "me/controller/command/mall/CmdShop.h"
#include "me/controller/command/pay/PayCommand.h"
#include "me/model/island/CatalogFixture.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/ShopProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/panel/dialogs/UIBuyBuildAlert.h"
#include "me/view/panel/dialogs/UIBuyItemAlert.h"
#include "me/view/panel/dialogs/UIBuyPetAlert.h"
#include "me/view/panel/dialogs/UIRecharPayItemAlert.h"
#include "me/view/panel/mall/ShopShelf.h"
#include "me/view/panel/mall/UIBuildItemCardMap.h"
#include "me/view/panel/mall/UIBuildMall.h"
#include "me/view/panel/mall/UIOtherItemCardMap.h"
#include "me/view/panel/mall/UIShenShouCardMap.h"
#include "me/view/panel/mall/UIShopMall.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/UiHarness.h"
#include "osvan/core/components/List.h"
#include "osvan/core/events/TweenComponentEvent.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "support/NotificationRecorder.h"

namespace linktest {
namespace {

using me::constant::ConstMainTypeShop;
using me::constant::ConstPayType;
using me::model::proxy::BuildProxy;
using me::model::proxy::PayProxy;
using me::model::proxy::UserProxy;
using me::view::panel::mall::ShopShelf;
using me::view::panel::mall::UIBuildMall;
using me::view::panel::mall::UIShopMall;
using me::view::panel::novice::UINovice;
using S = me::controller::command::constant::ConstCmdShop;
using B = me::controller::command::constant::ConstCmdBuildShop;
using P = me::controller::command::constant::PayCommandConst;

// Parses the account's tables on the first call and keeps them in a function-local static, so
// later calls return the same object. Only the "result" member of the fixture is unpacked. A test
// that wants other tables must clone this value first, as DialogsFillFromTheItem does, because a
// change to it would carry over to later tests in the process.
const Value& shopperTables() {
    static const Value tables = [] {
        std::ifstream in(DEVSERVER_FIXTURES_DIR "/6002@shopper.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return me::constant::game::GameConfigReply::unpack(platform::data::Json::parse(text.str())["result"]);
    }();
    return tables;
}

// Keeps the shelf's order, so comparing the result with a list of ids checks the sorting as well
// as the selection.
std::vector<std::string> ids(const ShopShelf::Items& items) {
    std::vector<std::string> out;
    for (const auto& i : items)
        out.push_back(i->id);
    return out;
}

// Looks the id up in BuildProxy, so the answer depends on the tables that were last given to
// loadSample.
std::shared_ptr<me::model::vo::map::Model_Gameitem> entry(const std::string& id) {
    return BuildProxy::getInstance().getGameitemById(id);
}

// Fixture for tests that work on process-wide singletons: the facade, the proxies, the windows and
// the tutorial step. SetUp gives each test the same player and an empty island, and TearDown puts
// back the shared state, so a new test that changes another global has to restore it as well.
class MallLinkTest : public LinkHarness {
  protected:
    // The tables are loaded before any test asks for a catalog entry, and the two mall commands
    // are registered on the shared facade, which is why TearDown takes them off again. PayCommand
    // is not registered here; a test that wants its prompts to act registers it itself.
    void SetUp() override {
        uitest::ui();
        LinkHarness::SetUp();
        islandtest::loadSample(shopperTables());
        auto& f = me::ApplicationFacade::getInstance();
        f.registerCommand<me::controller::command::mall::CmdShop>(S::ShopPanelCommand);
        f.registerCommand<me::controller::command::mall::CmdBuildShop>(B::BuildShopPanelCommand);
        // The fixture and UserProxy share this one map. Buildings that a test adds through island
        // count for the cards, and what a purchase puts into the warehouse can be read back
        // through stored().
        island = std::make_shared<me::model::vo::map::DragMap>();
        UserProxy::getInstance().map = island;
        // The card test meets this number again as the limit in "4/5" and "5/5".
        UserProxy::getInstance().farmLimitNum = 5;
        UserProxy::getInstance().habitLimitNum = 10;
        // The player of "shopper".
        user().level = 12;
        // The purchase tests calculate from these balances. The bundle "8204", for example, leaves
        // 100 - 40 = 60 yuanbao and 60000 + 20000 = 80000 gold. Changing an amount here means
        // recalculating those expectations.
        user().setGold(60000);
        user().setFood(3400);
        user().setCash(30);
        user().yuanbao = 100;
        user().honour = 800;
        // PayProxy outlives a single test, so the last pay type is cleared. Otherwise the honour
        // test could find a value left by an earlier purchase.
        PayProxy::getInstance().nowPayType = 0;
    }
    // The hide notifications go out while the commands that handle them are still registered;
    // after removeCommand they would reach nobody. Rewards still in flight are landed before the
    // map and the tables are replaced. The base TearDown runs last, after the shared state is back
    // at its defaults.
    void TearDown() override {
        send(S::ShopPanelCommand, S::ShopPanelCommand_hide);
        send(B::BuildShopPanelCommand, B::BuildShopPanelCommand_hide);
        me::module::map::effect::RewardCollect::landAll();
        auto& f = me::ApplicationFacade::getInstance();
        f.removeCommand(S::ShopPanelCommand);
        f.removeCommand(B::BuildShopPanelCommand);
        osvan::core::structure::UIAlertStruct::instance()->closeAll();
        osvan::core::structure::UIPanelStruct::instance()->closeAll();
        UserProxy::getInstance().map = std::make_shared<me::model::vo::map::DragMap>();
        islandtest::loadSample();
        UINovice::num = 0;
        AppConfig::GuestTestOnline = false;
        me::model::proxy::GameProxy::getInstance().initGlobalParas(Value::object());
        LinkHarness::TearDown();
    }

    // The name picks the command and the type picks the action inside it. Without a body an empty
    // array is sent, not a null; the prompts of PayCommand are sent with an explicit null Value.
    static void send(const char* name, const char* type, Value body = Value::array()) {
        me::ApplicationFacade::getInstance().sendNotification(name, std::move(body), type);
    }
    // The server's fixture of that code as the account "refused" has it.
    void refused(const char* code) {
        // Overwrites the test's own copy under root, never the shipped file. The refusal stays in
        // force until the fixture is replaced again, as shippedFixtures does in the honour test.
        // This overload of copy_file throws on an error, so a missing "@refused" file fails the
        // test instead of leaving the accepting reply in place.
        std::filesystem::copy_file(
            std::filesystem::path(DEVSERVER_FIXTURES_DIR) / (std::string(code) + "@refused.json"),
            root / "fixtures" / (std::string(code) + ".json"),
            std::filesystem::copy_options::overwrite_existing);
    }
    // A card click of the shop mall or the build mall, as the window's mediator sends it.
    void click(const char* id, bool buildMall = false) {
        // Only the id travels, and the command finds the entry from it. The window need not be
        // open, no buy dialog comes in between, and an id that is not on the shelf, such as
        // "8203", can be bought too.
        if (buildMall)
            send(B::BuildShopPanelCommand, B::BuildShopPanelCommand_card_click, Value::array({Value(id)}));
        else
            send(S::ShopPanelCommand, S::ShopPanelCommand_card_click, Value::array({Value(id)}));
    }
    void openShop(std::int32_t type, const char* filter = nullptr, bool tabs = true) {
        // Without tabs the mall opens through the "back" action, the one the shortage prompts use,
        // and its tab box is hidden. A null filter leaves the second element out of the body
        // altogether.
        send(S::ShopPanelCommand, tabs ? S::ShopPanelCommand_show : S::ShopPanelCommand_back,
             filter ? Value::array({Value(type), Value(filter)}) : Value::array({Value(type)}));
        uitest::frame();
    }
    // Adds up the counts of the matching entries, so an item spread over several entries is still
    // counted whole. Empty slots are skipped, and an id that is not stored gives 0.
    std::int32_t stored(const std::string& id) {
        std::int32_t n = 0;
        for (const auto& e : island->storeZumbraEggs())
            if (e && e->id == id) n += e->count;
        return n;
    }

    std::shared_ptr<me::model::vo::map::DragMap> island;
};

// Sets its own small balances in place of those of SetUp, so that each row sits on or just beside
// a limit. The prompts are recorded as notifications; no command is registered here to act on
// them.
TEST_F(MallLinkTest, AffordabilityComparesInOrderAndPromptsOnlyTheFirstShortfall) {
    testsupport::NotificationRecorder pay{{P::PayCommand}};
    user().setGold(100);
    user().setCash(5);
    user().yuanbao = 100;
    user().honour = 0;
    user().setFood(10);
    // The amounts stand in the order of checkUser's arguments. A cost equal to the balance passes,
    // and 100.9 gold against 100 passes because the cost is cut to 100. With 101 gold against 100
    // and 6 diamonds against 5 both are short, yet only the gold prompt is sent. With alert off
    // the answer is still false, but nothing is sent.
    struct Case {
        const char* name;
        double gold, cash, honour, food, yuanbao;
        bool alert, ok;
        const char* prompt;
    } cases[] = {
        {"equal passes", 100, 5, 0, 10, 100, true, true, nullptr},
        {"a fraction is cut", 100.9, 0, 0, 10.9, 0, true, true, nullptr},
        {"zero and below pass", 0, -3, -1, 0, -100, true, true, nullptr},
        {"yuanbao 120 of 100", 0, 0, 0, 0, 120, true, false, P::PayCommand_yuanbao_not_enough},
        {"gold and diamonds short: gold's only", 101, 6, 0, 0, 0, true, false, P::PayCommand_gold_not_enough},
        {"honour", 0, 0, 1, 0, 0, true, false, P::PayCommand_honor_not_enough},
        {"food", 0, 0, 0, 11, 0, true, false, P::PayCommand_food_not_enough},
        {"no alert, no prompt", 500, 0, 0, 0, 0, false, false, nullptr},
    };
    for (const auto& c : cases) {
        // Cleared for each row, so that the count of one below belongs to this row alone.
        pay.seen.clear();
        EXPECT_EQ(PayProxy::getInstance().checkUser(c.gold, c.cash, c.honour, c.food, c.yuanbao, c.alert),
                  c.ok)
            << c.name;
        if (c.prompt) {
            ASSERT_EQ(pay.seen.size(), 1u) << c.name;
            EXPECT_EQ(pay.seen[0].type, c.prompt) << c.name;
        } else {
            EXPECT_TRUE(pay.seen.empty()) << c.name;
        }
    }
}

// Registers the real PayCommand, so a prompt sent here opens its question, and pressing OK sends
// the next notification, which the recorder catches.
TEST_F(MallLinkTest, ShortagePromptsLeadToTheTreasureShelfOrTheGateAndTheGateRefusesByBuildAndChannel) {
    auto& f = me::ApplicationFacade::getInstance();
    f.registerCommand<me::controller::command::pay::PayCommand>(P::PayCommand);
    // Both possible destinations are watched together, so a count of one also shows that the other
    // did not open.
    testsupport::NotificationRecorder opened{{S::ShopPanelCommand, P::PayMoneyCommand}};
    using me::controller::command::pay::PayCommand;
    const struct {
        const char* type;
        const char* question;
        const char* letter;
    } prompts[] = {{P::PayCommand_gold_not_enough, PayCommand::kGoldQuery, "g"},
                   {P::PayCommand_cash_not_enough, PayCommand::kCashQuery, "c"},
                   {P::PayCommand_food_not_enough, PayCommand::kFoodQuery, "f"}};
    for (const auto& p : prompts) {
        opened.seen.clear();
        send(P::PayCommand, p.type, Value());
        ASSERT_TRUE(query().isShown()) << p.type;
        EXPECT_EQ(query().text(), p.question);
        query().press(ua::UIQuerryMsgPopup::okBtn);
        ASSERT_EQ(opened.seen.size(), 1u) << p.type;
        EXPECT_EQ(opened.seen[0].type, S::ShopPanelCommand_back);
        // The letter is the shelf filter for the currency that is missing. A player short of gold
        // lands on the treasure shelf filtered by "g", the list that the shelf test checks.
        EXPECT_EQ(opened.seen[0].body, Value::array({Value(ConstMainTypeShop::Treasure), Value(p.letter)}));
    }
    // Honour: only the warning.
    opened.seen.clear();
    send(P::PayCommand, P::PayCommand_honor_not_enough, Value());
    EXPECT_TRUE(warning().isShown());
    EXPECT_EQ(warning().text(), PayCommand::kHonourWarning);
    EXPECT_TRUE(opened.seen.empty());
    closePopups();

    // The gate: the guest build, a closed channel (the openid's channel lower-cased), then the
    // recharge panel.
    user().openid = Value("p81-Fenwick");
    me::model::proxy::GameProxy::getInstance().initGlobalParas(
        Value::object({{"Charge_CloseChannels", "tallu,fenwick"}}));
    // The closed channel is already set at this point, yet the guest message is the one that
    // appears, so the guest build is tested before the channel.
    AppConfig::GuestTestOnline = true;
    send(P::PayCommand, P::PayCommand_callPay, Value());
    EXPECT_EQ(toast().text(), PayCommand::kGuestClosed);
    closePopups();
    AppConfig::GuestTestOnline = false;
    // The yuanbao prompt's OK goes through the gate.
    send(P::PayCommand, P::PayCommand_yuanbao_not_enough, Value());
    EXPECT_EQ(query().text(), PayCommand::kYuanbaoQuery);
    query().press(ua::UIQuerryMsgPopup::okBtn);
    EXPECT_EQ(toast().text(), PayCommand::kChannelClosed);
    // The list has not been cleared since the honour warning, so this covers both refused
    // attempts, and the single entry found further down can only come from the last call.
    EXPECT_TRUE(opened.seen.empty());
    closePopups();
    user().openid = Value("p81-brev");
    send(P::PayCommand, P::PayCommand_callPay, Value());
    ASSERT_EQ(opened.seen.size(), 1u);
    EXPECT_EQ(opened.seen[0].type, P::PayMoneyCommand_show);
    // TearDown removes only the two mall commands, so this one is taken off here; left registered,
    // it would answer the prompts that later tests merely record.
    f.removeCommand(P::PayCommand);
}

// Calls the shelf's selection directly, without a window. The tutorial tests rely on the positions
// fixed here: "1200", "5005" and "5008" at indexes 0, 1 and 3 of the building shelf.
TEST_F(MallLinkTest, ShelvesByTypeAndFilterInAStableOrder) {
    const struct {
        std::int32_t type;
        const char* filter;
        std::vector<std::string> ids;
    } cases[] = {
        {ConstMainTypeShop::Treasure, "g", {"8013", "8014", "8019", "8020", "8201", "8204"}},
        {ConstMainTypeShop::Treasure, "c", {"8017", "8018", "8023", "8024"}},
        {ConstMainTypeShop::Treasure, "f", {"8015", "8016", "8021", "8022"}},
        {ConstMainTypeShop::Treasure, "w", {}},
        {ConstMainTypeShop::Pay, "none", {}},
        // Buildings in catalog order: the tutorial's cells 0, 1 and 3.
        {ConstMainTypeShop::Build, "none", {"1200", "5005", "5006", "5008", "5009", "5014", "5024"}},
        // Pets: the level they need, then fewer elements, then id.
        {ConstMainTypeShop::PetEgg, "w", {"3002", "8202", "3006", "3008", "3013"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids(ShopShelf::select(c.type, c.filter)), c.ids) << c.type << " " << c.filter;
    // Only the first four pets are fixed, and the size is asserted first because begin() + 4 needs
    // that many. "3001" at index 1 is the card that the tutorial taps at its pet step.
    const auto pets = ids(ShopShelf::select(ConstMainTypeShop::PetEgg, "none"));
    ASSERT_GE(pets.size(), 4u);
    EXPECT_EQ((std::vector<std::string>(pets.begin(), pets.begin() + 4)),
              (std::vector<std::string>{"3000", "3001", "3002", "8202"}));
    // A star-sign, ray or ice habitat takes every pet.
    for (const char* all : {"c", "r", "i"})
        EXPECT_EQ(ids(ShopShelf::select(ConstMainTypeShop::PetEgg, all)), pets) << all;
    // The whole treasure shelf keeps the bundle of type "2" off: only single entries stand on it.
    const auto treasure = ids(ShopShelf::select(ConstMainTypeShop::Treasure, "none"));
    // The filtered shelves add up to the whole one: 6 for "g", 4 for "c" and 4 for "f" make 14.
    EXPECT_EQ(treasure.size(), 14u);
    EXPECT_EQ(std::count(treasure.begin(), treasure.end(), "8203"), 0);
}

TEST_F(MallLinkTest, CardsShowTheirLocksLimitsAndPlaceholdersAndResetAtEachFill) {
    using me::view::panel::mall::UIBuildItemCardMap;
    using me::view::panel::mall::UIOtherItemCardMap;
    using me::view::panel::mall::UIShenShouCardMap;
    // One card object takes all the fills that follow, so a lock or a text left over from the
    // previous item would show up as a failure.
    auto build = osvan::core::components::Component::create<UIBuildItemCardMap>();
    // Empties the island before adding, so n is the exact number of farms and not an addition to
    // the previous row's. Each copy gets an index of its own, from 20001 upwards.
    auto farm = [&](int n) {
        island->itemsArr().clear();
        for (int i = 0; i < n; ++i) {
            auto b = BuildProxy::getInstance().getItemBuildById("1007");
            b->index = std::to_string(20001 + i);
            island->addBuild(b);
        }
    };
    // The full row comes before the one with room, and the level lock before its release, so each
    // lock has to be undone by the next fill. With a limit of 5, five farms lock "5014" and four
    // leave one place. "5006" stays locked at level 12 and opens at exactly 20.
    const struct {
        const char* id;
        int farms, level;
        const char* limits;
        bool enabled;
        const char* lock;
    } buildCases[] = {
        {"5014", 5, 12, "5/5", false, UIBuildItemCardMap::kFull},
        {"5014", 4, 12, "4/5", true, ""},
        {"5006", 0, 12, "0/1", false, "需要等级20"},
        {"5006", 0, 20, "0/1", true, ""},
        {"1200", 0, 12, "0/1", true, ""},
    };
    for (const auto& c : buildCases) {
        farm(c.farms);
        user().level = c.level;
        // The island and the level are set first, because the card works out its lock while it is
        // being filled.
        build->fillPanel(entry(c.id));
        EXPECT_EQ(build->lblElementLimits->text(), c.limits) << c.id << " " << c.farms;
        EXPECT_EQ(build->enabledCard(), c.enabled) << c.id;
        EXPECT_EQ(build->Vs->visible(), !c.enabled) << c.id;
        EXPECT_EQ(build->buyBtn->visible(), c.enabled) << c.id;
        if (!c.enabled) {
            EXPECT_EQ(build->levelText->text(), c.lock) << c.id;
            // The lock text must also fit its label; a longer wording would pass the text
            // comparison and still be cut off on screen.
            EXPECT_LE(build->levelText->textField()->textWidth(), build->levelText->width()) << c.lock;
        }
    }
    // A null item is the placeholder card that the list adds behind the last entry of the shelf.
    // It cannot be bought, so the info box gives way to the unknown box.
    build->fillPanel(nullptr);
    EXPECT_EQ(build->itemName->text(), "更多建筑");
    EXPECT_FALSE(build->enabledCard());
    EXPECT_TRUE(build->unknowBox->visible());
    EXPECT_FALSE(build->infoBox->visible());

    // Decorations count without a limit and lock only by level.
    auto other = osvan::core::components::Component::create<UIOtherItemCardMap>();
    // One level below the requirement and then exactly on it: 11 locks "5021" and 12 opens it.
    user().level = 11;
    other->fillPanel(entry("5021"));
    EXPECT_FALSE(other->enabledCard());
    EXPECT_EQ(other->levelText->text(), "需要等级12");
    user().level = 12;
    other->fillPanel(entry("5021"));
    EXPECT_TRUE(other->enabledCard());
    EXPECT_FALSE(other->Vs->visible());
    other->fillPanel(entry("8013"));
    EXPECT_EQ(other->moneyTXT->text(), "50");
    EXPECT_EQ(other->payMc->frame(), 4) << "yuanbao";
    other->fillPanel(entry("5024"));
    EXPECT_EQ(other->payMc->frame(), 0) << "diamonds";
    other->fillPanel(nullptr);
    EXPECT_EQ(other->itemName->text(), "更多物品");

    auto pet = osvan::core::components::Component::create<UIShenShouCardMap>();
    user().level = 5;
    pet->fillPanel(entry("3017"));  // lvl 6
    EXPECT_FALSE(pet->enabledCard());
    EXPECT_EQ(pet->levelText->text(), "需要等级6");
    user().level = 6;
    pet->fillPanel(entry("3017"));
    EXPECT_TRUE(pet->enabledCard());
    EXPECT_TRUE(pet->element1->visible());
    EXPECT_FALSE(pet->element2->visible());
    // The second element icon is switched on here after "3017" had it off. The null fill that
    // follows then has to clear the icons of a pet that showed both.
    pet->fillPanel(entry("3005"));  // two elements
    EXPECT_TRUE(pet->element2->visible());
    pet->fillPanel(nullptr);
    EXPECT_EQ(pet->itemName->text(), "更多神兽");
    EXPECT_FALSE(pet->element1->visible());
}

TEST_F(MallLinkTest, DialogsFillFromTheItem) {
    using me::view::panel::dialogs::UIBuyBuildAlert;
    using me::view::panel::dialogs::UIRecharPayItemAlert;
    // Works on a clone, because shopperTables() hands the same object to the other tests. Building
    // "1010" gets a gold limit and a capacity, with the properties kept as JSON text inside a
    // string. TearDown loads the default sample again.
    auto tables = shopperTables().clone();
    Value habitat = tables["builditems"]["1010"].clone();
    habitat["properties"] = R"({"max_gold":"15000","capacity":"3"})";
    tables["builditems"]["1010"] = habitat;
    islandtest::loadSample(tables);
    auto& build = *UIBuyBuildAlert::getInstance();
    // An item made by hand whose content names building "1010", so the dialog has to follow the
    // content into the building table to find the gold limit.
    auto fresh = std::make_shared<me::model::vo::map::Model_Gameitem>();
    fresh->id = "9901";
    fresh->name = "土系领域";
    fresh->type = "1";
    fresh->content = R"({"1010":1})";
    fresh->prize = R"({"g":15000})";
    build.fillPanel(fresh);
    // The capacity is shortened in units of ten thousand, 15000 / 10000 = 1.5, while the price of
    // the same size below stays written out in full.
    EXPECT_EQ(build.txGoldCapacity->text(), "1.5万");
    EXPECT_TRUE(build.capacityBox->visible());
    const double habitatDesY = build.itemDesTf->y();
    EXPECT_EQ(build.expBox->y(), 300);
    EXPECT_EQ(build.priceTf->text(), "15000");
    // The same dialog object is filled with something that is no habitat. The capacity box has to
    // go and the boxes have to move back up: the description by 240 - 190 = 50, the experience box
    // from 300 to 280.
    build.fillPanel(entry("5014"));
    EXPECT_FALSE(build.capacityBox->visible());
    EXPECT_EQ(habitatDesY - build.itemDesTf->y(), 240 - 190) << "the description moves down for a habitat";
    EXPECT_EQ(build.expBox->y(), 280);

    const struct {
        const char* discount;
        const char* disNum;
        std::int32_t cost, price;
    } packs[] = {{"1", "8", 99, 80}, {"0", "8", 99, 99}, {"1", "7", 10, 7}};
    // The discount counts in tenths and the result is rounded up: 99 * 8 / 10 = 79.2 becomes 80,
    // and 10 * 7 / 10 is exactly 7. With the discount flag at "0" the rate is ignored and the
    // price stays 99.
    for (const auto& p : packs) {
        me::model::vo::map::Model_Gameitem pack;
        pack.type = "2";
        pack.cost = std::to_string(p.cost);
        pack.discount = p.discount;
        pack.disNum = p.disNum;
        EXPECT_EQ(UIRecharPayItemAlert::priceOf(pack), p.price) << p.cost << " " << p.disNum;
    }
    auto single = std::make_shared<me::model::vo::map::Model_Gameitem>();
    single->id = "7777";
    single->name = "礼包";
    single->type = "2";
    single->content = R"({"1":100})";
    single->prize = R"({"c":50})";
    single->limitedNum = 1;
    single->itemdescribe = "一袋金币";
    // One piece is allowed and one is already bought under this id, which gives the remaining
    // number 1 - 1 = 0 shown below.
    user().limitPayDic = Value::object({{"7777", 1}});
    auto& packDialog = *UIRecharPayItemAlert::getInstance();
    packDialog.show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    packDialog.fillPanel(single, UIRecharPayItemAlert::LimitShop);
    int reports = 0;
    packDialog.setCallback([&](const std::string&, const auto&) { ++reports; });
    EXPECT_EQ(packDialog.itemDesTf->text(), "商品简介：");
    EXPECT_EQ(packDialog.buyNumText->text(), "剩余数量：0");
    // Diamonds are frame 5 in this dialog but frame 0 on the cards, so a frame number cannot be
    // carried over from one to the other.
    EXPECT_EQ(packDialog.payMc->frame(), 5);
    packDialog.press("buyBtn");  // 50 diamonds of 30
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(packDialog.isShown());
}

// Every purchase is followed from the call sent to the balances and the message. The balances run
// on from step to step, so the order of the three purchases matters.
TEST_F(MallLinkTest, CurrencyPurchasesStoreAndChargeOnlyWhenTheServerAccepts) {
    shippedFixtures({"8807"});
    openShop(ConstMainTypeShop::Treasure);
    auto& mall = *UIShopMall::getInstance();
    // The gold-and-food bundle, paid in yuanbao.
    std::size_t n = server->calls().size();
    click("8204");
    // Waits for one call more than were counted before the click; without the wait the balances
    // would be read before the reply had been applied.
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 8807);
    EXPECT_EQ(platform::data::Json::stringify(server->calls().back()["paras"]), R"([4,"8204"])");
    // The bundle costs 40 yuanbao (100 - 40 = 60) and brings 20000 gold (60000 to 80000) and 5000
    // food (3400 to 8400).
    EXPECT_EQ(user().yuanbao, 60);
    EXPECT_EQ(user().gold(), 80000);
    EXPECT_EQ(user().food(), 8400);
    EXPECT_FALSE(mall.busy());
    // The balances are already right before the rewards land; only the message is read after the
    // flight has been finished.
    me::module::map::effect::RewardCollect::landAll();
    EXPECT_EQ(toast().text(), "恭喜您购买成功！");
    closePopups();
    // The pet-and-building bundle, paid in gold, goes to the warehouse.
    n = server->calls().size();
    click("8203");
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(platform::data::Json::stringify(server->calls().back()["paras"]), R"([1,"8203"])");
    // The bundle costs 5000 of the 80000 gold left by the first purchase. Its pet goes into the
    // warehouse and not onto the island.
    EXPECT_EQ(user().gold(), 75000);
    EXPECT_EQ(stored("3001"), 1);
    me::module::map::effect::RewardCollect::landAll();
    EXPECT_EQ(toast().text(), "您购买的神兽和建筑已放入仓库");
    closePopups();

    // Refused: nothing changes, and the mall takes taps again.
    refused("8807");
    // The 60 yuanbao left would pay the price of 40 once more, so it is the server's refusal and
    // not a shortage that stops this purchase.
    n = server->calls().size();
    click("8204");
    ASSERT_TRUE(settle(n + 1));
    closePopups();
    EXPECT_EQ(user().yuanbao, 60);
    EXPECT_EQ(user().gold(), 75000);
    EXPECT_FALSE(mall.busy());
}

// The refusal runs first, while the balances are still those of SetUp. The accepted exchange then
// takes 500 honour (800 to 300) and adds 50000 gold (60000 to 110000).
TEST_F(MallLinkTest, HonourIsTakenWhenTheExchangeSucceedsAndARefusalChangesNothing) {
    refused("6505");
    std::size_t n = server->calls().size();
    click("8201");
    ASSERT_TRUE(settle(n + 1));
    closePopups();
    EXPECT_EQ(server->calls().back()["cmd"].toInt(), 6505);
    EXPECT_EQ(platform::data::Json::stringify(server->calls().back()["paras"]), R"(["8201"])");
    EXPECT_EQ(user().honour, 800);
    EXPECT_EQ(user().gold(), 60000);
    shippedFixtures({"6505"});
    n = server->calls().size();
    click("8201");
    ASSERT_TRUE(settle(n + 1));
    EXPECT_EQ(user().honour, 300);
    EXPECT_EQ(user().gold(), 110000);
    EXPECT_EQ(PayProxy::getInstance().nowPayType, static_cast<std::int32_t>(ConstPayType::Hornor));
}

// The recorder watches the scene and the prompts together, so exactly one notification per click
// means that an item was either handed over or stopped for want of money, never both.
TEST_F(MallLinkTest, PetsAndBuildingsGoToTheSceneWithTheirCurrencyAndShortOrLowPlayersAreStopped) {
    testsupport::NotificationRecorder scene{{"SceneCommand", P::PayCommand}};
    const std::size_t before = server->calls().size();
    // The second number of the values is the currency: 1 for gold, and 4 for yuanbao with "8202".
    // The pet "3000" gives the same handover from either mall. The last two rows cost more than
    // the player's 30 diamonds and 60000 gold, so a prompt takes the place of the handover.
    const struct {
        const char* id;
        bool buildMall;
        int level;
        const char* type;
        const char* values;
    } cases[] = {
        {"3000", false, 12, "SceneCommand_buy_dragon_out", "[1,1,100]"},
        {"8202", false, 12, "SceneCommand_buy_dragon_out", "[1,4,30]"},
        {"3000", true, 12, "SceneCommand_buy_dragon_out", "[1,1,100]"},
        {"5014", true, 12, "SceneCommand_shop_click", "[1,1]"},
        {"5024", true, 12, P::PayCommand_cash_not_enough, ""},
        {"3004", false, 12, P::PayCommand_gold_not_enough, ""},
    };
    for (const auto& c : cases) {
        scene.seen.clear();
        user().level = c.level;
        click(c.id, c.buildMall);
        ASSERT_EQ(scene.seen.size(), 1u) << c.id;
        EXPECT_EQ(scene.seen[0].type, c.type) << c.id;
        if (const auto body = scene.seen[0].typed.as<me::view::scene::SceneBody>()) {
            EXPECT_EQ(platform::data::Json::stringify(body->values), c.values) << c.id;
        }
    }
    // A level below the pet's or the building's: the warning, nothing handed over.
    const struct {
        const char* id;
        bool buildMall;
        const char* warning;
    } low[] = {{"3017", false, "需要6级才能购买这条兽"},
               {"3017", true, "需要6级才能购买这只兽"},
               {"5009", true, "需要5级才能购买"}};
    user().level = 4;
    // With this much gold a shortage is ruled out, so only level 4, below the required 5 and 6,
    // can stop the click. The two malls word the warning for the same pet differently.
    user().setGold(1e7);
    for (const auto& c : low) {
        scene.seen.clear();
        click(c.id, c.buildMall);
        EXPECT_TRUE(scene.seen.empty()) << c.id;
        EXPECT_EQ(warning().text(), c.warning);
        closePopups();
    }
    EXPECT_EQ(server->calls().size(), before) << "the scene makes these purchases, not the mall";
    EXPECT_EQ(user().gold(), 1e7);
}

TEST_F(MallLinkTest, OneCardClickAtATimeAndTheTutorialStepsOfTheMalls) {
    // The server holds back its reply until release(), which keeps the purchase under way long
    // enough to test the lock.
    server->pushFault(holdFault());
    shippedFixtures({"8807"});
    openShop(ConstMainTypeShop::Treasure, "g", false);
    auto& mall = *UIShopMall::getInstance();
    ASSERT_TRUE(mall.isShown());
    EXPECT_FALSE(mall.tabBox->visible());
    EXPECT_FALSE(mall.goldBox->visible());
    EXPECT_TRUE(mall.yuanbaoBox->visible());
    const auto& shelf = mall.nowItemArr();
    // The index is looked up by id, so the test does not depend on where the bundle stands on the
    // shelf. The iterator is checked before it is subtracted or used.
    const auto at = std::find_if(shelf.begin(), shelf.end(), [](const auto& i) { return i->id == "8204"; });
    ASSERT_NE(at, shelf.end());
    const int index = static_cast<int>(at - shelf.begin());
    mall.listBuild->scrollTo(index);
    uitest::frame();
    const std::size_t before = server->calls().size();
    mall.onCard(index);
    auto& dialog = *me::view::panel::dialogs::UIBuyItemAlert::getInstance();
    ASSERT_TRUE(dialog.isShown());
    dialog.press("buyBtn");
    // The second press stands for a double tap. The first has already closed the dialog and locked
    // the mall, so it must not send a second call.
    dialog.press("buyBtn");
    EXPECT_TRUE(mall.busy());
    EXPECT_FALSE(dialog.isShown());
    mall.onCard(index);
    EXPECT_FALSE(dialog.isShown()) << "locked while the purchase is under way";
    // The call has to arrive before the reply is released, so that the lock above was tested with
    // a purchase really pending. The count is checked again once nothing is in flight, which would
    // reveal a second purchase queued behind the first.
    ASSERT_TRUE(pumpUntil([&] { return server->calls().size() == before + 1; }));
    server->release();
    ASSERT_TRUE(pumpUntil([&] { return queue().connection().callsInFlight() == 0; }));
    EXPECT_EQ(server->calls().size(), before + 1);
    EXPECT_FALSE(mall.busy());
    EXPECT_EQ(user().yuanbao, 60) << "bought once";
    send(S::ShopPanelCommand, S::ShopPanelCommand_hide);

    // The pet shelf at the tutorial's purchase steps.
    testsupport::NotificationRecorder scene{{"SceneCommand"}};
    // The tap on the card moves the tutorial from buyPet3 to buyPet4, and the buy button moves it
    // one step further. The pet itself is handed to the scene as a single notification.
    UINovice::num = UINovice::buyPet3;
    openShop(ConstMainTypeShop::PetEgg);
    ASSERT_EQ(mall.nowItemArr()[1]->id, "3001");
    mall.onCard(1);
    EXPECT_EQ(UINovice::num, UINovice::buyPet4);
    auto& petDialog = *me::view::panel::dialogs::UIBuyPetAlert::getInstance();
    ASSERT_TRUE(petDialog.isShown());
    petDialog.press("buyBtn");
    EXPECT_EQ(UINovice::num, UINovice::buyPet4 + 1);
    EXPECT_FALSE(petDialog.isShown());
    ASSERT_EQ(scene.seen.size(), 1u);
    send(S::ShopPanelCommand, S::ShopPanelCommand_hide);

    // The build mall's cells the tutorial points at (steps 5, 19 and 47: cells 3, 1 and 0).
    UINovice::num = UINovice::buyFarm2;
    send(B::BuildShopPanelCommand, B::BuildShopPanelCommand_show,
         Value::array({Value(ConstMainTypeShop::Build)}));
    uitest::frame();
    auto& build = *UIBuildMall::getInstance();
    ASSERT_TRUE(build.isShown());
    for (const auto& [step, cell, id] :
         {std::tuple{UINovice::buyFarm2, 3, "5008"}, std::tuple{UINovice::buyFood2, 1, "5005"},
          std::tuple{UINovice::buyBreed2, 0, "1200"}}) {
        UINovice::num = step;
        // Reads the card that the list has actually drawn in that cell, not the shelf array, since
        // the tutorial points at the cell. An empty cell or another kind of component gives null
        // and stops the test.
        const auto card =
            std::dynamic_pointer_cast<me::view::panel::mall::ShopCardState>(build.listBuild->getCell(cell));
        ASSERT_TRUE(card) << step;
        ASSERT_TRUE(card->item()) << step;
        EXPECT_EQ(card->item()->id, id) << step;
    }
    EXPECT_EQ(build.listBuild->length(), static_cast<int>(build.nowItemArr().size()) + 1)
        << "the placeholder";
}

// Steps 4, 18 and 46 wait for the build mall's appearance; by then the card their next step points
// at must be drawn. Neither the opening nor a tap on that card advances the tutorial: the building
// dialog and the placement do.
TEST_F(MallLinkTest, AtTheTutorialsBuildingStepsTheBuildMallAppearsWithTheCardOfTheNextStepDrawn) {
    auto& build = *UIBuildMall::getInstance();
    for (const auto& [step, next, cell, id] :
         {std::tuple{UINovice::buyFarm1, UINovice::buyFarm2, 3, "5008"},
          std::tuple{UINovice::buyFood1, UINovice::buyFood2, 1, "5005"},
          std::tuple{UINovice::buyBreed1, UINovice::buyBreed2, 0, "1200"}}) {
        UINovice::num = step;
        int appeared = 0;
        std::string drawn = "none";
        // Added before the mall is shown, so the event cannot be missed. The card is read inside
        // the listener, because a card drawn some frames later would look right if it were checked
        // after the loop. If no card is there, drawn stays "none". The cell is copied by an init
        // capture, as C++17 lambdas cannot capture a structured binding directly.
        const auto listener = build.addEventListener(
            osvan::core::events::TweenComponentEvent::AppearComplete,
            [&, cell = cell](platform::events::Event&) {
                ++appeared;
                const auto card = std::dynamic_pointer_cast<me::view::panel::mall::ShopCardState>(
                    build.listBuild->getCell(cell));
                if (card && card->item()) drawn = card->item()->id;
            });
        send(B::BuildShopPanelCommand, B::BuildShopPanelCommand_show,
             Value::array({Value(ConstMainTypeShop::Build)}));
        // The frame limit turns an event that never comes into a failed expectation instead of an
        // endless loop.
        for (int i = 0; i < 120 && appeared == 0; ++i)
            uitest::frame();
        // The mall outlives the loop pass while the listener refers to local variables of it, so
        // it has to be removed before they go out of scope.
        build.removeEventListener(osvan::core::events::TweenComponentEvent::AppearComplete, listener);
        EXPECT_EQ(appeared, 1) << step;
        EXPECT_EQ(drawn, id) << step;
        EXPECT_EQ(UINovice::num, step) << "the opening leaves the step";
        // Set by hand, because the opening leaves the step where it was.
        UINovice::num = next;
        build.onCard(cell);
        auto& dialog = *me::view::panel::dialogs::UIBuyBuildAlert::getInstance();
        EXPECT_TRUE(dialog.isShown()) << step;
        EXPECT_EQ(UINovice::num, next) << "a card tap leaves the step";
        // The mall has to be hidden before the next pass, so that showing it runs the appearance
        // again and sends the event anew.
        send(B::BuildShopPanelCommand, B::BuildShopPanelCommand_hide);
        EXPECT_FALSE(dialog.isShown()) << "hiding the mall closes its dialog";
        uitest::frame();
    }
}

TEST_F(MallLinkTest, PaymentAndShopCallsSendTheirArgumentsAndRefusalsReachTheFailureCallback) {
    auto& pay = PayProxy::getInstance();
    auto& shop = me::model::proxy::ShopProxy::getInstance();
    // Each row gives a label, the call, the command code and the exact parameters as JSON text.
    // Calls without arguments still send an empty array.
    const CallCase cases[] = {
        {"mBuyItem", [&](auto done) { pay.mBuyItem(4, "8204", done); }, 8807, R"([4,"8204"])"},
        {"mGetBalance", [&](auto done) { pay.mGetBalance(done); }, 8808, "[]"},
        {"mGetFirstPayGift", [&](auto done) { pay.mGetFirstPayGift(done); }, 8802, "[]"},
        {"okRequest", [&](auto done) { pay.okRequest("m7", done); }, 6603, R"(["m7"])"},
        {"exchangeitem", [&](auto done) { shop.exchangeitem("8201", done); }, 6505, R"(["8201"])"},
        {"UpdataLimitShop", [&](auto done) { shop.UpdataLimitShop(done); }, 6507, "[]"},
        {"BuyLimitShopItem", [&](auto done) { shop.BuyLimitShopItem("9001", done); }, 6508, R"(["9001"])"},
        {"BuyGiftShopItem", [&](auto done) { shop.BuyGiftShopItem("9002", done); }, 6509, R"(["9002"])"},
    };
    expectEachCall(cases);
    // The account "refused": each purchase call reaches its failure callback, never its result.
    const struct {
        const char* code;
        std::function<void(std::function<void(const Value&)>, std::function<void(const Value&)>)> send;
    } refusals[] = {
        {"8807", [&](auto ok, auto no) { pay.mBuyItem(4, "8204", ok, no); }},
        {"6505", [&](auto ok, auto no) { shop.exchangeitem("8201", ok, no); }},
        {"6507", [&](auto ok, auto no) { shop.UpdataLimitShop(ok, no); }},
        {"6508", [&](auto ok, auto no) { shop.BuyLimitShopItem("9001", ok, no); }},
        {"6509", [&](auto ok, auto no) { shop.BuyGiftShopItem("9002", ok, no); }},
    };
    for (const auto& r : refusals) {
        // The code names the fixture to replace and must be the one that the row's call sends;
        // otherwise the call would meet the accepting reply.
        refused(r.code);
        int results = 0, failures = 0;
        const std::size_t n = server->calls().size();
        r.send([&](const Value&) { ++results; }, [&](const Value&) { ++failures; });
        ASSERT_TRUE(settle(n + 1)) << r.code;
        closePopups();
        EXPECT_EQ(results, 0) << r.code;
        // Exactly one failure is expected, so a callback that is lost and one that is run twice
        // are both caught.
        EXPECT_EQ(failures, 1) << r.code;
    }
}

// A plain TEST, as it only reads a file and needs neither the server nor the player.
TEST(MallCodesTest, PayTypesAreTheOnesTheServerTableLists) {
    std::ifstream in(DEVSERVER_FIXTURES_DIR "/codes.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const Value table = platform::data::Json::parse(text.str())["payType"];
    const struct {
        const char* name;
        ConstPayType value;
    } cases[] = {{"Invalid", ConstPayType::Invalid}, {"Gold", ConstPayType::Gold},
                 {"Gem", ConstPayType::Gem},         {"Hornor", ConstPayType::Hornor},
                 {"Kixc", ConstPayType::Kixc},       {"RMB", ConstPayType::RMB}};
    // Pay types travel as bare integers, as in [4,"8204"], so the compiler would not notice if a
    // value drifted from the server's. The names are looked up as keys of the table and must be
    // spelled as they are there.
    for (const auto& c : cases)
        EXPECT_EQ(table[c.name].toInt(), static_cast<std::int32_t>(c.value)) << c.name;
}

}  // namespace
}  // namespace linktest
