/*
 * Handles the breeding panel's requests, from choosing a pair to booking what the server answers.
 * execute offers each notification first to sideRequest, then to paidRequest, and treats the rest
 * itself. Buildings, pets and plain values travel in a SceneBody; the handlers check it, call
 * ZumbraProxy and answer from the reply handler with a new notification. Several answers come back
 * through execute, which sends them on with their type as the name. Reply handlers capture values
 * rather than the command, and storeBreederReply is shared with quick breeding.
 */
#include "me/controller/command/map/DragonBreedCommand.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "me/constant/ItemIdConst.h"
#include "me/controller/command/constant/ConstCmdBuildOpeFace.h"
#include "me/controller/command/constant/ConstCmdQuickBreed.h"
#include "me/controller/command/constant/DragonBreedCommandConst.h"
#include "me/controller/command/scene/ConstCmdScene.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/RemainderIdConst.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/map/DragonBreedPanelMediator.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/map/BreedCost.h"
#include "me/view/panel/map/UIBreedGet.h"
#include "me/view/panel/map/UIPetBreedMap.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBodies.h"
#include "me/view/scene/SceneBody.h"
#include "platform/data/Saturating.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::map {

using C = constant::DragonBreedCommandConst;
using Scene = me::controller::command::scene::ConstCmdScene;
using me::model::vo::map::GameMapItem;
using me::view::mediator::map::DragonBreedPanelMediator;
using me::view::scene::SceneBody;
using platform::data::Saturating;
using platform::data::Value;

namespace {
constexpr const char* kSeriesStopped = "培育未能完成，连续培育已停止";
constexpr const char* kSeriesCannotPay = "培育所需已不足，连续培育已停止";
constexpr std::int32_t kMaxBreederLevel = 8;

// An unknown message id still opens the alert, with empty text.
void toast(const char* id) {
    const auto msg = me::model::proxy::MessageProxy::getInstance().getMessageById(id);
    me::view::panel::alert::useAlert::UIInfoMsgAlert::show(msg ? msg->content : std::string());
}

// Free of any command instance, so that reply handlers can use it after execute has returned;
// without a current facade nothing is sent.
void send(const std::string& name, std::shared_ptr<SceneBody> body, const std::string& type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, std::move(body), type);
}
}  // namespace

void DragonBreedCommand::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const auto body = note.bodyAs<SceneBody>();
    // Both helpers return true once they have recognised a type, even if they did nothing for lack
    // of a body. Only unrecognised types reach the chain below, and its last branch logs what is
    // left over.
    if (sideRequest(note)) return;
    if (paidRequest(type, body.get())) return;
    if (type == C::DragonBreedCommand_show) {
        show(note);
    } else if (type == C::DragonBreedCommand_DragonBreedEntries_Back) {
        // The answer combines the island's own pets with the buildings the caller passed in;
        // without a map the pet list stays empty.
        auto entries = std::make_shared<SceneBody>();
        const auto& map = me::model::proxy::UserProxy::getInstance().map;
        if (map) entries->pets = map->petArr();
        if (body) entries->buildings = body->buildings;
        sendNotification(C::DragonBreedCommand_DragonBreedEntries_Back, entries);
    } else if (type == C::DragonBreedCommand_hide) {
        // Hide must go out before the mediator is removed, or the mediator would miss it.
        sendNotification(note.withName(C::DragonBreedCommand_hide));
        if (auto* f = facade()) f->removeMediator(DragonBreedPanelMediator::NAME);
    } else if (type == C::DragonBreedCommand_close_btn) {
        // Close is turned into a hide request with a copy of the body, so closing and hiding share
        // one path and a building named by the caller is still passed on.
        send(C::DragonBreedCommand, body ? std::make_shared<SceneBody>(*body) : std::make_shared<SceneBody>(),
             C::DragonBreedCommand_hide);
    } else if (type == C::DragonBreedCommand_breed_btn) {
        if (body) breed(*body);
    } else if (type == C::DragonBreedCommand_lastBreedInfo) {
        if (body) lastPair(*body);
    } else if (type == C::DragonBreedCommand_historyBreedInfo) {
        if (body) history(*body);
    } else if (type == C::DragonBreedCommand_back_lastBreedInfo ||
               type == C::DragonBreedCommand_back_historyBreedInfo ||
               type == C::DragonBreedCommand_breed_failed) {
        // These answers come from this class's own reply handlers. Sending them on with the type
        // as the name delivers them to whoever listens for that name.
        sendNotification(note.withName(type));
    } else if (type == C::DragonBreedCommand_addStone) {
        // The add-stone button leads nowhere further.
    } else {
        App::log().info("DragonBreedCommand", "not built yet: " + type);
    }
}

