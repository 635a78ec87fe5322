// The rules of the cultivation screens on small tables of their own: the rules texts, the tab
// gates and the sky, the map's decorations by lit count, node states, bonus sums and the next
// bonus, the qi needs and tiers, cell placeholders, the automatic run's choices, the
// breakthrough and soaring conditions, the glows and rate texts.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/StoneProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/danyao/UIDanyaoguize.h"
#include "me/view/panel/xiulian/UIPanelPetCultivate.h"
#include "me/view/panel/xiulian/UIPanelPetInjection.h"
#include "me/view/panel/xiulian/UIPanelPetScene.h"
#include "me/view/panel/xiulian/UIPanelPetSoaring.h"
#include "platform/data/Json.h"

namespace {

using me::model::proxy::ZumbraProxy;
using me::model::vo::PetVo;
using me::view::panel::danyao::UIDanyaoguize;
using me::view::panel::xiulian::UIPanelPetCultivate;
using me::view::panel::xiulian::UIPanelPetInjection;
using me::view::panel::xiulian::UIPanelPetScene;
using me::view::panel::xiulian::UIPanelPetSoaring;
using platform::data::Json;
using platform::data::Value;

// The tests call static rule functions of the cultivation panels on pets built by petAt and
// compare the returned values, without opening a panel. The fixture first fills the node, soaring
// and elixir tables of the proxies, which are singletons, so SetUp loads them anew before each
// test and a test may overwrite them. A pet's phase and node number drive most of the rules: a
// phase spans nine nodes, phase p starts at node 9(p - 1) + 1, and node is the one being filled,
// not the last one finished. petAt gives the pet an empty qi store, so a test that needs qi sets
// it afterwards.
PetVo petAt(std::int32_t phases, std::int32_t node, const std::string& elements = "e",
            std::int32_t level = 20) {
    PetVo p;
    p.index = "1";
    p.attributes = elements;
    p.phases = phases;
    p.node = node;
    p.setPetLvl(level);
    p.vigourValue = Value::object();
    return p;
}

class CultivateRulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Node n grants attack, defence or hp in turn (n % 3), n / 10 + 1 percent; node 5 grants
        // attack and defence (only attack counts). Soar rows grant attack and hp. An elixir adds ten
        // times its grade.
        Value nodes = Value::object();
        // Ninety rows are ten phases of nine nodes. Node 91, used below for a finished pet, has no
        // row.
        for (int n = 1; n <= 90; ++n) {
            const char* stat = n % 3 == 1 ? "attack" : n % 3 == 2 ? "defense" : "hp";
            // Integer division sets the percent: nodes 1 to 9 grant 1, and nodes 10 to 19 grant 2.
            Value property = Value::object({{stat, n / 10 + 1}});
            if (n == 5) property = Value::object({{"attack", 2}, {"defense", 7}});
            nodes.set(std::to_string(n), Value::object({{"id", std::to_string(n)},
                                                        {"spiritValue", "100"},
                                                        {"spiritVal", R"({"1":60,"2":40})"},
                                                        {"level", "12"},
                                                        {"costgold", R"({"c":20})"},
                                                        {"breakValue", R"({"6701":3})"},
                                                        {"probability", "35"},
                                                        {"propertyVal", Json::stringify(property)}}));
        }
        // Node 1 gets numbers that do not divide evenly, so that the rounding of a split need can
        // be seen; the other rows split 100 into 60 and 40.
        nodes["1"].set("spiritValue", "75");
        nodes["1"].set("spiritVal", R"({"1":55,"2":45})");
        ZumbraProxy::getInstance().initPetNodeInfo(nodes);
        Value soars = Value::object();
        for (int p = 1; p <= 10; ++p)
            soars.set(std::to_string(p), Value::object({{"id", std::to_string(p)},
                                                        {"name", "筑基期"},
                                                        {"level", "22"},
                                                        {"costgold", R"({"g":50000})"},
                                                        {"feiValue", R"({"6702":5})"},
                                                        {"probability", "2550"},
                                                        {"propertyVal", R"({"attack":2.5,"hp":1})"}}));
        ZumbraProxy::getInstance().initPetSoarInfo(soars);
        // data1 is ten times the last digit of the id, so 46004 carries 40 and 46001 carries 10.
        // Ids 49002 and 49003 have no row here.
        Value stones = Value::object();
        for (const char* id :
             {"46001", "46002", "46003", "46004", "49001", "49004", "66001", "66009", "6701", "6702"})
            stones.set(id, Value::object({{"id", id},
                                          {"name", std::string("丹") + id},
                                          {"img_name", "stone/x"},
                                          {"data1", std::to_string(10 * (std::string(id).back() - '0'))}}));
        me::model::proxy::StoneProxy::getInstance().initStone(stones);
    }
};

