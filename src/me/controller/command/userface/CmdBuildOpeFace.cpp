/*
 * Receives the notifications of the building operation menu and acts on their type: it shows,
 * hides or refreshes the menu, or carries out the tapped card. Card numbers go to the building
 * actions, to the collecting methods here, or to the feature cards as the fallback. Collecting
 * picks its server call from the building's category, subcategory and state. Results are applied
 * in the reply handlers, which hold the building weakly because it may be gone by then. Stealing
 * food from a visited home arrives as a notification type of its own and updates the shared sneak
 * record and its counter.
 */
#include "me/controller/command/userface/CmdBuildOpeFace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/constant/CategoryIdConst.h"
#include "me/constant/SubCategoryIdConst.h"
#include "me/controller/command/constant/ConstCmdBuildOpeFace.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/controller/command/userface/BuildCardAction.h"
#include "me/controller/command/userface/BuildFeatureCard.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/InteractProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/userface/MdiBuildOpeFace.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/map/UIBreedGet.h"
#include "me/view/panel/sneakFight/UIStealFoodResultAlert.h"
#include "me/view/panel/userface/UIBuildOpeMenuFace.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBodies.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/MapBase.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::userface {

using C = constant::ConstCmdBuildOpeFace;
using me::constant::SubCategoryIdConst;
using me::model::proxy::UserProxy;
using me::model::vo::PetVo;
using me::model::vo::map::GameMapItem;
using me::view::scene::SceneBody;
using platform::data::Value;

namespace {
// Notices for the player, in this order: the breeding produced no pet, the stealing limit is
// reached, no crop is planted here, and the attempt brought no food.
constexpr const char* kNoPetBred = "此次培育失败，您未培育出任何神兽，请再接再厉~~";
constexpr const char* kGreedy = "做人不要太贪心哦，您今天的偷取此数已达上限，明天再来吧！";
constexpr const char* kNoCrop = "没有农作物种植在次处！";
constexpr const char* kUnlucky = "这次您的运气太差了，没有偷到食物";

// The candidates never sent, whatever their elements.
const std::set<std::string> kExcluded = {"30701", "30702", "30703", "30704", "30708", "30709",
                                         "30710", "30711", "31012", "31013", "31014", "31015"};

// Without a current facade the message is dropped silently.
void send(const std::string& name, std::shared_ptr<SceneBody> body, const std::string& type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}

std::shared_ptr<SceneBody> bodyOf(const CmdBuildOpeFace::Building& building) {
    auto body = std::make_shared<SceneBody>();
    body->buildings.push_back(building);
    return body;
}

// The menu is redrawn for the building: a card locked while its call ran takes taps again.
void redrawMenu(const CmdBuildOpeFace::Building& building) {
    send(C::BuildOpeMenuCommand, bodyOf(building), C::BuildOpeMenuCommand_refreshCardView);
}

std::int32_t intOf(const Value& v) {
    const double d = v.toNumber();
    if (!std::isfinite(d)) return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(d), -2147483648.0, 2147483647.0));
}

