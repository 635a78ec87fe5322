/*
 * Turns a scene note into one of three things: the same note resent under its type's name, a
 * notification for another feature, or a server call through a proxy. Buying and selling
 * buildings, and placing eggs or stored pets, change the local model before the answer arrives, so
 * their refusal callbacks must undo exactly what was done. Speed-up, obstacle removal and island
 * purchase change it after acceptance. Replies arrive after execute has returned, so the callbacks
 * capture weak pointers to views and maps, never the command itself, and send through the free
 * function notify.
 */
#include "me/controller/command/scene/SceneCommand.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/constant/ConstPayType.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/proxy/ShopProxy.h"
#include "me/model/proxy/StoreProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "me/view/mediator/scene/SceneMediator.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/MapBase.h"
#include "platform/data/Saturating.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::scene {

using C = ConstCmdScene;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::model::vo::map::GameMapItem;
using me::view::scene::SceneBase;
using me::view::scene::SceneBody;
using me::view::scene::map::OperatingStateConst;
using platform::data::Saturating;
using platform::data::Value;

namespace {
// Anything but an array, a missing value included, gives an empty list, so chain still sends its
// call with empty lists. Strings are taken as they are, and other elements go through toString.
std::vector<std::string> texts(const Value& list) {
    std::vector<std::string> out;
    if (!list.isArray()) return out;
    for (std::size_t i = 0; i < list.size(); ++i)
        out.push_back(list[i].isString() ? list[i].asString() : list[i].toString());
    return out;
}

// Returns the proxy's own pointer, which can be null, so callers test it. The building refusals
// call this again when the answer arrives and work on the map current at that time, while the pet
// methods keep a weak pointer to the very map they changed.
const std::shared_ptr<me::model::vo::map::DragMap>& ownMap() {
    return UserProxy::getInstance().map;
}

void toast(const std::string& text) {
    me::view::panel::alert::useAlert::UIInfoTipAlert::show(text);
}

// Stands in for the command's own sendNotification inside callbacks, which then need no pointer to
// the command. Without a current facade nothing is sent.
void notify(const std::string& name, std::shared_ptr<SceneBody> body, const std::string& type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}

// The currency a pet is bought in: that of its first price, as the shop records it (diamonds before
// honour before gold); 0 for none, which takes nothing.
std::int32_t payTypeOf(const me::model::vo::PetVo& pet) {
    // The order of the tests decides for a pet with several prices: one at 5 gems and 300 gold
    // gives 2, so buyDragon takes the 5 from cash and leaves the gold alone.
    if (pet.getGem() > 0) return 2;
    if (pet.getHonor() > 0) return 3;
    return pet.getGold() > 0 ? 1 : 0;
}

// A new kind on the island is entered in the map's owned kinds; true when this entry is new.
bool ownKind(me::model::vo::map::DragMap& map, const std::string& kind, std::int32_t value) {
    if (!map.ownedDragons.isObject()) map.ownedDragons = Value::object();
    // An existing entry keeps its value, so a kind entered with 1 stays at 1 when placeStoredPet
    // passes 3. Callers keep the result, because a refusal may remove the entry only if this very
    // call made it; otherwise a kind owned earlier would vanish.
    if (map.ownedDragons.has(kind)) return false;
    map.ownedDragons[kind] = Value(value);
    return true;
}
}  // namespace

