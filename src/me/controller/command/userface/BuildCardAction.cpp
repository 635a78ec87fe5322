/*
 * Carries out what a building's card offers: selling or clearing, moving, levelling up, speeding
 * up, and chaining or unchaining habitats. The paid speed-ups share one path: work out the terms,
 * ask, work them out again on confirmation, ask anew if they grew dearer, then send the request
 * and deduct on its reply. Popup and reply callbacks hold buildings weakly, because a building may
 * be gone by the time they run. Chaining reads the player's chains and the permitted element
 * combinations from the user record and the positions from the map.
 */
#include "me/controller/command/userface/BuildCardAction.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/constant/CategoryIdConst.h"
#include "me/constant/GroupTypeConst.h"
#include "me/constant/ItemIdConst.h"
#include "me/constant/SubCategoryIdConst.h"
#include "me/controller/command/constant/ConstCmdBuildOpeFace.h"
#include "me/controller/command/constant/EggCompleteCommandConst.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/MapItem.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/MapBase.h"
#include "platform/data/Value.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::userface {

using me::constant::SubCategoryIdConst;
using me::model::proxy::UserProxy;
using me::model::vo::map::GameMapItem;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using me::view::panel::novice::UINovice;
using me::view::scene::SceneBody;
using platform::data::Value;
using Scene = me::controller::command::scene::ConstCmdScene;
using Menu = me::controller::command::constant::ConstCmdBuildOpeFace;