// Keeps empty parts: "a,,b" gives three entries, "a," gives "a" and an empty one, and an empty
// text gives a single empty entry.
std::vector<std::string> splitText(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t at = 0;
    // The comparison includes the size itself, so a separator at the very end still yields its
    // empty last part.
    while (at <= s.size()) {
        const auto next = s.find(sep, at);
        out.push_back(s.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return out;
}

// Fills the name into a configured message. The name is escaped before the colour markup is put
// around it; in the other order the colour tags would be escaped as well and appear as text.
std::string messageWithName(const char* id, const std::string& name) {
    const auto msg = me::model::proxy::MessageProxy::getInstance().getMessageById(id);
    const std::string coloured =
        fw::utils::Sutil::colorText(fw::utils::Sutil::escapeHtml(name), 0xFF0000, 20);
    return fw::utils::Sutil::repleaseTxt(msg ? std::optional<std::string>(msg->content) : std::nullopt,
                                         {Value(coloured)});
}
}  // namespace

// Registers the menu's mediator unless one is already there, so it can be called before each use.
// Hiding the menu removes the mediator, and the next show or building tap brings it back.
void CmdBuildOpeFace::ensureMediator() {
    auto* f = facade();
    if (f && !f->hasMediator(me::view::mediator::userface::MdiBuildOpeFace::NAME))
        f->registerMediator(std::make_shared<me::view::mediator::userface::MdiBuildOpeFace>(
            me::view::panel::userface::UIBuildOpeMenuFace::getInstance()));
}

std::shared_ptr<SceneBody> CmdBuildOpeFace::resolve(const platform::mvc::Notification& note) {
    return me::view::scene::SceneBodies::resolve(note);
}

// The building is the first one in the resolved body, or null when there is no body or it is
// empty. A non-null building therefore implies a non-null body, which the later branches rely on.
// An unknown type does nothing.
void CmdBuildOpeFace::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const auto body = resolve(note);
    const Building building = body && !body->buildings.empty() ? body->buildings[0] : nullptr;
    if (type == C::BuildOpeMenuCommand_show) {
        // The mediator has to be registered before the message is passed on, otherwise it would
        // miss it.
        ensureMediator();
        sendNotification(note.withName(C::BuildOpeMenuCommand_show));
    } else if (type == C::BuildOpeMenuCommand_hide) {
        // Hiding is announced while the mediator is still registered; removing it first would keep
        // the message from reaching it.
        sendNotification(note.withName(C::BuildOpeMenuCommand_hide));
        if (auto* f = facade()) f->removeMediator(me::view::mediator::userface::MdiBuildOpeFace::NAME);
    } else if (type == C::BuildOpeMenuCommand_refreshCardView) {
        // The resolved body is preferred; a notification without one is passed on with what it
        // already carries.
        if (body)
            sendNotification(C::BuildOpeMenuCommand_refreshCardView, body);
        else
            sendNotification(note.withName(C::BuildOpeMenuCommand_refreshCardView));
    } else if (type == C::BuildOpeMenuCommand_item_click) {
        ensureMediator();
        // No menu opens in these states. In the collecting code below, state 1 is a habitat's
        // gold, state 2 the experience of a finished building and state 6 a farm's food.
        if (!building || building->state == 1 || building->state == 2 || building->state == 6) return;
        sendNotification(C::BuildOpeMenuCommand_item_click, body);
        // The main face gives way to the menu; a tap beside the buildings reverses this by hiding
        // the menu and showing the face again.
        sendNotification("UserFaceCommand", body, "UserFaceCommand_hide");
    } else if (type == C::BuildOpeMenuCommand_no_item_click) {
        // Unlike the hide type above, this leaves the mediator registered.
        sendNotification(note.withName(C::BuildOpeMenuCommand_hide));
        sendNotification(note.withName("UserFaceCommand", "UserFaceCommand_show"));
    } else if (type == C::BuildOpeMenuCommand_card_click) {
        if (!building) return;
        // While the player picks buildings for a chain, card taps are ignored.
        if (building->mapBase &&
            building->mapBase->operatingState == me::view::scene::map::OperatingStateConst::Liansuo)
            return;
        // The card number comes in values[0] and the optional pet in pets[0]. A value that is not
        // a number is dropped here, since intOf could turn it into a card number.
        const Value t = body->value(0);
        if (!t.isNumber()) return;
        cardClick(building, intOf(t), body->pets.empty() ? nullptr : body->pets[0]);
    } else if (type == C::BuildOpeMenuCommand_itemClick_stealItem) {
        if (building && body->value(0).isNumber() && intOf(body->value(0)) == 1) stealFood(building);
    }
}