void DragonBreedCommand::show(const platform::mvc::Notification& note) {
    // Scripts name the building by its index: ["<building index>"].
    const auto body = me::view::scene::SceneBodies::resolve(note);
    if (!body || body->buildings.empty() || !body->buildings[0]) {
        App::log().error("DragonBreedCommand", "show without a breeding building");
        return;
    }
    auto* f = facade();
    // Registered before the two notifications below, so the mediator is there for both; a second
    // show finds it and does not add another.
    if (f && !f->hasMediator(DragonBreedPanelMediator::NAME))
        f->registerMediator(
            std::make_shared<DragonBreedPanelMediator>(me::view::panel::map::UIPetBreedMap::getInstance()));
    // The pet list is requested before the show notification is sent, and both carry the same
    // resolved body.
    send(C::DragonBreedCommand, body, C::DragonBreedCommand_DragonBreedEntries_Back);
    sendNotification(C::DragonBreedCommand_show, body);
}

void DragonBreedCommand::breed(const SceneBody& body) {
    const auto building = body.buildings.empty() ? nullptr : body.buildings[0];
    const auto p1 = body.pets.size() > 0 ? body.pets[0] : nullptr;
    const auto p2 = body.pets.size() > 1 ? body.pets[1] : nullptr;
    // Shared by the check below and the failed call, so each of them is answered with
    // breed_failed. It captures nothing and can therefore be copied into the reply handler.
    const auto failed = [] {
        send(C::DragonBreedCommand, std::make_shared<SceneBody>(), C::DragonBreedCommand_breed_failed);
    };
    if (!building || !building->itemBuild() || !p1 || !p2) {
        App::log().error("DragonBreedCommand", "breeding without two pets and a building");
        failed();
        return;
    }
    const auto& scene = me::view::scene::SceneBase::getInstance();
    // Gives null without a scene; the two helpers below turn a missing habitat or one without a
    // building record into empty text, so the request can still be sent.
    const auto habitat = [&](const me::model::vo::PetVo& p) -> GameMapItem* {
        return scene ? scene->getGameMapItemByItemIndex(p.habitatId) : nullptr;
    };
    const auto listOf = [](GameMapItem* h) {
        return h && h->itemBuild() ? h->itemBuild()->petIndexListStr() : "";
    };
    const auto goldOf = [](GameMapItem* h) { return h && h->itemBuild() ? h->itemBuild()->collect : ""; };
    // The habitats are read now, so the request carries their pet lists and collect values as they
    // stand at the moment of sending.
    auto* h1 = habitat(*p1);
    auto* h2 = habitat(*p2);
    const std::string candidates = body.value(0).isString() ? body.value(0).toString() : "";
    // Held weakly because the building may be removed before the reply arrives; the pets are held
    // strongly and stay valid.
    const std::weak_ptr<GameMapItem> weak = building;
    me::model::proxy::ZumbraProxy::getInstance().breedZumbra(
        p1->index, p2->index, building->itemBuild()->index, listOf(h1), goldOf(h1), listOf(h2), goldOf(h2),
        candidates,
        [weak, p1, p2](const Value& reply) {
            using me::view::panel::novice::UINovice;
            // The novice guide advances only if it is waiting at exactly this step; at any other
            // step the reply leaves it alone.
            if (UINovice::num == UINovice::breedPet7) UINovice::continuePlay();
            // The positions follow the order of the pair: p1 gets 1 and p2 gets 2, as in the pets
            // list sent below. They are set even when the building is gone.
            p1->workPosition = 1;
            p2->workPosition = 2;
            // A missing object or a negative time counts as 0 seconds, so the countdown never
            // starts below zero; a breedtime of 3600 passes through unchanged.
            const std::int32_t seconds =
                reply.isObject() ? std::max(0, me::model::vo::ConfigText::toInt(reply["breedtime"])) : 0;
            if (auto b = weak.lock()) {
                // The pair moves in and the countdown starts only now, with the server's time.
                auto pair = std::make_shared<SceneBody>();
                pair->buildings.push_back(b);
                pair->pets = {p1, p2};
                pair->values = Value::array({seconds});
                // The pair is sent first, then the time, then the refresh of the card view, so the
                // cards are redrawn after the building has received both. Each notification has
                // its own body.
                send(Scene::NAME, pair, Scene::SceneCommand_breed_dragon);
                auto time = std::make_shared<SceneBody>();
                time->buildings.push_back(b);
                time->values = Value::array({seconds});
                send(Scene::NAME, time, Scene::SceneCommand_breed_time);
                auto refresh = std::make_shared<SceneBody>();
                refresh->buildings.push_back(b);
                send(constant::ConstCmdBuildOpeFace::BuildOpeMenuCommand, refresh,
                     constant::ConstCmdBuildOpeFace::BuildOpeMenuCommand_refreshCardView);
            }
            // Sent whether or not the building still exists, so the panel does not stay open after
            // an accepted breeding.
            send(C::DragonBreedCommand, std::make_shared<SceneBody>(), C::DragonBreedCommand_hide);
            // The counter rises before the seven-day goal is worked out again; multBreed keeps the
            // same order.
            if (auto user = me::model::proxy::UserProxy::getInstance().user()) ++user->continuousBreedCount;
            me::model::proxy::ActivityProxy::getInstance().initSevenDatsHasOkID17();
        },
        [failed](const Value&) { failed(); });
}