namespace {
constexpr const char* kChained = "这块领地已经被连锁,需要解除连锁后才能进行铲除/移动";
// The level-up panel is addressed by plain text, and levelUp checks that a command is registered
// under this name before it sends.
constexpr const char* kLevelUpCommand = "BuildLvupCommand";
constexpr const char* kLevelUpShow = "BuildLvupCommand_show";

// A static helper has no command of its own to send from, so the current facade is used; without
// one the notification is dropped.
void send(const std::string& name, std::shared_ptr<SceneBody> body, const std::string& type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}

// Packs the building together with the number of the card that was used, as a one-entry array in
// values. Callers here pass 2 for speeding up, 3 for moving, 4 for levelling up and 26 for
// chaining.
std::shared_ptr<SceneBody> cardBody(const BuildCardAction::Building& building, std::int32_t card) {
    auto body = std::make_shared<SceneBody>();
    body->buildings.push_back(building);
    body->values = Value::array({Value(card)});
    return body;
}

std::string message(const char* id, const platform::data::ValueArray& args = {}) {
    const auto msg = me::model::proxy::MessageProxy::getInstance().getMessageById(id);
    // A message that is not found is handed on as nullopt, so its content is not read through a
    // null pointer.
    return fw::utils::Sutil::repleaseTxt(msg ? std::optional<std::string>(msg->content) : std::nullopt, args);
}

// The order of the arguments matters: the time fills the first place of the message, the price the
// second.
std::string timeAndPrice(const char* id, std::int32_t seconds, std::int32_t price) {
    return message(id, {Value(fw::utils::Sutil::turnTimeToChinaStr(seconds)), Value(std::to_string(price))});
}

// Without loaded parameters the allowance is 0, so the test "used < allowance" in speedUpOffer
// fails and no free speed-up is offered.
std::int32_t freeBreedAllowance() {
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    return params ? params->Newer_FreeSpeedupBreedTimes : 0;
}

// Null means either no map or no such stone in the store; speedUpOffer treats both as zero stones.
std::shared_ptr<me::model::vo::map::MapItem> breedStones() {
    const auto& map = UserProxy::getInstance().map;
    return map ? map->getStoreStoneMapItemById(me::constant::ItemIdConst::AccelerateBreedStone) : nullptr;
}

// The first chain of the player's that holds the index, as texts; empty for none.
std::vector<std::string> chainOf(const std::string& index) {
    const auto& user = UserProxy::getInstance().user();
    if (!user || !user->buildChain.isArray()) return {};
    for (const auto& c : user->buildChain.asArray()) {
        if (!c.isArray()) continue;
        std::vector<std::string> out;
        bool holds = false;
        for (const auto& i : c.asArray()) {
            // Indexes may be stored as strings or as other values such as numbers; turning them
            // into texts lets them be compared with a record's index.
            out.push_back(i.isString() ? i.asString() : i.toString());
            holds = holds || out.back() == index;
        }
        // The test waits until the whole chain is copied, so the result also contains the members
        // that come after the matching one.
        if (holds) return out;
    }
    return {};
}

// Every combination of elements that a chain may form, as lists of element letters.
std::vector<std::vector<std::string>> chainCombinations() {
    std::vector<std::vector<std::string>> out;
    const auto& user = UserProxy::getInstance().user();
    if (!user || !user->buildChainConst.isArray()) return out;
    for (const auto& combo : user->buildChainConst.asArray()) {
        // An entry that is no list is skipped, so one malformed combination does not spoil the
        // others.
        if (!combo.isArray()) continue;
        std::vector<std::string> letters;
        for (const auto& e : combo.asArray())
            letters.push_back(e.isString() ? e.asString() : e.toString());
        out.push_back(std::move(letters));
    }
    return out;
}

// True when one combination holds the element of every building named (presence only).
bool fitsACombination(const std::vector<std::vector<std::string>>& combos,
                      const std::vector<std::string>& elements) {
    // Repeats are not counted: elements [a, a] fit the combination {a, b}. With no combinations
    // the result is false, and an empty element, as elementOf gives for an unknown building, fits
    // just where a combination lists an empty text.
    return std::any_of(combos.begin(), combos.end(), [&](const std::vector<std::string>& c) {
        return std::all_of(elements.begin(), elements.end(),
                           [&](const std::string& e) { return std::find(c.begin(), c.end(), e) != c.end(); });
    });
}

// The cells that share an edge with the footprint, corners left out.
std::vector<GameMapItem::Cell> ringOf(const GameMapItem& b) {
    std::vector<GameMapItem::Cell> ring;
    if (b.pointArr.empty()) return ring;
    // The first point is the corner with the largest x and y, and the footprint runs from it
    // towards smaller values. For the corner (5,5) and a side of 2, i = 0 gives (5,6), (6,5),
    // (5,3), (3,5) and i = 1 gives (4,6), (6,4), (4,3), (3,4): eight cells around the square.
    const auto a = b.pointArr.front();
    const std::int32_t n = b.pointArea;
    for (std::int32_t i = 0; i < n; ++i) {
        ring.push_back({a.x - i, a.y + 1});
        ring.push_back({a.x + 1, a.y - i});
        ring.push_back({a.x - i, a.y - n});
        ring.push_back({a.x - n, a.y - i});
    }
    return ring;
}

// An index the map does not know gives an empty element instead of a failure.
std::string elementOf(const std::string& index) {
    const auto& map = UserProxy::getInstance().map;
    const auto b = map ? map->getItemBuildByIdex(index) : nullptr;
    return b ? b->elemType : std::string();
}

// The tutorial moves on just when its current step matches what was sped up, so speeding up some
// other building during that step does not skip it.
void tutorialAfterSpeedUp(BuildCardAction::Kind kind, const std::string& sub) {
    if ((UINovice::num == UINovice::speedFood2 && kind == BuildCardAction::Kind::Farm) ||
        (UINovice::num == UINovice::speedBreed2 && sub == SubCategoryIdConst::Breed))
        UINovice::continuePlay();
}

void tutorialAfterEgg() {
    if (UINovice::num == UINovice::speedHatch2 || UINovice::num == UINovice::speedHatchNew2)
        UINovice::continuePlay();
}
}  // namespace