// Expects a non-null building, which execute has checked. The pet may be null and matters to the
// egg card and to some of the feature cards.
void CmdBuildOpeFace::cardClick(const Building& building, std::int32_t type,
                                const std::shared_ptr<PetVo>& pet) {
    switch (type) {
        case 1:
            BuildCardAction::removeOrSell(building);
            return;
        case 2:
            BuildCardAction::speedUp(building);
            return;
        case 3:
            BuildCardAction::move(building);
            return;
        case 4:
            BuildCardAction::levelUp(building);
            return;
        case 9:
            BuildCardAction::egg(building, pet);
            return;
        case 26:
            BuildCardAction::chain(building);
            return;
        case 27:
            BuildCardAction::unchain(building);
            return;
        case 8:
            collect(building);
            return;
        case 11:
            // Passing true marks the call as coming from a card, so that the menu is redrawn if
            // the call fails.
            collectGold(building, true);
            return;
        // These numbers are accepted without any action here; listing them keeps them out of the
        // fallback and its log line.
        case 5:
        case 16:
        case 17:
            return;
        default:
            if (!BuildFeatureCard::open(building, type, pet))
                App::log().debug(this, "card action not built yet:", type);
    }
}

// Chooses the payout to request. Habitats are recognised by category and tested first, the other
// special buildings by subcategory, and whatever remains pays out only in state 2. A state that
// matches no branch sends nothing.
void CmdBuildOpeFace::collect(const Building& building) {
    const auto& r = building->itemBuild();
    if (!r) return;
    auto& proxy = me::model::proxy::BuildProxy::getInstance();
    const std::int32_t state = building->state;
    const std::string& sub = r->subcategoryId;
    if (r->categoryId == me::constant::CategoryIdConst::Habitat) {
        if (state == 1)
            collectGold(building, false);
        else if (state == 2)
            proxy.collectBuildFinishExp(r->index);
    } else if (sub == SubCategoryIdConst::Breed || sub == SubCategoryIdConst::cultivatetree) {
        // State 9 is a breeding building with an egg to fetch; in any other state the experience
        // for finishing the building is requested.
        if (state == 9)
            collectEgg(building);
        else
            proxy.collectBuildFinishExp(r->index);
    } else if (sub == SubCategoryIdConst::Farm) {
        if (state == 2)
            proxy.collectBuildFinishExp(r->index);
        else if (state == 6)
            collectFood(building);
    } else if (sub == SubCategoryIdConst::Obstacle) {
        // An obstacle's experience is requested without looking at its state.
        proxy.collectBlockExp(r->index);
    } else if (state == 2) {
        proxy.collectBuildFinishExp(r->index);
        if (sub != SubCategoryIdConst::blastfurnace) return;
        // The furnace's upgrade popup comes at once, without waiting for the payout.
        auto body = std::make_shared<SceneBody>();
        body->records.push_back(r);
        if (auto* f = platform::mvc::Facade::current())
            f->sendNotification("ConstDanluLeveup", body, "ConstDanluLeveup_show");
    }
}

// Collects a habitat's gold, started either by the card or by a tap on the building. The two
// differ in how the payout is shown and in whether a failure redraws the menu.
void CmdBuildOpeFace::collectGold(const Building& building, bool fromCard) {
    const auto& r = building->itemBuild();
    if (!r || r->categoryId != me::constant::CategoryIdConst::Habitat) return;
    const std::weak_ptr<GameMapItem> weak = building;
    me::model::proxy::BuildProxy::getInstance().collectHabitatGoldOf(
        *building,
        [weak, fromCard](const Value& reply) {
            auto b = weak.lock();
            if (!b) return;
            // Without a numeric planGold the stored amount stays as it was. The card still has to
            // be unlocked, hence the redraw before leaving.
            if (!reply.isObject() || !reply.has("planGold") || !reply["planGold"].isNumber()) {
                App::log().error("CmdBuildOpeFace", "collect reply without planGold");
                if (fromCard) redrawMenu(b);
                return;
            }
            // The amount is stored before the payout starts, so both ways of paying out below find
            // the server's figure in the building. The local copy keeps it for the log line.
            b->currentConins = reply["planGold"].toNumber();
            const double gold = b->currentConins;
            // From the card, the scene is told to run the collection; from the building, the
            // building pays out itself.
            if (fromCard)
                send(me::controller::command::scene::ConstCmdScene::NAME, bodyOf(b),
                     me::controller::command::scene::ConstCmdScene::SceneCommand_collect_habit_gold);
            else
                b->chargeMoney();
            App::log().info("CmdBuildOpeFace", "collected", gold, "gold; the player has",
                            UserProxy::getInstance().user()->gold());
        },
        [weak, fromCard](const Value&) {
            // A failed call that began on the building has locked no card, so there is nothing to
            // redraw.
            if (auto b = weak.lock(); b && fromCard) redrawMenu(b);
        });
}