void SceneCommand::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const auto body = note.bodyAs<SceneBody>();
    // Stands in when the note carries no SceneBody, so b can be read in each branch without a null
    // test. It has to live as long as b, which refers to it.
    const SceneBody empty;
    const SceneBody& b = body ? *body : empty;

    // The comparison is on the text, and it comes before the branches below. Adding a type to the
    // array therefore switches off a branch that tests for the same type.
    if (std::find(C::relayed.begin(), C::relayed.end(), type) != C::relayed.end()) {
        relay(note);
        return;
    }
    // With a type, the receiver gets a note derived from the original one by withName; without a
    // type, the bare name is sent.
    const auto forward = [&](const char* name, const char* t = nullptr) {
        if (t)
            sendNotification(note.withName(name, t));
        else
            sendNotification(name);
    };
    if (type == C::SceneCommand_no_build_click_out) {
        forward("BuildOpeMenuCommand", "BuildOpeMenuCommand_no_item_click");
    } else if (type == C::SceneCommand_collect_build_out || type == C::SceneCommand_steal_build_out) {
        // Works on a copy because the values are replaced by a single code, and the sender's body
        // must keep its own. The buildings and other contents travel along unchanged.
        auto next = std::make_shared<SceneBody>(b);
        const bool collect = type == C::SceneCommand_collect_build_out;
        next->values = Value::array({Value(collect ? 8 : 1)});
        sendNotification(
            "BuildOpeMenuCommand", next,
            collect ? "BuildOpeMenuCommand_card_click" : "BuildOpeMenuCommand_itemClick_stealItem");
    } else if (type == C::SceneCommand_farm_quickPlant) {
        forward("FarmPlantCommand", "FarmPlantCommand_show");
    } else if (type == C::SceneCommand_refreshBuildOpe) {
        forward("BuildOpeMenuCommand", "BuildOpeMenuCommand_refreshCardView");
    } else if (type == C::SceneCommand_open_buy_shandow) {
        forward("ConstCmdExpand", "ConstCmdExpand_show");
    } else if (type == C::SceneCommand_buildDrag_start) {
        sendNotification("UserFaceCommand", Value(), "UserFaceCommand_closeLeftDownFace");
        forward("UserFaceCommand", "UserFaceCommand_hide");
    } else if (type == C::SceneCommand_buildDrag_end) {
        sendNotification("UserFaceCommand", Value(), "UserFaceCommand_showLeftDownFace");
        forward("UserFaceCommand", "UserFaceCommand_show");
    } else if (type == C::SceneCommand_putDragon_start) {
        sendNotification("UserFaceCommand", Value(), "UserFaceCommand_closeLeftDownFace");
        forward("BuildOpeMenuCommand", "BuildOpeMenuCommand_hide");
        forward("UserFaceCommand", "UserFaceCommand_hide");
    } else if (type == C::SceneCommand_putDragon_end) {
        sendNotification("UserFaceCommand", Value(), "UserFaceCommand_showLeftDownFace");
        me::model::proxy::ActivityProxy::getInstance().initSevenDatsHasOkID6("yuansu");
    } else if (type == C::SceneCommand_change_userinfo) {
        const Value t = b.value(0), amount = b.value(1);
        // Both kinds are checked first, since the text picks what changes and the number is a
        // signed amount. The refusals below use the same call with "g" for gold and "x" for
        // experience.
        if (t.isString() && amount.isNumber())
            UserProxy::getInstance().changeUserInfo(t.asString(), amount.asNumber());
    } else if (type == C::SceneCommand_build_click_out) {
        buildClick(note, b);
    } else if (type == C::SceneCommand_buy_build_out) {
        buyBuild(b);
    } else if (type == C::SceneCommand_sellBuild_out) {
        sellBuild(b);
    } else if (type == C::SceneCommand_build_move_out) {
        moveBuild(b);
    } else if (type == C::SceneCommand_move_dragon_between_habit_out) {
        movePetBetweenHabitats(b);
    } else if (type == C::SceneCommand_build_liansuo_send || type == C::SceneCommand_build_jiesuo_send) {
        chain(type, b);
    } else if (type == C::SceneCommand_buy_dragon) {
        buyDragon(b);
    } else if (type == C::SceneCommand_remove_obstacle) {
        removeObstacle(b);
    } else if (type == C::SceneCommand_move_dragon_to_habit_out) {
        moveEggToHabitat(b);
    } else if (type == C::SceneCommand_move_dragon_fromStore_to_habit_out) {
        placeStoredPet(b);
    } else if (type == C::SceneCommand_autoOpenIsLand) {
        openNextIsland(b);
    } else {
        App::log().debug(this, "not built yet:", type);
    }
}

void SceneCommand::relay(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::SceneCommand_show) {
        // One mediator for the run: a second login reuses it.
        auto* f = facade();
        if (f && !f->hasMediator(me::view::mediator::scene::SceneMediator::NAME))
            f->registerMediator(
                std::make_shared<me::view::mediator::scene::SceneMediator>(SceneBase::getInstance()));
    }
    // Comes after the registration above, so that on the first show the mediator is already there
    // to receive it.
    sendNotification(note.withName(type));
    if (type == C::SceneCommand_sell_dragon) {
        const auto b = note.bodyAs<SceneBody>();
        // The sold pet leaves the player's map after the resend, so it is still in the map when
        // the notification goes out.
        if (b && !b->pets.empty() && b->pets[0] && ownMap()) ownMap()->removeDragon(*b->pets[0]);
    }
}