bool BuildCardAction::SpeedUpOffer::dearerThan(const SpeedUpOffer& shown) const {
    // A free offer cannot be dearer than what was shown. Otherwise a rise in either currency
    // counts, even if the other falls: going from 2 stones and 3 diamonds to 1 stone and 4
    // diamonds asks the player again.
    if (free) return false;
    return shown.free || price > shown.price || stones > shown.stones;
}

std::int32_t BuildCardAction::hourPrice(std::int32_t seconds) {
    // One diamond for each hour begun: 3600 seconds cost 1, 3601 cost 2, and zero or less costs
    // nothing. Dividing by 3600.0 keeps the fraction that ceil needs; whole-number division would
    // lose it.
    return seconds > 0 ? static_cast<std::int32_t>(std::ceil(seconds / 3600.0)) : 0;
}

// The order decides for a record that fits two tests: the obstacle and farm subcategories win over
// the habitat category. A building without a record is Other.
BuildCardAction::Kind BuildCardAction::kindOf(const GameMapItem& building) {
    const auto& r = building.itemBuild();
    if (!r) return Kind::Other;
    if (r->subcategoryId == SubCategoryIdConst::Obstacle) return Kind::Obstacle;
    if (r->subcategoryId == SubCategoryIdConst::Farm) return Kind::Farm;
    if (r->categoryId == me::constant::CategoryIdConst::Habitat) return Kind::Habitat;
    if (r->subcategoryId == SubCategoryIdConst::Breed ||
        r->subcategoryId == SubCategoryIdConst::cultivatetree)
        return Kind::Breed;
    if (r->subcategoryId == SubCategoryIdConst::Hatchery) return Kind::Hatchery;
    return Kind::Other;
}

BuildCardAction::SpeedUpOffer BuildCardAction::speedUpOffer(const GameMapItem& building) {
    using me::model::proxy::RemainderIdConst;
    SpeedUpOffer o;
    o.kind = kindOf(building);
    const std::int32_t t = building.getRemainingTime();
    const std::int32_t g = building.accNeedCash();
    // The full diamond price is the default for each kind; just the breeding cases below lower it.
    o.price = g;
    switch (o.kind) {
        case Kind::Obstacle:
            o.question = timeAndPrice(RemainderIdConst::AccRemoveObstacle, t, g);
            return o;
        case Kind::Farm:
            o.question = timeAndPrice(RemainderIdConst::AccPlant, t, g);
            return o;
        case Kind::Habitat:
            o.question = timeAndPrice(RemainderIdConst::AccHabitat, t, g);
            return o;
        // Breeding leaves the switch because it has further terms: free uses and stones. The other
        // kinds have already returned with their question.
        case Kind::Breed:
            break;
        default:
            o.question = timeAndPrice(RemainderIdConst::AccBuild, t, g);
            return o;
    }
    const auto& user = UserProxy::getInstance().user();
    const std::int32_t allowance = freeBreedAllowance();
    // Level 20 still qualifies, and the tutorial must not be running. With an allowance of 3 and 1
    // already used, the question says 2 are left, counting the one about to be spent.
    if (user && user->level <= 20 && UINovice::num == 0 && user->speedupbreed < allowance) {
        o.free = true;
        o.price = 0;
        o.question =
            "您目前还拥有" + std::to_string(allowance - user->speedupbreed) + "次机会可以免费加速培育！";
        return o;
    }
    const auto stone = breedStones();
    // A negative count is treated as none, so it cannot raise the diamond price through g - n.
    const std::int32_t n = stone ? std::max(stone->count, 0) : 0;
    if (n <= 0) {
        o.question = timeAndPrice(RemainderIdConst::AccBreed, t, g);
    } else if (n < g) {
        // One stone replaces one diamond. For a price of 5, 2 stones leave 3 diamonds to pay,
        // while 8 stones cover it all: 5 are used and the diamond price is 0.
        o.stones = n;
        o.price = g - n;
        o.question = "您当前有" + std::to_string(n) + "培育石，可再使用" + std::to_string(g - n) +
                     "钻石完成加速，是否加速？";
    } else {
        o.stones = g;
        o.price = 0;
        o.question = "您当前可使用" + std::to_string(g) + "培育石完成加速，是否加速？";
    }
    return o;
}