// Reads the record without a test, because collect has already left when there is none.
void CmdBuildOpeFace::collectFood(const Building& building) {
    const std::weak_ptr<GameMapItem> weak = building;
    me::model::proxy::BuildProxy::getInstance().collectFood(
        building->itemBuild()->index, [weak](const Value& reply) {
            auto b = weak.lock();
            if (!b || !reply.isObject()) return;
            // A negative amount is raised to 0 before it reaches the building.
            b->chargeFood(std::max(intOf(reply["foodNum"]), 0));
            const std::int32_t fruits = intOf(reply["count"]);
            // The breeding result popup is reused to show the fruits that came with the harvest; a
            // count of 0 opens no popup.
            if (fruits != 0)
                me::view::panel::map::UIBreedGet::getInstance()->GetShow(0, "", nullptr, 0, 1, false, {},
                                                                         fruits);
        });
}

// Builds the list of pets that may come out of a breeding, joined by underscores, from the
// parents' elements and categories. Neither the sorted elements nor the average depends on which
// parent comes first, so swapping the parents gives the same list.
std::string CmdBuildOpeFace::candidateList(const PetVo& first, const PetVo& second) {
    // The average of the two categories is rounded up: 2 and 5 give 3.5, so m is 4 and the
    // categories 3 to 5 are admitted below. Text that is not a number counts as 0.
    const double m = std::ceil((std::atof(first.category.c_str()) + std::atof(second.category.c_str())) / 2);
    std::vector<std::string> letters;
    // Gathers the distinct elements of both parents: "a,b" and "b,c" give a, b and c.
    for (const auto& l : splitText(first.attributes + "," + second.attributes, ','))
        if (std::find(letters.begin(), letters.end(), l) == letters.end()) letters.push_back(l);
    std::sort(letters.begin(), letters.end());
    const auto& catalog = me::model::proxy::BuildProxy::getInstance();
    std::string out;
    // Equal positions ask for a single element, different ones for a pair, in both orders. The
    // elements a and b give the keys "a", "a,b", "b,a" and "b".
    for (std::size_t i = 0; i < letters.size(); ++i)
        for (std::size_t j = 0; j < letters.size(); ++j) {
            const std::string key = i == j ? letters[i] : letters[i] + "," + letters[j];
            for (const auto& id : catalog.getDragonIdByElement(key)) {
                // The empty test has to come first, because the next one reads the first
                // character.
                if (id.empty() || id[0] == '4' || kExcluded.count(id)) continue;
                const auto pet = catalog.getDragonById(id);
                if (!pet) continue;
                const double c = std::atof(pet->category.c_str());
                // Both ends of the range are admitted.
                if (c < m - 1 || c > m + 1) continue;
                if (!out.empty()) out += "_";
                out += id;
            }
        }
    return out;
}

