/*
 * Runs the feeding panel and what can be started from it: moving, selling, evolving and promoting
 * a pet, or leaving for the shop, the payment or an item's source. Single feeds change the pet's
 * feed count and the player's food on the client at once, without a call. The server hears of them
 * when the panel closes, as one count with the food spent, and a refusal takes both back. Actions
 * that leave the panel close it first, so the feeds go ahead of what follows. Selling and
 * promoting change the island after the server's answer.
 */
#include "me/controller/command/map/CmdPetFeedMap.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/controller/command/constant/ConstCmdBuildOpeFace.h"
#include "me/controller/command/constant/ConstCmdPetEvolve.h"
#include "me/controller/command/constant/ConstCmdPetFeed.h"
#include "me/controller/command/constant/ConstCmdPetScene.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/PetFeed.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/map/MdiPetFeed.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/PetFeedBody.h"
#include "me/view/panel/map/PetFeedRules.h"
#include "me/view/panel/map/UIPanelPromote.h"
#include "me/view/panel/map/UIPetFeedMap.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "platform/data/Saturating.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::map {

using C = constant::ConstCmdPetFeed;
using Scene = me::controller::command::scene::ConstCmdScene;
using me::model::proxy::UserProxy;
using me::model::vo::PetVo;
using me::view::panel::map::PetFeedBody;
using me::view::panel::map::PetFeedRules;
using me::view::panel::map::UIPetFeedMap;
using me::view::scene::SceneBody;
using platform::data::Saturating;
using platform::data::Value;

namespace {
void send(const std::string& name, std::shared_ptr<PetFeedBody> body, const std::string& type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}

void sendPlain(const std::string& name, Value body, const std::string& type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}

// Sends the scene a request about the body's building and pet. An absent one is left out, so the
// lists hold no null entries.
void toScene(const char* type, const PetFeedBody& body) {
    auto s = std::make_shared<SceneBody>();
    if (body.building) s->buildings.push_back(body.building);
    if (body.pet) s->pets.push_back(body.pet);
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(Scene::NAME, s, type);
}

// A pet without a known building has no card to redraw, and nothing is sent.
void refreshMenu(const PetFeedBody& body) {
    if (!body.building) return;
    auto s = std::make_shared<SceneBody>();
    s->buildings.push_back(body.building);
    if (auto* f = platform::mvc::Facade::current())
        f->sendNotification(constant::ConstCmdBuildOpeFace::BuildOpeMenuCommand, s,
                            constant::ConstCmdBuildOpeFace::BuildOpeMenuCommand_refreshCardView);
}

// Several lists show the same pets, each under its own command; a change to a pet has to reach all
// of these or one of them would show old values. A new list of pets belongs here too.
void petListsChanged() {
    sendPlain("PetListCommand", Value(), "PetListCommand_callback");
    sendPlain("FightConfigPetListCommand", Value(), "FightConfigPetListCommand_petChanged_callBack");
    sendPlain("FightSelectDragonCommand", Value(), "FightSelectDragonCommand_petChanged_CallBack");
    sendPlain("KingFightCommand_Config", Value(), "ConfigKingFightCommand_petChanged_CallBack");
    sendPlain("InteractConfigFightTeamCommand", Value(),
              "InteractConfigFightTeamCommand_petChanged_CallBack");
}

// Fills the argument into a configured message. An unknown id is passed on as nullopt, so no
// missing record is read.
std::string message(const char* id, const std::string& arg) {
    const auto msg = me::model::proxy::MessageProxy::getInstance().getMessageById(id);
    return fw::utils::Sutil::repleaseTxt(msg ? std::optional<std::string>(msg->content) : std::nullopt,
                                         {Value(arg)});
}

std::string idlePets(const PetFeedBody& body) {
    return PetFeedRules::idlePets(body.building.get());
}

std::string gathered(const PetFeedBody& body) {
    return PetFeedRules::gathered(body.building.get());
}

// The row depends on the pet's present level, so it must be read again after a feed instead of
// being kept.
std::shared_ptr<me::model::vo::PetFeed> feedRecordOf(const PetVo& pet) {
    return me::model::proxy::BuildProxy::getInstance().getDragonFeedByLevel(std::to_string(pet.petLvl()));
}

// The warning of a feed at the altar's cap, by the island's altar.
std::string altarWarning() {
    // The first reason that applies decides the text: no altar, altar not valid, altar unfinished,
    // altar at its highest level. When none applies, the altar can still be raised, and the text
    // is the same as for no altar.
    const auto& scene = me::view::scene::SceneBase::getInstance();
    const auto* altar = scene ? scene->totemBuilding : nullptr;
    if (!altar || !altar->itemBuild()) return "建造高级的祭坛可以提高兽的上限等级哦！";
    // State 11 has to be tested before the next line, which would take it for an unfinished altar
    // because it isn't 0 either.
    if (!altar->itemBuild()->isVaild() || altar->state == 11) return "地图中的祭坛还没有激活！";
    if (altar->state != 0) return "地图中的祭坛还没有建造完成！";
    // Reached with a finished, valid altar. One that can't be raised further means the pet's level
    // limit is final.
    if (!altar->itemBuild()->canLvup()) return "神兽等级已经达到上限，无法继续喂养！";
    return "建造高级的祭坛可以提高兽的上限等级哦！";
}
}  // namespace