bool BuildCardAction::chainsSettling(double serverSeconds) {
    // NaN and infinity have no calendar date and count as "not settling".
    if (!std::isfinite(serverSeconds)) return false;
    const std::time_t t = platform::data::Value(serverSeconds).toInt();
    std::tm local{};
    if (!localtime_r(&t, &local)) return false;
    // True from 00:00 up to but not including 01:00 on the first day of a month. The moment comes
    // from the server, but localtime_r reads day and hour in the time zone of the device.
    return local.tm_mday == 1 && local.tm_hour < 1;
}

// Finds the neighbouring habitats that may join this one. It works out which elements the group
// still lacks, then keeps the habitats that touch the building, are not yet in the group and bring
// such an element. The pointers returned do not own the buildings; the map's list does.
std::vector<GameMapItem*> BuildCardAction::chainCandidates(const GameMapItem& b) {
    std::vector<GameMapItem*> out;
    const auto& r = b.itemBuild();
    if (!r || !b.mapBase) return out;
    std::vector<std::string> group = chainOf(r->index);
    // A building without a chain counts as a group of one, so the steps below work the same for a
    // first link and for extending a chain.
    if (group.empty()) group.push_back(r->index);
    std::vector<std::string> groupElements;
    for (const auto& i : group)
        groupElements.push_back(i == r->index ? r->elemType : elementOf(i));
    // The elements still wanted by the combinations this group could grow into.
    const auto combos = chainCombinations();
    // Suppose the group has element a and the combinations are {a, b}, {a, b, c} and {b, c}. The
    // first two contain a, so a, b, a, b, c are collected, and removing a leaves b, b, c. The
    // repeat does no harm, since the list is just searched.
    std::vector<std::string> wanted;
    for (const auto& c : combos)
        if (c.size() != group.size() && fitsACombination({c}, groupElements))
            wanted.insert(wanted.end(), c.begin(), c.end());
    for (const auto& e : groupElements)
        std::erase(wanted, e);
    const auto ring = ringOf(b);
    for (const auto& m : b.mapBase->buildingArr()) {
        // State 3 is a building still under construction, as the message in levelUp says; it
        // cannot be chained yet. The building itself is left out by comparing addresses.
        const auto& mr = m->itemBuild();
        if (!mr || m.get() == &b || mr->categoryId != me::constant::CategoryIdConst::Habitat || m->state == 3)
            continue;
        const auto edge = m->getBorderPointArr();
        // One shared edge cell is enough. Since the ring has no corners, a habitat that meets this
        // one just diagonally is not a neighbour.
        const bool touches = std::any_of(edge.begin(), edge.end(), [&](const GameMapItem::Cell& c) {
            return std::find(ring.begin(), ring.end(), c) != ring.end();
        });
        if (!touches || std::find(group.begin(), group.end(), mr->index) != group.end()) continue;
        if (std::find(wanted.begin(), wanted.end(), mr->elemType) == wanted.end()) continue;
        // A neighbour that is already chained brings its whole chain along, so the elements of
        // that chain and of this building must fit one combination. With a chain of b and c and
        // this building a, {a, b, c} allows it and {a, b} does not.
        if (const auto its = chainOf(mr->index); !its.empty()) {
            std::vector<std::string> elements;
            for (const auto& i : its)
                elements.push_back(elementOf(i));
            elements.push_back(r->elemType);
            if (!fitsACombination(combos, elements)) continue;
        }
        out.push_back(m.get());
    }
    return out;
}