TEST_F(CultivateRulesTest, RulesTextsByType) {
    const auto cultivation = UIDanyaoguize::textOf(2);
    // Types 7 and -1 have no text of their own here and fall back to that of type 2.
    for (int type : {2, 7, -1}) {
        EXPECT_EQ(UIDanyaoguize::textOf(type).text, cultivation.text) << type;
        EXPECT_EQ(UIDanyaoguize::textOf(type).height, 300) << type;
    }
    EXPECT_NE(cultivation.text.find("战力=（攻击+防御+血量+加成）/10"), std::string::npos);
    // A key is the last level of its range, so 9 prints as "before level 10". The keys are put in
    // numeric order first: 99 is written first here but comes out last, and as strings 19 would
    // precede 9. The last line takes its lower bound from the key before it, 49 + 1 = 50, and does
    // not print its own key.
    EXPECT_EQ(UIDanyaoguize::teamSizeText(R"({"99":7,"9":2,"19":3,"29":4,"39":5,"49":6})"),
              "1. 玩家等级10级之前可出战2只神兽。\n2. 玩家等级20级之前可出战3只神兽。\n"
              "3. 玩家等级30级之前可出战4只神兽。\n4. 玩家等级40级之前可出战5只神兽。\n"
              "5. 玩家等级50级之前可出战6只神兽。\n6. 玩家等级50级到满级可出战7只神兽。\n");
    // Fewer keys: one line each, the last to the top level; none: no text.
    EXPECT_EQ(UIDanyaoguize::teamSizeText(R"({"9":2,"19":3})"),
              "1. 玩家等级10级之前可出战2只神兽。\n2. 玩家等级10级到满级可出战3只神兽。\n");
    EXPECT_EQ(UIDanyaoguize::teamSizeText("{}"), "");
    // Text that does not parse gives the same empty result as an empty object.
    EXPECT_EQ(UIDanyaoguize::teamSizeText("not json"), "");
    auto& params = me::model::proxy::GameProxy::getInstance();
    // The type 6 text is read from this global parameter, so it must be set before textOf(6) is
    // called. It is also returned with the html flag on, unlike the plain text of type 0.
    params.initGlobalParas(Value::object({{"InheritedRule", "<b>传承</b>"}}));
    const auto inherit = UIDanyaoguize::textOf(6);
    EXPECT_TRUE(inherit.html);
    EXPECT_EQ(inherit.text, "<b>传承</b>");
    EXPECT_FALSE(UIDanyaoguize::textOf(0).html);
    EXPECT_EQ(UIDanyaoguize::textOf(0).height, 516);
}