// A building in state 3 has a running timer and gets the speed-up question; one in another state
// opens the item menu. The answer can come much later, so the callback reads the state again
// before it calls the server.
void SceneCommand::buildClick(const platform::mvc::Notification& note, const SceneBody& body) {
    GameMapItem* building = body.building(0);
    if (!building) return;
    if (building->state != 3) {
        sendNotification("BuildOpeMenuCommand", body.buildings[0], "BuildOpeMenuCommand_item_click");
        return;
    }
    const std::int32_t seconds = building->getRemainingTime();
    // Each started hour costs one: 1 second gives 1, 3600 give 1, 3601 give 2, and 0 gives 0.
    // Dividing by 3600.0 matters, since an integer division would drop the started hour before
    // ceil sees it.
    const std::int32_t cash = static_cast<std::int32_t>(std::ceil(seconds / 3600.0));
    const auto msg = me::model::proxy::MessageProxy::getInstance().getMessageById(
        me::model::proxy::RemainderIdConst::AccBuild);
    const std::string question = fw::utils::Sutil::repleaseTxt(
        msg ? std::optional<std::string>(msg->content) : std::nullopt,
        {Value(fw::utils::Sutil::turnTimeToChinaStr(seconds)), Value(std::to_string(cash))});
    const std::weak_ptr<GameMapItem> weak = body.buildings[0];
    // The body belongs to the note and may be gone when a button is pressed, so the callback owns
    // a copy. That copy also shares ownership of the building for as long as the popup keeps the
    // callback.
    const auto menuBody = std::make_shared<SceneBody>(body);
    (void)note;
    me::view::panel::alert::useAlert::UIQuerryMsgPopup::show(
        question, [weak, cash, menuBody](const std::string& button) {
            if (button != me::view::panel::alert::useAlert::UIQuerryMsgPopup::okBtn) return;
            auto view = weak.lock();
            // Uses the amount shown in the question, not a new one. Asked at 3700 seconds it is 2,
            // and it stays 2 if the player confirms with 3500 left. A failed check ends here, with
            // no call and no menu notification.
            if (!view || !me::model::proxy::PayProxy::getInstance().checkUser(0, cash)) return;
            if (view->state == 3) {
                me::model::proxy::BuildProxy::getInstance().speedUpBuild(
                    view->itemBuild()->index, [weak, cash](const Value&) {
                        auto v = weak.lock();
                        if (!v) return;
                        auto next = std::make_shared<SceneBody>();
                        next->buildings.push_back(v);
                        next->values = Value::array({Value(2)});
                        notify(C::NAME, next, C::SceneCommand_speed_up);
                        auto& u = *UserProxy::getInstance().user();
                        u.setCash(Saturating::sub(u.cash(), cash));
                        UserProxy::getInstance().setUser();
                    });
            } else if (view->state == 2) {
                toast("可收取经验啦");
            } else if (view->state == 0) {
                toast("先铲除再加速吧");
            }
            notify("BuildOpeMenuCommand", menuBody, "BuildOpeMenuCommand_no_item_click");
        });
}