void BuildCardAction::removeOrSell(const Building& building) {
    // The chain test comes first, so a chained building gets its explanation whatever state it is
    // in.
    if (building->getIsLiansuo()) {
        UIWarnMsgPopup::show(kChained);
        return;
    }
    // Just an idle building, state 0, can be cleared or sold; in other states the request ends
    // without a message.
    if (building->state != 0 || !building->itemBuild()) return;
    if (building->itemBuild()->groupType == me::constant::GroupTypeConst::Obstacle) {
        // Clearing an obstacle costs gold, passed as the first argument of checkUser; the diamond
        // prices elsewhere go in the second, after a 0.
        if (!me::model::proxy::PayProxy::getInstance().checkUser(building->itemBuild()->getGold())) return;
        auto body = std::make_shared<SceneBody>();
        body->buildings.push_back(building);
        send(Scene::NAME, body, Scene::SceneCommand_remove_obstacle);
        return;
    }
    // Everything that is not an obstacle is left to the building's own selling step.
    building->sellBuilding();
}

void BuildCardAction::move(const Building& building) {
    if (building->getIsLiansuo()) {
        UIWarnMsgPopup::show(kChained);
        return;
    }
    // The move is started before the card menu is told to hide; both notifications carry the same
    // building and card number.
    send(Scene::NAME, cardBody(building, 3), Scene::SceneCommand_move_build);
    send(Menu::BuildOpeMenuCommand_hide, cardBody(building, 3), "");
}

void BuildCardAction::levelUp(const Building& building) {
    using me::view::panel::novice::UITriggerGuide;
    const auto open = [&building] {
        // The command is looked up first, so a missing level-up panel leaves a log entry instead
        // of a notification that nothing answers.
        auto* f = platform::mvc::Facade::current();
        if (!f || !f->hasCommand(kLevelUpCommand)) {
            App::log().debug("BuildCardAction", "the level-up panel is not built yet");
            return;
        }
        f->sendNotification(kLevelUpCommand, cardBody(building, 4), kLevelUpShow);
    };
    // While a guide runs the card works only at the totem guide's level-up step, with the usual
    // checks: a refused one ends the guide rather than leaving it waiting for the panel.
    const bool guided = UITriggerGuide::isOpenNovice;
    if (guided && UITriggerGuide::num != UITriggerGuide::TotemStepEnd) return;
    // After the guide is stopped the code runs on into the same checks below, so the player still
    // sees why the level-up was refused.
    if (guided && (!building->verifyLvUp() || building->state == 3 || building->state == 8))
        UITriggerGuide::stop();
    // The building's own check comes before the states, so a building that fails it gets that
    // message even while under construction or breeding.
    if (!building->verifyLvUp()) {
        UIInfoMsgAlert::show(message("2"));
    } else if (building->state == 3) {
        UIInfoMsgAlert::show("该建筑尚未建造完毕，请稍后...");
    } else if (building->state == 8) {
        UIInfoMsgAlert::show("正在进行培育，不可升级...");
    } else {
        open();
    }
}

void BuildCardAction::speedUp(const Building& building) {
    // The offer is copied into the callback as the terms the player agrees to; confirmSpeedUp
    // compares the current ones with it.
    const SpeedUpOffer shown = speedUpOffer(*building);
    // The popup may stay open while the building is removed. A weak pointer does not keep it
    // alive, and the answer is then ignored.
    const std::weak_ptr<GameMapItem> weak = building;
    UIQuerryMsgPopup::show(shown.question, [weak, shown](const std::string& button) {
        if (button != UIQuerryMsgPopup::okBtn) return;
        if (auto b = weak.lock()) confirmSpeedUp(b, shown);
    });
}