void CmdPetFeedMap::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const auto body = note.bodyAs<PetFeedBody>();
    // Hide and the user info update come before the body check. The promotion panel's close sends
    // the update with a plain value, and the check would swallow it.
    if (type == C::DragonFeedCommand_hide) {
        // The mediator must hear the hide before it is removed.
        sendNotification(note.withName(C::DragonFeedCommand_hide));
        if (auto* f = facade()) f->removeMediator(me::view::mediator::map::MdiPetFeed::NAME);
        return;
    }
    if (type == C::DragonFeedCommand_updateUserInfo) {
        sendNotification(note.withName(C::DragonFeedCommand_updateUserInfo));
        return;
    }
    // The remaining requests read their pet, building or values from the body, so without one
    // there is nothing to do.
    if (!body) return;
    if (type == C::DragonFeedCommand_show) {
        show(*body);
    } else if (type == C::DragonFeedCommand_DragonFeedEntries_Back) {
        entries(*body);
    } else if (type == C::DragonFeedCommand_feed) {
        feed(*body);
    } else if (type == C::DragonFeedCommand_oneKeyFeed) {
        oneKey(*body);
    } else if (type == C::DragonFeedCommand_close) {
        // Closing is passed on as a second request with a copy of the body, whose values hold the
        // feed count and the food spent.
        send(C::DragonFeedCommand, std::make_shared<PetFeedBody>(*body),
             C::DragonFeedCommand_closeAndSendMsg);
    } else if (type == C::DragonFeedCommand_closeAndSendMsg) {
        closeAndSend(*body);
    } else if (type == C::DragonFeedCommand_move) {
        move(*body);
    } else if (type == C::DragonFeedCommand_sell) {
        sell(*body);
    } else if (type == C::DragonFeedCommand_evolve) {
        evolve(*body);
    } else if (type == C::DragonFeedCommand_PromoteBtn) {
        promote(*body);
    } else if (type == C::DragonFeedCommand_shop) {
        // The third value of the body goes along to the shop as the second element of its target.
        leaveFor(*body, "ShopPanelCommand", "ShopPanelCommand_back", Value::array({5, body->value(2)}));
    } else if (type == C::DragonFeedCommand_pay) {
        leaveFor(*body, "PayCommand", "PayCommand_callPay", Value());
    } else if (type == C::DragonFeedCommand_CaiLiaoBtn) {
        // Following a source ends the feeding and closes the pet scene.
        if (!body->value(0).isNil()) {
            // The pet scene is closed by the callback, not here, so it stays open until the item
            // window calls back.
            auto getAway = std::make_shared<me::view::panel::xiulian::CultivateBody>();
            getAway->itemId = body->value(0).toString();
            getAway->closeCallback = [] {
                using S = constant::ConstCmdPetScene;
                sendPlain(S::CmdPetScene, Value::array({"weiyang"}), S::CmdPetScene_close);
            };
            if (auto* f = facade())
                f->sendNotification("CmdItemGetAway", getAway, "ConstCmdItemGetAway_show");
        }
    }
}

// The order matters: the mediator is registered, then the feeding data is requested, then the show
// goes out. The two notifications get separate copies of the body, so filling one leaves the other
// as it was.
void CmdPetFeedMap::show(const Body& body) {
    auto* f = facade();
    if (f && !f->hasMediator(me::view::mediator::map::MdiPetFeed::NAME))
        f->registerMediator(
            std::make_shared<me::view::mediator::map::MdiPetFeed>(UIPetFeedMap::getInstance()));
    send(C::DragonFeedCommand, std::make_shared<PetFeedBody>(body),
         C::DragonFeedCommand_DragonFeedEntries_Back);
    sendNotification(C::DragonFeedCommand_show, std::make_shared<PetFeedBody>(body));
}