void SceneCommand::buyBuild(const SceneBody& body) {
    const auto view = body.buildings.empty() ? nullptr : body.buildings[0];
    if (!view || !view->itemBuild() || !ownMap()) return;
    const auto record = view->itemBuild();
    // Shop or warehouse by the placement's own mode (sent with it, else the map's mode now).
    const Value mode = body.value(0);
    // A numeric mode in the body wins, because the map may have left its placing state by now.
    // Without one, the map's present state decides, and a view that has no map counts as a shop
    // purchase.
    const bool fromStore = mode.isNumber() ? ConfigText::toInt(mode) == OperatingStateConst::PutStoreBuild
                                           : view->mapBase && view->mapBase->operatingState ==
                                                                  OperatingStateConst::PutStoreBuild;
    ownMap()->addNewBuild(record);
    const std::weak_ptr<GameMapItem> weak = view;
    // Serves both calls below as the refusal callback. The model and the score are put back before
    // the view is looked up, so they are corrected even if the view is gone. Only a shop purchase
    // is refunded, as a building from the warehouse was not paid for again.
    const auto undo = [weak, record, fromStore](const Value&) {
        if (const auto& map = ownMap()) map->delBuild(record);
        // The placement added the building's step to the homeland score.
        me::model::proxy::HomeProxy::addHomePoint(-me::model::proxy::HomeProxy::homePointShareOf(*record));
        auto v = weak.lock();
        if (!v) return;
        if (!fromStore) v->refundBuild();
        if (v->mapBase) v->mapBase->buildingRemove(*v);
    };
    // The cells are sent as decimal text: cell 12, 7 goes out as "12" and "7".
    const std::string x = std::to_string(view->realWH.x), y = std::to_string(view->realWH.y);
    if (fromStore)
        me::model::proxy::StoreProxy::getInstance().useBuildInStore(record->id, record->index, x, y,
                                                                    view->mapID, {}, undo);
    else
        me::model::proxy::ShopProxy::getInstance().buyBuild(record->id, record->index, x, y, view->mapID, {},
                                                            undo);
}

void SceneCommand::sellBuild(const SceneBody& body) {
    const auto view = body.buildings.empty() ? nullptr : body.buildings[0];
    if (!view || !view->itemBuild() || !ownMap()) return;
    const auto record = view->itemBuild();
    ownMap()->delBuild(record);
    // Taken after the record has left the map, and its result is kept for a refusal: a change of
    // -5 is answered by adding 5.
    const std::int32_t scoreChange = me::model::proxy::HomeProxy::getInstance().storeRecount();
    const std::int32_t price = record->getSellPrice();
    me::model::proxy::BuildProxy::getInstance().sellBuild(
        record->index, {}, [record, price, scoreChange](const Value&) {
            // Refused: the building comes back, the price it paid out is taken again and the homeland
            // score is what it was.
            if (const auto& map = ownMap()) map->addBuild(record);
            me::model::proxy::HomeProxy::addHomePoint(-scoreChange);
            UserProxy::getInstance().changeUserInfo("g", -price);
            App::log().info("SceneCommand", "sale refused:", record->index, "back on the map,", price,
                            "gold taken back; the player has", UserProxy::getInstance().user()->gold());
            // The view is rebuilt only while a map is shown and the player is at home; during a
            // visit the shown island is somebody else's. The data above is restored in either
            // case.
            const auto& scene = SceneBase::getInstance();
            if (scene->curMap && !UserProxy::isVisitingSomebody()) {
                scene->curMap->mapBuilding(record);
                scene->curMap->sortList();
            }
        });
}

void SceneCommand::moveBuild(const SceneBody& body) {
    const auto view = body.buildings.empty() ? nullptr : body.buildings[0];
    if (!view || !view->itemBuild()) return;
    const auto record = view->itemBuild();
    const auto to = view->realWH;
    // Copied before the call. The view already stands on the new cells in realWH, while the record
    // keeps the old ones until the server accepts, which makes the record the place to return to.
    const GameMapItem::Cell from{record->bx, record->by};
    const std::weak_ptr<GameMapItem> weak = view;
    me::model::proxy::BuildProxy::getInstance().moveBuild(
        record->index, std::to_string(to.x), std::to_string(to.y), record->mapId,
        [record, to](const Value&) {
            record->bx = to.x;
            record->by = to.y;
        },
        [weak, from](const Value&) {
            auto v = weak.lock();
            if (!v || !v->mapBase) return;
            // Refused: back to the cells the record still names.
            auto* map = v->mapBase;
            // Must run while pointArr still lists the refused cells, because the assignment below
            // replaces it. For a move from 4,6 to 9,6 it gets the cells around 9,6; after that,
            // realWH, pointArr and the stage position are all derived again from 4,6, and the sort
            // comes last, when the position is final.
            map->removePlace(v->pointArr);
            v->realWH = from;
            v->pointArr = map->getAreaGrid(from, v->pointArea);
            map->setMapDictionFalse(v->pointArr);
            const auto p = map->gridWorld()->getStagePointByGrid(from.x, from.y);
            v->setX(p.x);
            v->setY(p.y);
            v->placeHolders();
            map->sortList();
        });
}