TEST_F(CultivateRulesTest, TabGatesAndSky) {
    using Tab = UIPanelPetScene::Tab;
    // An empty optional means the tab is open; otherwise it holds the message to show. Cultivate
    // compares the second argument with the third, and 17 against 18 is refused even though the
    // last argument is 30.
    EXPECT_EQ(UIPanelPetScene::gateOf(Tab::Cultivate, 17, 18, 30).value_or(""),
              "神兽修炼系统将在18级开启,您尚未达到哦~");
    EXPECT_FALSE(UIPanelPetScene::gateOf(Tab::Cultivate, 18, 18, 1));
    // Grade looks at the last argument and a fixed 15, so the first argument being 1 does not
    // matter. Feed stays open even at 1 against 99.
    EXPECT_EQ(UIPanelPetScene::gateOf(Tab::Grade, 1, 18, 14).value_or(""),
              "神兽品阶系统将在15级开启,您尚未达到哦~");
    EXPECT_FALSE(UIPanelPetScene::gateOf(Tab::Grade, 1, 18, 15));
    EXPECT_FALSE(UIPanelPetScene::gateOf(Tab::Feed, 1, 99, 1));
    // Both values fit a tenth per phase: phase 3 gives 0.3 and phase 10 gives 1.0.
    EXPECT_DOUBLE_EQ(UIPanelPetScene::skyAlphaOf(petAt(3, 28)), 0.3);
    EXPECT_DOUBLE_EQ(UIPanelPetScene::skyAlphaOf(petAt(10, 91)), 1.0);
}

TEST_F(CultivateRulesTest, DecorationsByLitCount) {
    struct Row {
        int L, phases, waiquan, yuanpan, bagua, inner, outer, heads;
        bool turnBagua, turnInner, turnOuter, soar;
    };
    // The last two rows share nine lit nodes and differ by phase. In phase 3 the pet can soar, so
    // soar is set and bagua takes picture 5 without turning; phase 10 has no further phase, so
    // bagua keeps picture 3 and goes on turning. The lit heads start at the sixth node: max(0, L -
    // 5).
    const Row rows[] = {
        {0, 1, 1, 1, 1, 1, 1, 0, false, false, false, false},
        {1, 1, 2, 1, 1, 1, 2, 0, false, false, false, false},
        {2, 1, 2, 1, 1, 1, 2, 0, false, false, false, false},
        {3, 1, 1, 2, 1, 1, 3, 0, true, false, false, false},
        {4, 1, 2, 2, 1, 1, 3, 0, true, false, false, false},
        {5, 1, 2, 3, 1, 2, 3, 0, true, false, false, false},
        {6, 1, 2, 4, 1, 2, 3, 1, true, true, false, false},
        {7, 1, 2, 5, 2, 2, 3, 2, true, true, false, false},
        {8, 1, 2, 6, 3, 3, 3, 3, true, true, false, false},
        {9, 3, 2, 7, 5, 3, 3, 4, false, true, true, true},
        {9, 10, 2, 7, 3, 3, 3, 4, true, true, true, false},
    };
    for (const auto& r : rows) {
        const auto d = UIPanelPetCultivate::decorationsFor(r.L, r.phases);
        const std::string at = "L " + std::to_string(r.L) + " phase " + std::to_string(r.phases);
        EXPECT_EQ(d.waiquan, r.waiquan) << at;
        EXPECT_EQ(d.yuanpan, r.yuanpan) << at;
        EXPECT_EQ(d.bagua, r.bagua) << at;
        EXPECT_EQ(d.inner, r.inner) << at;
        EXPECT_EQ(d.outer, r.outer) << at;
        EXPECT_EQ(d.headsLit, r.heads) << at;
        EXPECT_EQ(d.turnBagua, r.turnBagua) << at;
        EXPECT_EQ(d.turnInner, r.turnInner) << at;
        EXPECT_EQ(d.turnOuter, r.turnOuter) << at;
        EXPECT_EQ(d.soar, r.soar) << at;
    }
    // A node outside its phase is drawn clamped.
    EXPECT_EQ(UIPanelPetCultivate::litCount(petAt(2, 3)), 0);
    EXPECT_EQ(UIPanelPetCultivate::litCount(petAt(2, 40)), 9);
    EXPECT_EQ(UIPanelPetCultivate::litCount(petAt(2, 12)), 2);
}