// Answers with a copy of the request, completed with the feeding row for the pet's level and the
// player's record. The caller's body is not changed.
void CmdPetFeedMap::entries(const Body& body) {
    if (!body.pet) return;
    auto out = std::make_shared<PetFeedBody>(body);
    out->feed = feedRecordOf(*body.pet);
    out->user = UserProxy::getInstance().user();
    sendNotification(C::DragonFeedCommand_DragonFeedEntries_Back, out);
}

// One feed, made on the client alone. The checks on row, food, level limit and user run before the
// first change, so a feed that is turned down leaves count and food untouched. The server is told
// later, through sendFeeds.
void CmdPetFeedMap::feed(const Body& body) {
    if (!body.pet) return;
    PetVo& pet = *body.pet;
    const auto record = feedRecordOf(pet);
    // A missing price becomes NaN, which the finite test below catches together with a broken one.
    // Zero remains a valid price.
    const double price = PetFeedRules::feedPrice(record.get()).value_or(NAN);
    if (!std::isfinite(price)) {
        App::log().error("CmdPetFeedMap", "no feeding row for level " + std::to_string(pet.petLvl()));
        return;
    }
    // Has the player's means checked against the food price; the other three amounts are 0 here. A
    // false result ends the feed before anything is changed.
    if (!me::model::proxy::PayProxy::getInstance().checkUser(0, 0, 0, price)) return;
    const auto& scene = me::view::scene::SceneBase::getInstance();
    // The level limit holds for a pet that isn't waiting to advance. With a limit of 20, a pet at
    // 20 gets the altar warning and one at 19 is fed. Without a scene the limit is unknown and
    // isn't applied.
    if (!pet.isNeedAdvance() && scene && pet.petLvl() >= scene->getPetMaxLvl()) {
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(altarWarning());
        return;
    }
    const auto& user = UserProxy::getInstance().user();
    if (!user) return;
    // Both sums saturate, so they stop at the limits of their type instead of wrapping. With 100
    // food and a price of 30, the player keeps 70.
    pet.feedCount = Saturating::add(pet.feedCount, 1);
    user->setFood(Saturating::sub(user->food(), price));
    UserProxy::getInstance().setUser();
    auto out = std::make_shared<PetFeedBody>(body);
    out->user = user;
    // Read anew, since the feed just counted may have changed the level and with it the row.
    out->feed = feedRecordOf(pet);
    // The price goes to the panel as the sole value, as it was before the feed and not by the new
    // row.
    out->values = Value::array({price});
    sendNotification(C::DragonFeedCommand_feed, out);
}

// Many feeds in one step. The first value is the feed count the pet ends up with, not a number to
// add, and the second is the food for it. A pet at 4 feeds with values 9 and 50 and 80 food in
// hand ends at 9 feeds and 30 food.
void CmdPetFeedMap::oneKey(const Body& body) {
    if (!body.pet) return;
    const Value count = body.value(0);
    const double cost = body.value(1).toNumber();
    const auto& user = UserProxy::getInstance().user();
    // Checked before any change: a count that isn't a number, a negative or non-finite cost, or
    // one above the food in hand stops here. A cost equal to the food passes and leaves 0.
    if (!user || !count.isNumber() || !std::isfinite(cost) || cost < 0 || cost > user->food()) return;
    body.pet->feedCount = static_cast<std::int32_t>(count.toInt());
    user->setFood(user->food() - cost);
    UserProxy::getInstance().setUser();
    auto out = std::make_shared<PetFeedBody>(body);
    out->user = user;
    out->values = Value::array({cost});
    sendNotification(C::DragonFeedCommand_oneKeyFeed, out);
}