void DragonBreedCommand::lastPair(const SceneBody& body) {
    const auto building = body.buildings.empty() ? nullptr : body.buildings[0];
    if (!building || !building->itemBuild()) return;
    me::model::proxy::ZumbraProxy::getInstance().lastBreedInfo(
        building->itemBuild()->index, [](const std::vector<std::string>& indexes) {
            const auto& map = me::model::proxy::UserProxy::getInstance().map;
            auto pair = std::make_shared<SceneBody>();
            for (const auto& i : indexes) {
                // Text without a leading number gives 0, which counts as no pet: "12" becomes 12,
                // while "" and "abc" become 0.
                const std::int64_t n = std::strtoll(i.c_str(), nullptr, 10);
                auto pet = n != 0 && map ? map->getDragonByIndex(n) : nullptr;
                // One pet that is gone or busy (work_id other than 0) rejects the whole pair, so
                // the panel never receives half of it. The return also keeps the message from
                // appearing twice.
                if (!pet || pet->work_id != 0) {
                    toast(me::model::proxy::RemainderIdConst::BreedMsgChanged);
                    return;
                }
                pair->pets.push_back(pet);
            }
            // The loop accepts any number of valid pets, so an empty reply or a single index is
            // caught only here.
            if (pair->pets.size() != 2) {
                toast(me::model::proxy::RemainderIdConst::BreedMsgChanged);
                return;
            }
            send(C::DragonBreedCommand, pair, C::DragonBreedCommand_back_lastBreedInfo);
        });
}