// Sends the finished breeding to the server and applies the outcome when the reply arrives: the
// parents are released, the player's breeding values updated, and the new pet put into the store
// or the hatchery. Nothing is changed locally before the reply.
void CmdBuildOpeFace::collectEgg(const Building& building) {
    const auto& r = building->itemBuild();
    const auto& map = UserProxy::getInstance().map;
    // The record is tested before its parent list, since the later conditions dereference it.
    // Fewer than two parents ends the call with a log entry.
    if (!r || !map || !r->petVoArr || r->petVoArr->size() < 2) {
        App::log().error(this, "egg collect without two parents:", r ? r->index : "");
        return;
    }
    const auto p1 = (*r->petVoArr)[0], p2 = (*r->petVoArr)[1];
    if (!p1 || !p2) return;
    // The index for the new egg is chosen before the call and sent along. The reply handler gives
    // the same index to the local egg, so both sides use one index for it.
    const std::string eggIndex = map->getEggNewIndex();
    const auto& scene = me::view::scene::SceneBase::getInstance();
    // Finds the building a parent lives in. The result may be null, and the two helpers below then
    // supply an empty text instead of reading a record.
    const auto habitat = [&](const PetVo& p) {
        return scene ? scene->getGameMapItemByItemIndex(p.habitatId) : nullptr;
    };
    auto* h1 = habitat(*p1);
    auto* h2 = habitat(*p2);
    const auto listOf = [](GameMapItem* h) {
        return h && h->itemBuild() ? h->itemBuild()->petIndexListStr() : "";
    };
    const auto goldOf = [](GameMapItem* h) { return h && h->itemBuild() ? h->itemBuild()->collect : ""; };
    const std::weak_ptr<GameMapItem> weak = building;
    me::model::proxy::BuildProxy::getInstance().collectEgg(
        r->index, eggIndex, listOf(h1), goldOf(h1), listOf(h2), goldOf(h2), candidateList(*p1, *p2),
        me::model::proxy::ZumbraProxy::getInstance().dragonBreed_PutInStore_First,
        [weak, p1, p2, eggIndex](const Value& reply) {
            // A reply that is not an object leaves the parents, the player and the map unchanged.
            if (!reply.isObject()) return;
            // The parents are held by shared pointers, so they are released even if the breeding
            // building has gone in the meantime.
            p1->workPosition = 0;
            p2->workPosition = 0;
            // The parents go home only now that the server has the egg.
            if (auto b = weak.lock()) b->removeMateDragon();
            auto& user = *UserProxy::getInstance().user();
            // The old level is saved before the reply overwrites it, because the result popup is
            // given the level from before this breeding.
            const std::int32_t before = user.nurturingDivisionLevel;
            // Values missing from the reply keep what the player already has instead of dropping
            // to 0.
            if (reply.has("nurturingDivisionLevel"))
                user.nurturingDivisionLevel = intOf(reply["nurturingDivisionLevel"]);
            if (reply.has("nurturingDivisionExp"))
                user.nurturingDivisionExp = intOf(reply["nurturingDivisionExp"]);
            if (reply.has("fortunateValue")) user.fortunateValue = intOf(reply["fortunateValue"]);
            const std::int32_t exp = reply.has("addexp") ? intOf(reply["addexp"]) : 0;
            // Stays null when the reply has no egg id or the catalogue does not know it; the
            // failure text then remains in place.
            std::shared_ptr<PetVo> pet;
            if (reply.has("eggId") && !reply["eggId"].isNil())
                pet = me::model::proxy::BuildProxy::getInstance().getDragonById(reply["eggId"].toString());
            std::string text = kNoPetBred;
            const auto& island = UserProxy::getInstance().map;
            if (pet && island) {
                // The pet goes to the store when the player has chosen that or when there is no
                // room for another egg. Otherwise it becomes an egg on the map.
                if (me::model::proxy::ZumbraProxy::getInstance().dragonBreed_PutInStore_First ||
                    island->isEggFull) {
                    island->putInStore(pet);
                    text = messageWithName(me::model::proxy::RemainderIdConst::PutStoreWhenBreedEggShop,
                                           pet->name);
                } else {
                    // The index has to be set before the egg is added, so that the map receives it
                    // under the index sent to the server.
                    pet->index = eggIndex;
                    island->addEgg(pet, false);
                    text = messageWithName(me::model::proxy::RemainderIdConst::PutHatchWhenBreedEggShop,
                                           pet->name);
                    auto body = std::make_shared<SceneBody>();
                    body->pets.push_back(pet);
                    body->values = Value::array({1});
                    send(me::controller::command::scene::ConstCmdScene::NAME, body,
                         me::controller::command::scene::ConstCmdScene::SceneCommand_putItemToMap);
                }
            }
            // The popup appears after a failed breeding too, with a null pet and the experience
            // gained.
            me::view::panel::map::UIBreedGet::getInstance()->GetShow(before, text, pet, exp);
        });
}