// Reports feeds the client has already made; count is their number and food their whole price.
// Success needs no handler because pet and food are up to date. The failure handler needs both
// figures to undo exactly this batch.
void CmdPetFeedMap::sendFeeds(const Body& body, std::int32_t count, double food) {
    if (count == 0 || !body.pet) return;
    const auto pet = body.pet;
    const auto building = body.building;
    // A broken amount becomes 0, so that a refusal can't spoil the player's food with NaN.
    if (!std::isfinite(food)) food = 0;
    // On refusal the feeds are subtracted from the count as it is then, so later feeds survive: 7
    // less 3 leaves 4. The floor of 0 keeps 2 less 3 from going negative.
    me::model::proxy::ZumbraProxy::getInstance().feedDragon(
        pet->index, count, idlePets(body), gathered(body), {}, [pet, building, count, food](const Value&) {
            // The server kept the pet as it was: so does the client, food included.
            pet->feedCount = std::max(0, Saturating::sub(pet->feedCount, count));
            // The food is given back by adding to the present amount, not by restoring an old one,
            // so whatever was spent or earned during the call is kept.
            if (const auto& user = UserProxy::getInstance().user()) {
                user->setFood(Saturating::add(user->food(), food));
                UserProxy::getInstance().setUser();
            }
            App::log().warn("CmdPetFeedMap", "feed call refused: " + std::to_string(count) +
                                                 " feeds of pet " + pet->index + " taken back, " +
                                                 std::to_string(Value(food).toInt()) + " food given back");
            if (const auto& scene = me::view::scene::SceneBase::getInstance()) scene->dragonCurCoin(*pet);
            // A small body made for the menu refresh, since the request's own body isn't captured.
            PetFeedBody again;
            again.pet = pet;
            again.building = building;
            refreshMenu(again);
            petListsChanged();
        });
    // Runs without waiting for the reply, as the client already counts the feeds. The refusal
    // handler repeats it after taking them back.
    if (const auto& scene = me::view::scene::SceneBase::getInstance()) scene->dragonCurCoin(*pet);
    if (pet->petLvl() >= 15) UserProxy::getInstance().reSetImg_Arr(me::model::vo::ConfigText::toInt(pet->id));
}

// The end of a feeding session. A count of 0 makes no server call and skips the activity check,
// but the menu, the lists and the hide still follow, so the panel closes either way.
void CmdPetFeedMap::closeAndSend(const Body& body) {
    const auto count = static_cast<std::int32_t>(body.value(0).toInt());
    sendFeeds(body, count, body.value(1).toNumber());
    if (count > 0) me::model::proxy::ActivityProxy::getInstance().initSevenDatsHasOkID6("leve");
    refreshMenu(body);
    petListsChanged();
    // Sent last. The hide branch reads nothing from the body, so an empty one will do.
    send(C::DragonFeedCommand, std::make_shared<PetFeedBody>(), C::DragonFeedCommand_hide);
}

// The feed panel closes first, then the pet scene is hidden, and only then is the target opened,
// so it doesn't come up while they are still being closed.
void CmdPetFeedMap::leaveFor(const Body&, const char* name, const char* type, Value target) {
    UIPetFeedMap::closeIfShown();
    sendPlain(constant::ConstCmdPetScene::CmdPetScene, Value(), constant::ConstCmdPetScene::CmdPetScene_hide);
    sendPlain(name, std::move(target), type);
}

void CmdPetFeedMap::move(const Body& body) {
    if (!body.pet) return;
    // Without building space the player is told so by name, and the panel stays open because
    // nothing has been closed yet.
    if (!body.pet->buildingSpace()) {
        me::view::panel::alert::useAlert::UIInfoMsgAlert::show(message("45", body.pet->name));
        return;
    }
    // The feed call is queued before anything of the move.
    UIPetFeedMap::closeIfShown();
    sendPlain(constant::ConstCmdPetScene::CmdPetScene, Value(), constant::ConstCmdPetScene::CmdPetScene_hide);
    // The body holds the pet and no building, as the new place is still to be chosen.
    auto s = std::make_shared<SceneBody>();
    s->pets.push_back(body.pet);
    if (auto* f = facade()) f->sendNotification(Scene::NAME, s, Scene::SceneCommand_put_dragon);
}