void BuildCardAction::confirmSpeedUp(const Building& building, const SpeedUpOffer& shown) {
    // Time and stones may have changed while the question was open, so the terms are worked out
    // afresh. Equal or cheaper ones go through without another question, and the player pays the
    // new amount.
    const SpeedUpOffer now = speedUpOffer(*building);
    // Terms that grew dearer since the question are put to the player again.
    if (now.dearerThan(shown)) {
        speedUp(building);
        return;
    }
    // If stones cover the whole price, checkUser is asked about 0 diamonds; a free offer skips it.
    if (!now.free && !me::model::proxy::PayProxy::getInstance().checkUser(0, now.price)) return;
    const auto& r = building->itemBuild();
    if (!r) return;
    // State 0 means nothing is running that could be sped up, so the message names the step that
    // has to come first for this kind of building.
    if (building->state == 0) {
        const char* text = now.kind == Kind::Farm       ? "种植后再进行加速吧"
                           : now.kind == Kind::Breed    ? "选择神兽培育后再加速吧"
                           : now.kind == Kind::Hatchery ? "选择兽蛋孵化后再加速吧"
                                                        : "先铲除再加速吧";
        UIInfoMsgAlert::show(text);
        return;
    }
    // States 2 and 6 are finished work waiting to be collected, so the request stops here before
    // it is sent or paid for.
    if (building->state == 2) {
        UIInfoMsgAlert::show("可收取经验啦");
        return;
    }
    if (building->state == 6) {
        UIInfoMsgAlert::show("可收取食物啦");
        return;
    }
    const std::weak_ptr<GameMapItem> weak = building;
    const std::string sub = r->subcategoryId;
    // The bookkeeping waits for the reply, so a request without one changes neither counters nor
    // stones nor diamonds here. The terms are copied in, which makes the amounts deducted those
    // worked out when the request was made.
    auto done = [weak, now, sub](const Value&) {
        auto& proxy = UserProxy::getInstance();
        if (now.kind == Kind::Breed) {
            // Counting the free use here makes the next speedUpOffer show one less.
            if (now.free && proxy.user()) ++proxy.user()->speedupbreed;
            if (now.stones > 0)
                if (const auto stone = breedStones(); stone && proxy.map)
                    proxy.map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *stone, now.stones);
        }
        // If the building is gone just this notification is skipped; the payment and the rest
        // still follow, since the request was answered.
        if (auto b = weak.lock()) send(Scene::NAME, cardBody(b, 2), Scene::SceneCommand_speed_up);
        if (!now.free && now.price > 0) proxy.changeUserInfo("c", -now.price);
        if (const auto& scene = me::view::scene::SceneBase::getInstance(); scene && scene->curMap)
            scene->curMap->ClearBuildSelectState();
        tutorialAfterSpeedUp(now.kind, sub);
    };
    auto& builds = me::model::proxy::BuildProxy::getInstance();
    // Farms and breeding use the same request, told apart by the second text: "1" for a farm, "3"
    // for breeding, and "2" for an egg in speedUpEgg. Their third text is "0", where an egg gives
    // its own index.
    if (now.kind == Kind::Farm)
        builds.speedUpCollect(r->index, "1", "0", done);
    else if (now.kind == Kind::Breed)
        builds.speedUpCollect(r->index, "3", "0", done);
    else
        builds.speedUpBuild(r->index, done);
}

void BuildCardAction::egg(const Building& hatchery, const Pet& egg) {
    if (!egg) return;
    // Time left means the egg is still hatching and a paid speed-up is offered; at zero or below
    // the completion panel opens instead.
    if (egg->eggTs > 0) {
        speedUpEgg(hatchery, egg, hourPrice(egg->eggTs));
        return;
    }
    auto body = std::make_shared<SceneBody>();
    body->pets.push_back(egg);
    body->buildings.push_back(hatchery);
    using E = me::controller::command::constant::EggCompleteCommandConst;
    send(E::EggCompleteCommand, body, E::EggCompleteCommand_show);
}