void SceneCommand::movePetBetweenHabitats(const SceneBody& body) {
    auto* source = body.building(0);
    auto* target = body.building(1);
    const auto pet = body.pets.empty() ? nullptr : body.pets[0];
    if (!source || !target || !pet || !source->itemBuild() || !target->itemBuild()) return;
    // Putting a pet back into its own habitat is no move, so nothing is sent.
    if (pet->habitatId == target->itemBuild()->index) {
        App::log().debug(this, "将兽放入了自己本来的栖息地");
        return;
    }
    std::string sourceList = source->itemBuild()->petIndexListStr(pet->index);
    // Appends the moved pet to the source's list with "_" as separator: "12_15" and pet 7 give
    // "12_15_7", and an empty list gives "7" without a leading separator.
    sourceList += (sourceList.empty() ? "" : "_") + pet->index;
    me::model::proxy::ZumbraProxy::getInstance().movePet(
        pet->index, target->itemBuild()->index, sourceList, source->itemBuild()->collect,
        target->itemBuild()->petIndexListStr(pet->index), target->itemBuild()->collect);
}

void SceneCommand::buyDragon(const SceneBody& body) {
    const auto pet = body.pets.empty() ? nullptr : body.pets[0];
    const auto map = ownMap();
    if (!pet || !map) return;
    // Decided once and captured, because adding the egg may itself fill the hatchery before the
    // answer comes. If the hatchery is full, the index stays an empty Value and the pet enters the
    // warehouse only after acceptance, which leaves a refusal nothing to undo there.
    const bool toHatchery = !map->isEggFull;
    Value index;
    if (toHatchery) {
        map->addEgg(pet);
        index = Value(pet->index);
        sendNotification("ShopPanelCommand", Value(), "ShopPanelCommand_hide");
    }
    // The shop hands over the currency it was bought in and its price ([1, pay type, price]); a
    // body without them settles in the pet's own first price.
    const Value given = body.value(1);
    const std::int32_t payType = given.isNumber() ? ConfigText::toInt(given) : payTypeOf(*pet);
    const Value price = body.value(2);
    // Used for the Kixc currency alone. Gold and cash are settled at the pet's own prices, so a
    // body of [1, 2, 30] takes getGem() from cash and not the 30.
    const std::int32_t shopPrice = price.isNumber() ? ConfigText::toInt(price) : 0;
    const std::weak_ptr<me::model::vo::map::DragMap> weakMap = map;
    me::model::proxy::ShopProxy::getInstance().buyZumbra(
        pet->id, index,
        [pet, toHatchery, payType, shopPrice, weakMap](const Value&) {
            if (toHatchery) {
                auto next = std::make_shared<SceneBody>();
                next->pets.push_back(pet);
                next->values = Value::array({Value(1)});
                notify(C::NAME, next, C::SceneCommand_putItemToMap);
            } else if (auto m = weakMap.lock()) {
                m->putInStore(pet);
                const auto msg = me::model::proxy::MessageProxy::getInstance().getMessageById(
                    me::model::proxy::RemainderIdConst::PutStoreWhenBuyItemShop);
                toast(fw::utils::Sutil::repleaseTxt(
                    msg ? std::optional<std::string>(msg->content) : std::nullopt,
                    {Value(fw::utils::Sutil::colorText(pet->name, 0xFF0000, 20))}));
            }
            // Payment happens here, after acceptance, and does not depend on the map still
            // existing. This is why the refusal callback returns no money.
            auto& user = *UserProxy::getInstance().user();
            if (payType == 1) user.setGold(Saturating::sub(user.gold(), pet->getGold()));
            if (payType == 2) user.setCash(Saturating::sub(user.cash(), pet->getGem()));
            if (payType == static_cast<std::int32_t>(me::constant::ConstPayType::Kixc))
                user.yuanbao = Saturating::sub(user.yuanbao, shopPrice);
            UserProxy::getInstance().setUser();
        },
        [pet, toHatchery, weakMap](const Value&) {
            // Refused: the egg leaves the hatchery list it joined; nothing was paid.
            if (auto m = weakMap.lock(); m && toHatchery) m->removeDragon(*pet);
        });
}