TEST_F(CultivateRulesTest, NodeStatesAndBonuses) {
    using S = UIPanelPetCultivate::NodeState;
    const PetVo p = petAt(2, 12);
    // Node 12 is the third of phase 2: the two before it are done, it is the current one, and the
    // rest wait.
    const S expected[] = {S::Lit,    S::Lit,    S::Current, S::Locked, S::Locked,
                          S::Locked, S::Locked, S::Locked,  S::Locked};
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(UIPanelPetCultivate::nodeState(p, k), expected[k - 1]) << k;
    // Node 28 is one past the last of phase 3 (19 to 27), so the phase is complete and no node is
    // current.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(UIPanelPetCultivate::nodeState(petAt(3, 28), k), S::Lit) << k;

    // Node rows 1..11 (node 5 counts its attack only) and soar row 1.
    const auto now = UIPanelPetCultivate::currentBonus(p);
    EXPECT_DOUBLE_EQ(now.atk, 1 + 1 + 2 + 1 + 2 + 2.5);  // nodes 1, 4, 5 (attack 2), 7, 10; soar 2.5
    EXPECT_DOUBLE_EQ(now.def, 1 + 1 + 2);                // nodes 2, 8, 11
    EXPECT_DOUBLE_EQ(now.hp, 1 + 1 + 1 + 1);             // nodes 3, 6, 9; soar 1
    // Whole numbers print without a decimal part, fractions keep theirs.
    EXPECT_EQ(UIPanelPetCultivate::percent(2.5), "2.5%");
    EXPECT_EQ(UIPanelPetCultivate::percent(12), "12%");
    EXPECT_EQ(UIPanelPetCultivate::percent(0), "0%");

    // On an unfinished phase the preview is the row of the current node itself, here node 1 with 1
    // percent attack.
    const auto first = UIPanelPetCultivate::nextBonus(petAt(1, 1));
    EXPECT_TRUE(first.shown);
    EXPECT_EQ(first.label, "下一节点");
    EXPECT_DOUBLE_EQ(first.values.atk, 1);
    EXPECT_DOUBLE_EQ(first.values.def + first.values.hp, 0);
    // With all nine nodes lit the preview switches from node rows to the soar row, and the label
    // changes with it.
    const auto soar = UIPanelPetCultivate::nextBonus(petAt(3, 28));
    EXPECT_EQ(soar.label, "下一阶段");
    EXPECT_DOUBLE_EQ(soar.values.atk, 2.5);
    EXPECT_DOUBLE_EQ(soar.values.hp, 1);
    // Node 85 still lies inside phase 10 (82 to 90), yet nothing is previewed: the last phase
    // hides the preview whether or not its nodes are finished.
    EXPECT_FALSE(UIPanelPetCultivate::nextBonus(petAt(10, 85)).shown);
    EXPECT_FALSE(UIPanelPetCultivate::nextBonus(petAt(10, 91)).shown);
    // Rows the table lacks grant nothing.
    ZumbraProxy::getInstance().initPetSoarInfo(Value::object());
    EXPECT_DOUBLE_EQ(UIPanelPetCultivate::nextBonus(petAt(3, 28)).values.atk, 0);
}