// Asks first, with the price in the text. The answer comes later, so pet and building are captured
// as shared pointers and not through the body, which is just a reference.
void CmdPetFeedMap::sell(const Body& body) {
    if (!body.pet) return;
    const auto pet = body.pet;
    const auto building = body.building;
    me::view::panel::alert::useAlert::UIQuerryMsgPopup::show(
        message("16", pet->sell_price), [pet, building](const std::string& button) {
            if (button != me::view::panel::alert::useAlert::UIQuerryMsgPopup::okBtn) return;
            // The feeds made go to the server first; then the sale, which changes the island and
            // the gold only once the server took it.
            UIPetFeedMap::closeIfShown();
            // The habitat's pet list is read after the confirmation, not when the question was
            // opened, so it matches the island at the time of the sale. No building gives an empty
            // list.
            const std::string list =
                building && building->itemBuild() ? building->itemBuild()->petIndexListStr() : std::string();
            PetFeedBody where;
            where.building = building;
            me::model::proxy::BuildProxy::getInstance().sellDragon(
                pet->index, list, gathered(where), [pet, building](const Value&) {
                    PetFeedBody sold;
                    sold.pet = pet;
                    sold.building = building;
                    // The scene handles the sale before the refreshes below, which would otherwise
                    // still show the pet.
                    toScene(Scene::SceneCommand_sell_dragon, sold);
                    me::model::proxy::ActivityProxy::getInstance().initSevenDatsHasOkID6("all");
                    send(C::DragonFeedCommand, std::make_shared<PetFeedBody>(), C::DragonFeedCommand_hide);
                    refreshMenu(sold);
                    sendPlain("UserHeadInfoCommand", Value(), "UserHeadInfoCommand_fightPower_changed");
                    sendPlain(constant::ConstCmdPetScene::CmdPetScene, Value(),
                              constant::ConstCmdPetScene::CmdPetScene_hide);
                    petListsChanged();
                    // The pet has left the island: the homeland score is counted again without it.
                    me::model::proxy::HomeProxy::getInstance().storeRecount();
                });
        });
}

// The feeds are sent and the panel is closed before the evolution opens, so the server receives
// them ahead of an evolve call. The new body carries the pet alone; counts and food already sent
// must not go along.
void CmdPetFeedMap::evolve(const Body& body) {
    if (!body.pet) return;
    closeAndSend(body);
    sendPlain(constant::ConstCmdPetScene::CmdPetScene, Value(), constant::ConstCmdPetScene::CmdPetScene_hide);
    auto out = std::make_shared<PetFeedBody>();
    out->pet = body.pet;
    send(constant::ConstCmdPetEvolve::NAME, out, constant::ConstCmdPetEvolve::ConstCmdPetEvolve_show);
}

// Raises the pet's category by one at the cost of a store item, whose id and number are the first
// two values. They are read out here because the reply handler outlives the body.
void CmdPetFeedMap::promote(const Body& body) {
    if (!body.pet) return;
    const auto pet = body.pet;
    const std::string bloodId = body.value(0).toString();
    const auto need = static_cast<std::int32_t>(body.value(1).toInt());
    me::model::proxy::ZumbraProxy::getInstance().zumbraCategoryUp(
        pet->index,
        [pet, bloodId, need](const Value& result) {
            // A reply can arrive and still mean no promotion: anything but the string "succeed" is
            // logged, and item and category stay as they are.
            if (!result.isString() || result.toString() != "succeed") {
                App::log().warn("CmdPetFeedMap", "promotion of pet " + pet->index + " not made");
                return;
            }
            const auto& map = UserProxy::getInstance().map;
            if (map)
                if (const auto held = map->getStoreStoneMapItemById(bloodId))
                    map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *held, need);
            // Taken before the category changes, so that the panel can set the old totals against
            // the new ones.
            const me::view::panel::map::UIPanelPromote::Totals before{pet->getAtk(), pet->getDef(),
                                                                      pet->getHP(), pet->getSpeed()};
            // The category is kept as text, so it is turned into a number, raised and written
            // back: "3" becomes "4". The homeland points and the panel below work with the new
            // value.
            pet->category = std::to_string(me::model::vo::ConfigText::toInt(pet->category) + 1);
            // The pet leaves its grade band for the next one.
            me::model::proxy::HomeProxy::getInstance().ChangeHomePointByPetCategory(*pet);
            // Of the two callbacks, the second sends the user info update with a plain value,
            // which the command accepts ahead of its body check.
            me::view::panel::map::UIPanelPromote::show(
                pet, before,
                [] {
                    if (auto* f = platform::mvc::Facade::current())
                        f->sendNotification(C::DragonFeedCommand_PromoteBtn, Value());
                },
                [] { sendPlain(C::DragonFeedCommand, Value(), C::DragonFeedCommand_updateUserInfo); });
            sendPlain("UserHeadInfoCommand", Value(), "UserHeadInfoCommand_fightPower_changed");
            petListsChanged();
        },
        [pet](const Value&) {
            // Nothing was changed before the call, so there is nothing to take back.
            App::log().warn("CmdPetFeedMap", "promotion of pet " + pet->index + " refused");
        });
}

}  // namespace me::controller::command::map