// Steals from one farm of the home being visited. The limit is checked before the server is asked,
// and the bookkeeping is done in the reply handler.
void CmdBuildOpeFace::stealFood(const Building& farm) {
    auto& interact = me::model::proxy::InteractProxy::getInstance();
    // Without loaded parameters the limit is 5: with a count of 4 one more attempt goes out, with
    // 5 the notice appears.
    const auto& params = me::model::proxy::GameProxy::getInstance().GlobalParam();
    const std::int32_t max = params ? params->SneakIntoOnce_StealFood_MaxCount : 5;
    if (interact._sneakInfoModel.stealCount >= max) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kGreedy);
        return;
    }
    // Despite the name, visitor() supplies the owner of the home being robbed; the player who
    // steals is user().
    const auto& visitor = UserProxy::getInstance().visitor();
    if (!visitor || !farm->itemBuild()) return;
    const std::string farmIndex = farm->itemBuild()->index;
    const std::weak_ptr<GameMapItem> weak = farm;
    // The farm's index is captured separately, so the theft can be recorded even when the farm
    // object no longer exists.
    interact.SneakIntoTargetHomeStealFood(
        visitor->openid.toString(), farmIndex, [weak, farmIndex, max](const Value& reply) {
            auto& ip = me::model::proxy::InteractProxy::getInstance();
            const std::string own = UserProxy::getInstance().user()->openid.toString();
            // A reference, so that the record shared through the proxy is changed. A missing
            // structure is created first, and the entry ends up at myfarms, then the farm's index,
            // then the thief's openid, holding the gain.
            Value& info = ip.targetHomeSneakinfo;
            if (!info.isObject() || !info["myfarms"].isObject())
                info = Value::object({{"myfarms", Value::object()}});
            Value farms = info["myfarms"];
            Value robbers = farms[farmIndex].isObject() ? farms[farmIndex] : Value::object();
            // After this entry is set, the levels are written back from the inside out: robbers
            // into farms, then farms into info. Leaving out a step could lose the entry wherever
            // the level above was just created.
            robbers.set(own, reply.isObject() ? reply["gain"] : Value());
            farms.set(farmIndex, robbers);
            info.set("myfarms", farms);
            // Counts the attempt whatever the reply says, a fight or an empty farm included.
            ++ip._sneakInfoModel.stealCount;
            auto b = weak.lock();
            // The icon is rebuilt after the theft has been recorded and counted, so it can take
            // both into account.
            if (b) b->initSneakMcIconShow();
            // Reaching the limit concerns more than this farm, so the icons of all buildings on
            // the current map are rebuilt. With a limit of 5 this happens as the count goes from 4
            // to 5.
            if (ip._sneakInfoModel.stealCount >= max)
                if (const auto& scene = me::view::scene::SceneBase::getInstance(); scene && scene->curMap)
                    for (const auto& each : scene->curMap->buildingArr())
                        each->initSneakMcIconShow();
            if (auto* f = platform::mvc::Facade::current())
                f->sendNotification("UserFaceTopRightCommand", Value(),
                                    "UserHeadInfoCommand_stealCountChanged_back");
            const std::string type = reply.isObject() ? reply["type"].toString() : "";
            // The food taken comes once, with this reply: a steal's, or a won guards' battle's.
            const std::int64_t taken = me::model::proxy::InteractProxy::stolenFood(reply);
            if (taken > 0) UserProxy::getInstance().changeUserInfo("f", static_cast<double>(taken));
            // The reply type decides what the player sees. A fight opens the discovery panel with
            // the whole reply, which leaves the food notices to the other outcomes.
            if (type == "fight") {
                if (auto* f = platform::mvc::Facade::current())
                    f->sendNotification("SneakBeFoundCommand", Value::array({reply}),
                                        "SneakBeFoundCommand_show");
            } else if (type == "nofarm") {
                me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kNoCrop);
                // The server reports no crop, so the local farm drops the planting it still shows.
                if (b) b->clearFarmPlanting();
            } else if (reply.isObject() && intOf(reply["food"]) > 0) {
                me::view::panel::sneakFight::UIStealFoodResultAlert::show(reply["food"]);
            } else {
                // Reached when the reply holds no positive food amount, and also when it is not an
                // object at all.
                me::view::panel::alert::useAlert::UIInfoMsgAlert::show(kUnlucky);
            }
        });
}

}  // namespace me::controller::command::userface