// The ranking, the lucky box, the player's lines and buying diamonds.
bool DragonBreedCommand::sideRequest(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const auto body = note.bodyAs<SceneBody>();
    if (type == C::DragonBreedCommand_freshenRank_btn) {
        // A request without a body asks for tab 0.
        freshenRank(body ? body->value(0).toInt() : 0);
    } else if (type == C::DragonBreedCommand_openLuckyBox) {
        openLuckyBox();
    } else if (type == C::DragonBreedCommand_updateUserInfo) {
        sendNotification(note.withName(type));
    } else if (type == C::DragonBreedCommand_buyCash) {
        if (auto* f = facade())
            f->sendNotification("PayCommand", Value::array({Value("c")}),
                                "PayCommand_Account_not_enoughProperty");
    } else {
        // False tells execute that the type is not handled here and the next handler may look at
        // it.
        return false;
    }
    return true;
}

void DragonBreedCommand::freshenRank(std::int32_t tab) {
    // Only 1 selects the second ranking; any other tab, such as 5, is sent as 0.
    me::model::proxy::ZumbraProxy::getInstance().freshenBreedRank(tab == 1 ? 1 : 0, [](const Value& reply) {
        // The empty value stands in for a reply that is not an object, so the lookups below need
        // no further checks.
        const Value none;
        const Value& r = reply.isObject() ? reply : none;
        // A rank is overwritten only if the reply names it; a reply with just breedRankDaily
        // leaves the weekly rank as it was.
        if (auto user = me::model::proxy::UserProxy::getInstance().user()) {
            if (r.has("breedRankWeekly"))
                user->breedRankWeekly = me::model::vo::ConfigText::toInt(r["breedRankWeekly"]);
            if (r.has("breedRankDaily"))
                user->breedRankDaily = me::model::vo::ConfigText::toInt(r["breedRankDaily"]);
        }
        auto back = std::make_shared<SceneBody>();
        // The listener reads by position: first the player's own place, then the rows. Rows that
        // are missing or not an array become an empty array, so the answer always has both
        // entries.
        back->values = Value::array({me::model::vo::ConfigText::toInt(r["userOrder"]),
                                     r["rankArr"].isArray() ? r["rankArr"] : Value::array()});
        send(C::DragonBreedCommand_freshenRank_back, back, "");
    });
}

void DragonBreedCommand::openLuckyBox() {
    // A failed opening is reported by the server link; the luck stays as it was.
    me::model::proxy::ZumbraProxy::getInstance().zumbra_open_luckybox([](const Value& reply) {
        const Value none;
        const Value& r = reply.isObject() ? reply : none;
        // An absent or nil itemId gives no pet. The result panel below is opened all the same,
        // with null in the pet's place.
        const auto pet =
            r.has("itemId") && !r["itemId"].isNil()
                ? me::model::proxy::BuildProxy::getInstance().getDragonById(r["itemId"].toString())
                : nullptr;
        const auto& user = me::model::proxy::UserProxy::getInstance().user();
        me::view::panel::map::UIBreedGet::getInstance()->GetShow(user ? user->nurturingDivisionLevel : 0, "",
                                                                 pet, 0, 1, false);
        const auto& island = me::model::proxy::UserProxy::getInstance().map;
        // Stored only when the species is known and an island is loaded.
        if (pet && island) island->putInStore(pet);
        me::view::panel::map::UIPetBreedMap::getInstance()->changeFortunateValue();
    });
}

void DragonBreedCommand::history(const SceneBody& body) {
    const auto building = body.buildings.empty() ? nullptr : body.buildings[0];
    if (!building || !building->itemBuild()) return;
    me::model::proxy::ZumbraProxy::getInstance().historyBreedInfo(
        building->itemBuild()->index, [](const Value& reply) {
            // An empty history and a reply that is not an array look the same to the player: a
            // message instead of an empty list.
            if (!reply.isArray() || reply.size() == 0) {
                toast(me::model::proxy::RemainderIdConst::BreedHistoryNo);
                return;
            }
            auto records = std::make_shared<SceneBody>();
            records->values = reply;
            send(C::DragonBreedCommand, records, C::DragonBreedCommand_back_historyBreedInfo);
        });
}