void SceneCommand::removeObstacle(const SceneBody& body) {
    const auto view = body.buildings.empty() ? nullptr : body.buildings[0];
    if (!view || !view->itemBuild() ||
        !me::model::proxy::PayProxy::getInstance().checkUser(view->itemBuild()->getGold(), 0))
        return;
    // State 0 is an untouched obstacle and the only one that leads to a server call; 3 means it is
    // being cleared, and 2 that its experience is waiting to be collected.
    if (view->state == 0) {
        const std::weak_ptr<GameMapItem> weak = view;
        me::model::proxy::BuildProxy::getInstance().removeObstacle(
            view->itemBuild()->index, [weak](const Value&) {
                auto v = weak.lock();
                if (!v) return;
                auto next = std::make_shared<SceneBody>();
                next->buildings.push_back(v);
                notify(C::NAME, next, C::SceneCommand_grab_stone);
                // Goes to the facade directly because this notification carries the building
                // itself, while notify takes a SceneBody.
                if (auto* f = platform::mvc::Facade::current())
                    f->sendNotification("BuildOpeMenuCommand", v, "BuildOpeMenuCommand_item_click");
            });
    } else if (view->state == 2) {
        toast("可收取经验啦");
    } else if (view->state == 3) {
        toast("正在拆除中哦");
    }
}

void SceneCommand::moveEggToHabitat(const SceneBody& body) {
    const auto habitat = body.buildings.empty() ? nullptr : body.buildings[0];
    const auto egg = body.pets.empty() ? nullptr : body.pets[0];
    const auto map = ownMap();
    if (!habitat || !habitat->itemBuild() || !egg || !map) return;
    const bool newKind = ownKind(*map, egg->id, 1);
    if (newKind) UserProxy::getInstance().tryNewManual(egg->id, "1");
    map->fuckEgg(egg);
    // A reference into the habitat's item, used for this call only. The callback must not capture
    // it, since the habitat may be gone by then; it holds weakHabitat instead.
    const auto& record = *habitat->itemBuild();
    const std::weak_ptr<me::model::vo::map::DragMap> weakMap = map;
    const std::weak_ptr<GameMapItem> weakHabitat = habitat;
    // The experience is read into xp when the call is sent, so a refusal takes back that same
    // amount even if the pet's value changes meanwhile: 40 then becomes -40 now.
    me::model::proxy::ZumbraProxy::getInstance().moveEgg(
        egg->index, record.index, egg->name, record.petIndexListStr(egg->index), record.collect, {},
        [egg, newKind, weakMap, weakHabitat, xp = me::model::vo::ConfigText::toInt(egg->xp)](const Value&) {
            // Refused: the pet is an egg in the hatchery again, living nowhere (so that placing it
            // again is a new move), and the experience its placing gave is taken back.
            egg->habitatId = "1";
            if (xp != 0) UserProxy::getInstance().changeUserInfo("x", -xp);
            App::log().info("SceneCommand", "egg move refused:", egg->index, "back in the hatchery,", xp,
                            "experience taken back; the player has", UserProxy::getInstance().user()->xp);
            // Data and views are restored separately, each if it still exists: the egg returns to
            // the map's hatchery list here, and further down it leaves the habitat view and
            // rejoins the hatchery view.
            if (auto m = weakMap.lock()) {
                m->removeDragon(*egg);
                m->dragonEggArr().push_back(egg);
                if (newKind) m->ownedDragons.remove(egg->id);
            }
            // Its placing added the pet's grade step to the homeland score.
            auto& home = me::model::proxy::HomeProxy::getInstance();
            home.addHomePoint(-home.petCategoryStep(*egg));
            if (auto h = weakHabitat.lock()) h->removeDragon(egg);
            if (auto* hatchery = SceneBase::getInstance()->hatchBuilding) hatchery->addEgg(egg);
        });
    me::model::proxy::ActivityProxy::getInstance().initSevenDatsHasOkID6("all");
}