TEST_F(CultivateRulesTest, NeedsTiersAndPlaceholders) {
    // A pet with one element needs the full spiritValue and the split is ignored. With two
    // elements the percentages of spiritVal apply in the order of the pet's attributes.
    EXPECT_EQ(UIPanelPetInjection::needsOf(petAt(1, 2, "e")), (std::vector<std::int32_t>{100}));
    EXPECT_EQ(UIPanelPetInjection::needsOf(petAt(1, 2, "e,p")), (std::vector<std::int32_t>{60, 40}));
    PetVo split = petAt(1, 1, "e,p");
    // Each share is rounded down on its own: 75 × 55% = 41.25 gives 41 and 75 × 45% = 33.75 gives
    // 33.
    EXPECT_EQ(UIPanelPetInjection::needsOf(split), (std::vector<std::int32_t>{41, 33}));
    // Each element holding its own need completes the node, though 74 < 75.
    split.vigourValue = Value::object({{"e", 41}, {"p", 32}});
    // The second element is one short, 32 of 33, and that alone keeps the node open.
    EXPECT_FALSE(UIPanelPetInjection::isFull(split, {41, 33}));
    split.vigourValue.set("p", 33);
    EXPECT_TRUE(UIPanelPetInjection::isFull(split, {41, 33}));
    // Tiers restart every nine nodes, ((n - 1) mod 9) + 1: node 10 is tier 1 again and node 12 is
    // tier 3.
    EXPECT_EQ(UIPanelPetInjection::tierName(9), "九层");
    EXPECT_EQ(UIPanelPetInjection::tierName(10), "一层");
    EXPECT_EQ(UIPanelPetInjection::tierName(12), "三层");
    EXPECT_EQ(UIPanelPetInjection::titleOf(petAt(2, 12)), "筑基·三层");
    // The four pictures repeat by position, (position mod 4) + 1, so position 4 returns to the
    // first.
    for (const auto& [position, picture] : std::map<int, std::string>{{0, "png.common2.img_placeholder1"},
                                                                      {3, "png.common2.img_placeholder4"},
                                                                      {4, "png.common2.img_placeholder1"}})
        EXPECT_EQ(UIPanelPetInjection::placeholderOf(position), picture);
    // The ids are built from the elements, four for each in the order of attributes, and are not
    // filtered by the stone table: 49002 and 49003 are listed although the table lacks them.
    EXPECT_EQ(
        UIPanelPetInjection::elementIds(petAt(1, 1, "e,p")),
        (std::vector<std::string>{"46001", "46002", "46003", "46004", "49001", "49002", "49003", "49004"}));
    EXPECT_TRUE(UIPanelPetInjection::isCommon("66009"));
    EXPECT_FALSE(UIPanelPetInjection::isCommon("46001"));
}

TEST_F(CultivateRulesTest, AutomaticRunPicksTheStrongestHeldElixir) {
    using Step = UIPanelPetInjection::Step;
    std::map<std::string, std::int32_t> store;
    // The lambda captures store by reference, so assigning a new map below changes what the later
    // calls see. The count check keeps a lookup from inserting empty rows.
    const auto held = [&](const std::string& id) { return store.count(id) ? store[id] : 0; };
    PetVo one = petAt(1, 2, "e");
    // The grade decides, not the amount: one 46004 is preferred to three 46002.
    store = {{"46004", 1}, {"46002", 3}};
    auto s = UIPanelPetInjection::autoStep(one, {100}, false, false, held);
    EXPECT_EQ(s.kind, Step::Inject);
    EXPECT_EQ(s.id, "46004");
    // Nothing of the family held: a warning before the first injection, silence after it.
    store = {{"66001", 2}};
    EXPECT_EQ(UIPanelPetInjection::autoStep(one, {100}, false, false, held).kind, Step::Warn);
    EXPECT_EQ(UIPanelPetInjection::autoStep(one, {100}, false, true, held).kind, Step::End);
    // The first flag admits the common elixirs: the same store of two 66001 that gave a warning
    // with the flag off now yields an injection.
    EXPECT_EQ(UIPanelPetInjection::autoStep(one, {100}, true, false, held).id, "66001");
    // Two elements: the first not full that has a candidate; both full ends without a word.
    PetVo two = petAt(1, 2, "e,p");
    // Element e still needs 60 but nothing of its family is held, so the run moves on to p and
    // does not stop at the first gap.
    store = {{"49001", 1}};
    s = UIPanelPetInjection::autoStep(two, {60, 40}, false, false, held);
    EXPECT_EQ(s.kind, Step::Inject);
    EXPECT_EQ(s.letter, "p");
    // Both needs are now met exactly, so the run ends although 49001 is still in the store.
    two.vigourValue = Value::object({{"e", 60}, {"p", 40}});
    EXPECT_EQ(UIPanelPetInjection::autoStep(two, {60, 40}, false, false, held).kind, Step::End);

    // The capped sum stands in when the reply does not name the qi; a reply that does wins.
    PetVo p = petAt(1, 2, "e");
    // 46003 adds 30 to the 50 already there; the sum of 80 is cut to the need of 60.
    p.vigourValue = Value::object({{"e", 50}});
    UIPanelPetInjection::mirrorInjection(p, "46003", "e", {60}, Value("succeed"));
    EXPECT_EQ(UIPanelPetInjection::qiOf(p, "e"), 60);
    // Adding 10 to 60 would give 70, within the need of 80, but the 57 in the reply replaces it
    // even though it is lower than the value held before.
    UIPanelPetInjection::mirrorInjection(p, "46001", "e", {80},
                                         Value::object({{"vigourValue", Value::object({{"e", 57}})}}));
    EXPECT_EQ(UIPanelPetInjection::qiOf(p, "e"), 57);
}