// ---- Continuous and quick breeding ----

bool DragonBreedCommand::paidRequest(const std::string& type, const SceneBody* body) {
    if (type == C::DragonBreedCommand_multBreed_btn) {
        if (body) multBreed(*body);
    } else if (type == C::DragonBreedCommand_multBreed_back ||
               type == C::DragonBreedCommand_multBreed_failed) {
        // The results of multBreed are sent on with the type as the name. A missing body is
        // replaced by an empty one, so listeners can rely on getting one.
        sendNotification(type, body ? std::make_shared<SceneBody>(*body) : std::make_shared<SceneBody>());
    } else if (type == C::DragonBreedCommand_quickBreed_btn) {
        // Only opens the quick-breed panel; the breeding itself is then requested through the
        // quick-breed command.
        send(constant::ConstCmdQuickBreed::QuickBreedCommand,
             body ? std::make_shared<SceneBody>(*body) : std::make_shared<SceneBody>(),
             constant::ConstCmdQuickBreed::QuickBreedCommand_show);
    } else {
        return false;
    }
    return true;
}

void DragonBreedCommand::multBreed(const SceneBody& body) {
    // Every refusal and the failed call end here, so the series is told to stop and why. The text
    // is the first value of the body.
    const auto stopped = [](const std::string& message) {
        auto b = std::make_shared<SceneBody>();
        b->values = Value::array({message});
        send(C::DragonBreedCommand, b, C::DragonBreedCommand_multBreed_failed);
    };
    const auto building = body.buildings.empty() ? nullptr : body.buildings[0];
    const auto p1 = body.pets.size() > 0 ? body.pets[0] : nullptr;
    const auto p2 = body.pets.size() > 1 ? body.pets[1] : nullptr;
    auto& users = me::model::proxy::UserProxy::getInstance();
    const auto user = users.user();
    // The user is required as well, because the price is checked against the purse before anything
    // is sent.
    if (!building || !building->itemBuild() || !p1 || !p2 || !user) {
        App::log().error("DragonBreedCommand", "continuous breeding without two pets and a building");
        stopped(kSeriesStopped);
        return;
    }
    // The price as the panel asked it: the reply takes exactly this, whatever the panel shows by then.
    const auto count = [&](std::size_t i) {
        return std::max<std::int32_t>(0, static_cast<std::int32_t>(body.value(i).toInt()));
    };
    // The values are read by position: [2, 3, 40, text] means 2 free uses, 3 stones, 40 diamonds
    // and the candidate text. Negative numbers count as 0.
    const std::int32_t free = count(0), stones = count(1), diamonds = count(2);
    const std::string candidates = body.value(3).isString() ? body.value(3).toString() : "";
    // Looks the stack up afresh on each call. It is used for the check before sending and again on
    // the reply, since the stack may have changed in between.
    const auto stoneOf = [] {
        const auto& map = me::model::proxy::UserProxy::getInstance().map;
        return map ? map->getStoreStoneMapItemById(me::constant::ItemIdConst::AccelerateBreedStone) : nullptr;
    };
    const auto stone = stoneOf();
    // Any one shortage stops the series before a request is sent: with a price of 40 diamonds and
    // 3 stones, a purse of 30 or a stack of 2 is enough. Free uses and stones are checked only if
    // the price contains them.
    if (user->cash() < diamonds ||
        (free != 0 && !me::view::panel::map::BreedCost::playerUses().covers(free)) ||
        (stones != 0 && (!stone || stone->count < stones))) {
        stopped(kSeriesCannotPay);
        return;
    }
    me::model::proxy::ZumbraProxy::getInstance().multBreedZumbra(
        p1->index, p2->index, building->itemBuild()->index, candidates,
        [free, stones, diamonds, stoneOf](const Value& reply) {
            auto& proxy = me::model::proxy::UserProxy::getInstance();
            const auto u = proxy.user();
            if (!u) return;
            storeBreederReply(reply);
            // Missing experience counts as 0, and so does a negative value.
            const std::int32_t exp =
                reply.has("addexp")
                    ? static_cast<std::int32_t>(std::max<std::int64_t>(0, reply["addexp"].toInt()))
                    : 0;
            // speedupbreed counts uses already spent, so it goes up while the diamonds go down.
            // setUser follows once both fields hold their new values, and is skipped if neither
            // was part of the price.
            if (diamonds != 0 || free != 0) {
                u->setCash(Saturating::sub(u->cash(), diamonds));
                u->speedupbreed = Saturating::add(u->speedupbreed, free);
                proxy.setUser();
            }
            // If the stack has vanished since the check, nothing is removed and the rest of the
            // reply is still booked.
            if (stones != 0)
                if (const auto s = stoneOf(); s && proxy.map)
                    proxy.map->removeFromStore(me::model::vo::map::DragMap::StoreStone, *s, stones);
            auto back = std::make_shared<SceneBody>();
            // Becomes 1 only when the pet was really put into the warehouse; an unknown species or
            // a refused store leaves it at 0 and the pet list empty.
            std::int32_t place = 0;
            if (reply.isObject())
                for (const auto& key : reply.asObject().keys()) {
                    // Species keys consist of digits only. In a reply with the keys "addexp" and
                    // "3041" the first is skipped for its letters and the second is taken; an
                    // empty key and "0" are skipped too.
                    if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos || key == "0")
                        continue;
                    // The first species key of the reply names the pet bred.
                    auto pet = me::model::proxy::BuildProxy::getInstance().getDragonById(key);
                    if (pet && proxy.map && proxy.map->putInStore(pet)) {
                        place = 1;
                        back->pets.push_back(pet);
                    }
                    // Ends the search after the first species key even if storing failed, so one
                    // reply adds at most one pet.
                    break;
                }
            // Listeners read whether the pet was stored, then the experience: [1, 12] is a stored
            // pet and 12 experience.
            back->values = Value::array({place, exp});
            ++u->continuousBreedCount;
            // The seven-day goal of bred pets counts a continuous breeding as a normal one.
            me::model::proxy::ActivityProxy::getInstance().initSevenDatsHasOkID17();
            // Sent last, when price, pet and breeder values are all booked, so a listener that
            // starts the next round works with current amounts.
            send(C::DragonBreedCommand, back, C::DragonBreedCommand_multBreed_back);
        },
        [stopped](const Value&) { stopped(kSeriesStopped); });
}

void DragonBreedCommand::storeBreederReply(const Value& reply) {
    // Anything but an object leaves the breeder record alone. Each field below is replaced only if
    // the reply names it, so a partial reply keeps the other values.
    if (!reply.isObject()) return;
    auto& u = *me::model::proxy::UserProxy::getInstance().user();
    if (reply.has("nurturingDivisionLevel"))
        u.nurturingDivisionLevel = static_cast<std::int32_t>(reply["nurturingDivisionLevel"].toInt());
    if (reply.has("nurturingDivisionExp"))
        u.nurturingDivisionExp = static_cast<double>(reply["nurturingDivisionExp"].toInt());
    // Has to follow both assignments above, or the reply's experience would overwrite the reset. A
    // reply with level 9 and experience 40 ends as level 8 with 0, while level 8 itself keeps its
    // experience.
    if (u.nurturingDivisionLevel > kMaxBreederLevel) {
        u.nurturingDivisionLevel = kMaxBreederLevel;
        u.nurturingDivisionExp = 0;
    }
    // Luck is stored independently of the level cap.
    if (reply.has("fortunateValue"))
        u.fortunateValue = static_cast<std::int32_t>(reply["fortunateValue"].toInt());
}

}  // namespace me::controller::command::map