void SceneCommand::placeStoredPet(const SceneBody& body) {
    using me::model::vo::map::DragMap;
    const auto habitat = body.buildings.empty() ? nullptr : body.buildings[0];
    const auto pet = body.pets.empty() ? nullptr : body.pets[0];
    const auto map = ownMap();
    if (!habitat || !habitat->itemBuild() || !pet || !map) return;
    // Only a pet the warehouse holds is placed: the item is never on both sides nor on neither.
    if (!map->useFromStore(DragMap::StoreAdultPet, pet, 1, [&] { return map->petAdultToMap(pet); })) {
        App::log().error(this, "grown pet not in the warehouse:", pet->adultIndex());
        return;
    }
    const bool newKind = ownKind(*map, pet->id, 3);
    const auto& record = *habitat->itemBuild();
    const std::weak_ptr<DragMap> weakMap = map;
    const std::weak_ptr<GameMapItem> weakHabitat = habitat;
    me::model::proxy::StoreProxy::getInstance().useAdultPetInStore(
        pet->adultIndex(), pet->index, record.index, pet->name, record.petIndexListStr(pet->index),
        record.collect, {}, [pet, newKind, weakMap, weakHabitat](const Value&) {
            // Refused: the pet goes back into the warehouse.
            if (auto m = weakMap.lock()) {
                // Reverses the steps above with the same count of 1: off the map, back into the
                // warehouse, and the kind removed only if this placement entered it.
                m->removeDragon(*pet);
                m->returnToStore(DragMap::StoreAdultPet, pet, 1);
                if (newKind) m->ownedDragons.remove(pet->id);
            }
            auto& home = me::model::proxy::HomeProxy::getInstance();
            home.addHomePoint(-home.petCategoryStep(*pet));
            if (auto h = weakHabitat.lock()) h->removeDragon(pet);
        });
    // A grown pet has all four stages entered, whether or not the kind was new, and without
    // waiting for the answer.
    for (const char* stage : {"0", "1", "2", "3"})
        UserProxy::getInstance().tryNewManual(pet->id, stage, true);
}

void SceneCommand::openNextIsland(const SceneBody& body) {
    using me::model::vo::map::DragMap;
    const auto map = ownMap();
    const Value next = body.value(0);
    // Past the fourth island (or not a number at all) nothing is sent.
    if (!map || !next.isNumber() || !(next.asNumber() <= DragMap::MaxIslandNum)) return;
    // The upper bound is checked above, and the lower one is clamped here, because casting a
    // double far below the int32 range is undefined. So 2.7 becomes 2 and -5e12 becomes -1.
    const auto island = static_cast<std::int32_t>(std::max(next.asNumber(), -1.0));
    const auto bought = static_cast<std::int32_t>(map->expansionsArr().size());
    constexpr std::int32_t perMap = DragMap::MaxIslandNum * DragMap::ShadowNumPerIsland;
    // Division rounded up: 0 bought parcels give map 0, 1 up to perMap give map 1, and perMap + 1
    // gives map 2.
    const std::int32_t mapId = (bought + perMap - 1) / perMap;
    auto parcel = me::model::proxy::BuildProxy::getInstance().getShandowById(mapId, island, 1);
    if (!parcel) {
        App::log().error(this, "no first parcel of island", island, "on map", mapId);
        return;
    }
    const std::weak_ptr<DragMap> weakMap = map;
    me::model::proxy::BuildProxy::getInstance().buyExpansion(*parcel, 2, 1, [parcel, weakMap](const Value&) {
        auto m = weakMap.lock();
        if (!m) return;
        // The count rises only after acceptance and before the body is filled, so the receiver
        // gets the new number: from 2 it is sent 3.
        ++m->islandNumber;
        auto back = std::make_shared<SceneBody>();
        back->parcels.push_back(parcel);
        back->values = Value::array({Value(m->islandNumber)});
        notify(C::NAME, back, C::SceneCommand_buy_island_back);
    });
}

// The else branch stands for the jiesuo type, which holds because execute calls this method for
// these two types alone. A third type would need its own test here.
void SceneCommand::chain(const std::string& type, const SceneBody& body) {
    auto& builds = me::model::proxy::BuildProxy::getInstance();
    if (type == C::SceneCommand_build_liansuo_send) {
        const Value a = body.value(0), b = body.value(1);
        builds.liansuoBuild(a.isString() ? a.asString() : a.toString(),
                            b.isString() ? b.asString() : b.toString(), texts(body.value(2)),
                            texts(body.value(3)));
    } else {
        builds.jiesuoBuild(texts(body.value(0)));
    }
}

}  // namespace me::controller::command::scene