// The price shown is a parameter so that the answer can be compared with it, and so that the
// function can call itself with a higher one.
void BuildCardAction::speedUpEgg(const Building& hatchery, const Pet& egg, std::int32_t shownPrice) {
    const std::weak_ptr<GameMapItem> weak = hatchery;
    UIQuerryMsgPopup::show(timeAndPrice("6", egg->eggTs, shownPrice),
                           [weak, egg, shownPrice](const std::string& button) {
                               if (button != UIQuerryMsgPopup::okBtn) return;
                               auto b = weak.lock();
                               if (!b || !b->itemBuild()) return;
                               // Nothing is charged for an egg that hatched meanwhile.
                               if (egg->eggTs <= 0) {
                                   UIInfoMsgAlert::show("孵化已经完成啦");
                                   tutorialAfterEgg();
                                   return;
                               }
                               // The price is taken from the time left now. An egg shown at 7300
                               // seconds costs 3; if 7190 seconds are left at the answer, 2 is
                               // charged without asking again. A higher price than shown brings
                               // the question back.
                               const std::int32_t price = hourPrice(egg->eggTs);
                               if (price > shownPrice) {
                                   speedUpEgg(b, egg, price);
                                   return;
                               }
                               if (!me::model::proxy::PayProxy::getInstance().checkUser(0, price)) return;
                               me::model::proxy::BuildProxy::getInstance().speedUpCollect(
                                   b->itemBuild()->index, "2", egg->index, [egg, price](const Value&) {
                                       // The diamonds are deducted when the reply arrives, using
                                       // the price that was checked just before the request.
                                       UserProxy::getInstance().changeUserInfo("c", -price);
                                       auto body = std::make_shared<SceneBody>();
                                       body->pets.push_back(egg);
                                       send(Scene::NAME, body, Scene::SceneCommand_speed_up_egg);
                                       tutorialAfterEgg();
                                   });
                           });
}

void BuildCardAction::chain(const Building& building) {
    const auto& user = UserProxy::getInstance().user();
    // During the settling hour no chain is started, and the test comes before the search for
    // neighbours.
    if (user && chainsSettling(user->getNowServerTime())) {
        UIWarnMsgPopup::show("活动结算中 请稍后");
        return;
    }
    const auto candidates = chainCandidates(*building);
    if (candidates.empty()) {
        UIWarnMsgPopup::show("当前领地周围没有可以连锁的领地");
        return;
    }
    if (const auto& scene = me::view::scene::SceneBase::getInstance()) {
        const auto& r = building->itemBuild();
        // The scene receives the candidates together with the group that already exists; the group
        // is empty for a building without a chain.
        scene->buildingLiansuo(candidates, r ? chainOf(r->index) : std::vector<std::string>{});
        for (auto* c : candidates)
            c->setMobileState(true);
    }
    building->liansuoBuilding();
    // The card menu is hidden last, after the scene and the building have entered the chaining
    // step.
    send(Menu::BuildOpeMenuCommand_hide, cardBody(building, 26), "");
}

void BuildCardAction::unchain(const Building& building) {
    const auto& r = building->itemBuild();
    // The group is copied when the question is asked, so the answer dissolves the chain the player
    // was asked about, even if the building has gone since.
    const auto group = r ? chainOf(r->index) : std::vector<std::string>{};
    if (group.empty()) {
        UIWarnMsgPopup::show("当前没有可解锁的领地");
        return;
    }
    UIQuerryMsgPopup::show("确定要与已连锁的领地解除连锁吗", [group](const std::string& button) {
        if (button != UIQuerryMsgPopup::okBtn) return;
        Value indexes = Value::array();
        for (const auto& i : group)
            indexes.asArray().push_back(Value(i));
        auto body = std::make_shared<SceneBody>();
        // The list is nested as the first entry of values: a chain of 12 and 13 is sent as [["12",
        // "13"]], so the whole chain is released in one request.
        body->values = Value::array({indexes});
        send(Scene::NAME, body, Scene::SceneCommand_build_jiesuo_send);
    });
}

}  // namespace me::controller::command::userface