TEST_F(CultivateRulesTest, BreakthroughAndSoaringConditions) {
    auto& player = *me::model::proxy::UserProxy::getInstance().user();
    // Both amounts sit exactly on the price, cash for the node's "c" cost and gold for the soar
    // row's "g" cost, so they test that an equal balance is enough.
    player.setCash(20);
    player.setGold(50000);
    // Node 4 has 4 mod 3 = 1 and so grants attack, which is where the label comes from.
    PetVo p = petAt(1, 4, "e", 12);
    auto box = UIPanelPetInjection::breakBoxOf(p);
    EXPECT_EQ(box.statLabel, "攻击:");
    EXPECT_EQ(box.rate, "35%");
    EXPECT_EQ(box.elixirId, "6701");
    EXPECT_TRUE(box.levelOk);    // level 12 equals the node's
    EXPECT_TRUE(box.moneyOk);    // exactly 20 diamonds
    EXPECT_FALSE(box.elixirOk);  // none held
    EXPECT_EQ(box.numText, "0/3");
    // One unmet condition is enough to refuse: level and money pass here, only the elixir is
    // short.
    EXPECT_FALSE(box.canBreak());

    // Level 21 is one below the 22 of the soar row, the failing side of the limit that the
    // breakthrough case meets exactly.
    PetVo s = petAt(3, 28, "f", 21);
    auto c = UIPanelPetSoaring::conditionsOf(s);
    EXPECT_EQ(c.numText, "0/5");
    EXPECT_FALSE(c.elixirOk);
    EXPECT_FALSE(c.levelOk);
    EXPECT_TRUE(c.moneyOk);  // exactly 50000 gold

    for (const auto& [phase, name, scale] :
         std::vector<std::tuple<int, std::string, double>>{{1, "guangmang_lan", 0.35},
                                                           {2, "guangmang_lv", 0.35},
                                                           {4, "guangmang_lv", 0.35},
                                                           {5, "guangmang_hong", 0.9},
                                                           {8, "guangmang_zi", 0.9},
                                                           {10, "guangmang_huang", 0.35}}) {
        EXPECT_EQ(UIPanelPetSoaring::glowOf(phase).name, name) << phase;
        EXPECT_DOUBLE_EQ(UIPanelPetSoaring::glowOf(phase).scale, scale) << phase;
    }
    // The soaring probability is stored in hundredths of a percent, so 2550 reads 25.5%. The
    // node's probability above is already in percent: 35 reads 35%.
    EXPECT_EQ(UIPanelPetSoaring::rateText("10000"), "100%");
    EXPECT_EQ(UIPanelPetSoaring::rateText("2550"), "25.5%");
}

}  // namespace
