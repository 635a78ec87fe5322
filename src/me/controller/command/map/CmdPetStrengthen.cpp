/*
 * Opens star strengthening for a pet and runs the paid attempts that raise or lower its stars.
 * findAssistant picks the egg or spare pet that a step may use up, and the refusal methods give
 * the text that blocks a step. attempt and open send the server calls and change the model only in
 * their success callbacks, where consume removes the helper and, for an attempt, applyAttempt
 * first works out the new stars. The cost type in the request decides which kind of helper goes
 * along.
 */
#include "me/controller/command/map/CmdPetStrengthen.h"

#include <algorithm>

#include "App.h"
#include "me/constant/ItemIdRange.h"
#include "me/controller/command/constant/ConstCmdPetStrengthen.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/HomeProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/rpc/Mod_Zumbra.h"
#include "me/view/mediator/map/MdiPetStrong.h"
#include "me/view/panel/map/chongxing/UIPanelPetStrengthen.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::map {

using C = constant::ConstCmdPetStrengthen;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::model::vo::PetVo;
using me::view::scene::SceneBody;
using platform::data::Value;
using Pet = std::shared_ptr<PetVo>;

namespace {
void send(const char* name, const Value& body, const char* type = "") {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, body, type);
}

// The pointer is borrowed and can be null, so costCash and failExp fall back to 0.
const me::model::vo::GlobalParams* params() {
    return me::model::proxy::GameProxy::getInstance().GlobalParam().get();
}

std::int32_t costCash() {
    return params() ? params()->Dragon_ChargeStar_CostCash : 0;
}

std::int32_t failExp() {
    return params() ? params()->Dragon_ChargeStar_FailExp : 0;
}

// The screen's strengthen button back after a call that changed nothing.
void giveButtonBack() {
    // The answer can arrive after the screen was closed, hence the check before touching the
    // button.
    auto screen = me::view::panel::map::chongxing::UIPanelPetStrengthen::getInstance();
    if (screen->isShown()) screen->refreshStrengthenBtn();
}
}  // namespace

// The experience needed follows the best star, not the current one: a best of 4 reads the row of
// star 5, and a best at the top keeps reading the top row.
std::int32_t CmdPetStrengthen::getTotalExp(const PetVo& pet) {
    const std::int32_t star = pet.maxStar < kTopStar ? pet.maxStar + 1 : kTopStar;
    return me::model::proxy::ZumbraProxy::getInstance().getQianhuaStarNeed(std::to_string(star));
}

// A helper is needed when the next step could set a new best star: either the added experience
// reaches the threshold (90 + 10 against 100), or the pet already stands at its best. The sum is
// made in 64 bits so that it can't overflow.
bool CmdPetStrengthen::needsAssistant(const PetVo& pet) {
    return std::int64_t{pet.currStarExp} + failExp() >= getTotalExp(pet) || pet.currStar >= pet.maxStar;
}

Pet CmdPetStrengthen::findPetEggFormStore(const PetVo& pet) {
    const auto& map = UserProxy::getInstance().map;
    if (!map) return nullptr;
    Pet found;
    for (const auto& egg : map->storeZumbraEggs()) {
        if (!egg) continue;
        const std::int32_t id = ConfigText::toInt(egg->id);
        // An egg counts only if its id lies in the pet range, is the one named by the pet's
        // consumeEggId, and is in stock.
        if (!me::constant::ItemIdRange::isPet(id) || egg->id != pet.consumeEggId || egg->count <= 0) continue;
        found = egg;  // the last one wins
    }
    return found;
}

// A spare is another pet of the same id with no work assigned. The lowest level is taken first, so
// the more developed ones are kept.
Pet CmdPetStrengthen::findPetFromHabit(const PetVo& pet) {
    const auto& map = UserProxy::getInstance().map;
    if (!map) return nullptr;
    std::vector<Pet> free;
    for (const auto& p : map->petArr())
        if (p && p->work_id == 0 && p->index != pet.index && p->id == pet.id) free.push_back(p);
    // Equal levels: the lower index, so the same pet is chosen on every look.
    std::stable_sort(free.begin(), free.end(), [](const Pet& a, const Pet& b) {
        if (a->petLvl() != b->petLvl()) return a->petLvl() < b->petLvl();
        return Value(a->index).toNumber() < Value(b->index).toNumber();
    });
    return free.empty() ? nullptr : free.front();
}

// A stored egg is preferred to a living pet. When no helper is needed the result keeps its
// defaults, which differs from Missing, where one is needed but none was found.
CmdPetStrengthen::Assistant CmdPetStrengthen::findAssistant(const PetVo& pet) {
    Assistant out;
    if (!needsAssistant(pet)) return out;
    if ((out.egg = findPetEggFormStore(pet))) {
        out.costType = StoreEgg;
    } else if ((out.pet = findPetFromHabit(pet))) {
        out.costType = IslandPet;
    } else {
        out.costType = Missing;
    }
    return out;
}

// The cap comes from the strengthening building's properties. Without a building it is 0, so
// commonRefusal turns down a pet even at 0 stars.
std::int32_t CmdPetStrengthen::starCap() {
    const auto* building = me::view::scene::SceneBase::getInstance()->strengthenBuilding;
    if (!building || !building->itemBuild()) return 0;
    const Value props = ConfigText::object(building->itemBuild()->properties, "CmdPetStrengthen");
    return ConfigText::intOf(props, "QiangHua");
}

std::string CmdPetStrengthen::strengthenBuildingIndex() {
    const auto* building = me::view::scene::SceneBase::getInstance()->strengthenBuilding;
    return building && building->itemBuild() ? building->itemBuild()->index : std::string();
}

namespace {
// The null check must come first, as the later ones read the pet. The absolute top is tested
// before the building's cap, so a pet at the top isn't told to upgrade the building. With a cap of
// 8, a pet at 7 passes and one at 8 is refused.
std::optional<std::string> commonRefusal(const PetVo* pet) {
    if (!pet) return "还未选择神兽!";
    if (pet->petLvl() < PetVo::LVL_THIRD_CLS) return "当前神兽的等阶不足，未达到冲星条件!";
    if (pet->currStar >= CmdPetStrengthen::kTopStar)
        return "当前神兽的强化星级已经达到顶级，无法再继续进行冲星!";
    if (pet->currStar >= CmdPetStrengthen::starCap())
        return "当前神兽的强化星级已经达到强化池顶级，无法再继续进行冲星!请升级强化池";
    return std::nullopt;
}
}  // namespace

// An empty result means the attempt is allowed. The name can be read here because commonRefusal
// has already returned for a null pet.
std::optional<std::string> CmdPetStrengthen::refusal(const PetVo* pet, std::int32_t costType) {
    if (auto r = commonRefusal(pet)) return r;
    if (costType == Missing) return "本次冲星需要一个" + pet->name + "兽蛋,抓紧时间去培育吧!";
    if (pet->currStarExp >= getTotalExp(*pet)) return "当前经验已满";
    return std::nullopt;
}

// Leaves out the experience check of refusal, since a successful opening sets the experience to 0
// anyway.
std::optional<std::string> CmdPetStrengthen::openRefusal(const PetVo* pet, std::int32_t costType) {
    if (auto r = commonRefusal(pet)) return r;
    if (costType == Missing) return "开启冲星需要一个" + pet->name + "兽蛋,抓紧时间去培育吧!";
    return std::nullopt;
}

// Experience is added on a win and on a loss. Example of a win with threshold 100, experience 90 +
// 10, current star 3 and best 5: the threshold is reached, so the best becomes 6 and the pet jumps
// straight to it. With less experience it would only go from 3 to 4, with no new best.
CmdPetStrengthen::Outcome CmdPetStrengthen::applyAttempt(PetVo& pet, bool won, std::int32_t threshold,
                                                         std::int32_t addExp) {
    Outcome out;
    pet.currStarExp += addExp;
    out.expAfter = pet.currStarExp;
    out.expToAnimate = addExp;
    if (!won) {
        // A loss lowers the current star, not below 0, and leaves the best star alone. newHighest
        // stays unset, so the caller doesn't use up the helper.
        pet.currStar = std::max(0, pet.currStar - kLostStars);
        return out;
    }
    if (pet.currStarExp >= threshold) {
        out.jump = 1;
        pet.maxStar += 1;
        pet.currStar = pet.maxStar;
    } else {
        pet.currStar += 1;
    }
    // The first case is a plain win from the best star, such as 5 of 5 becoming 6. With threshold
    // 100 and 40 experience after the attempt, 60 is left to animate.
    if (pet.currStar > pet.maxStar || out.jump == 1) {
        pet.maxStar = pet.currStar;
        out.newHighest = true;
        out.expToAnimate = out.jump == 0 || pet.currStar == 1 ? threshold - pet.currStarExp : 0;
    }
    return out;
}

void CmdPetStrengthen::consume(const Assistant& assistant) {
    const auto& map = UserProxy::getInstance().map;
    if (!map) return;
    if (assistant.costType == StoreEgg && assistant.egg) {
        map->removeFromStore(me::model::vo::map::DragMap::StoreEgg, *assistant.egg);
    } else if (assistant.costType == IslandPet && assistant.pet) {
        auto body = std::make_shared<SceneBody>();
        // If the pet's building isn't found, the notification still goes out, without a building.
        if (auto* home = me::view::scene::SceneBase::getInstance()->getGameMapItemByItemIndex(
                assistant.pet->habitatId))
            body->buildings.push_back(
                std::static_pointer_cast<me::model::vo::map::GameMapItem>(home->sharedFromThis()));
        body->pets.push_back(assistant.pet);
        if (auto* f = platform::mvc::Facade::current())
            f->sendNotification("SceneCommand", body, "SceneCommand_remove_dragon");
        // The scene is told first, while the pet is still in the map.
        map->removeDragon(*assistant.pet);
    }
}

void CmdPetStrengthen::attempt(const Pet& pet, std::int32_t costType, const std::string& building) {
    const std::int32_t cost = costCash();
    // Taken before the call because applyAttempt can raise maxStar, which would move getTotalExp
    // to the next row.
    const std::int32_t threshold = getTotalExp(*pet);
    Assistant assistant = findAssistant(*pet);
    // The requested type overrides the one just found, and a helper of the other kind is dropped,
    // so the index sent and what consume removes both agree with it.
    assistant.costType = costType;
    if (costType != StoreEgg) assistant.egg.reset();
    if (costType != IslandPet) assistant.pet.reset();
    if (!me::model::proxy::PayProxy::getInstance().checkUser(0, cost)) return giveButtonBack();
    const std::string used = assistant.pet ? assistant.pet->index : std::string();
    const auto refused = [](const Value&) { giveButtonBack(); };
    me::model::proxy::ServiceProxy::instance().runCall(
        me::rpc::Mod_Zumbra::zumbra_ChargeStar,
        Value::array(
            {Value(pet->index), Value(pet->currStar + 1), Value(costType), Value(used), Value(building)}),
        [pet, assistant, threshold, cost](const Value& result) {
            // The answer may be a boolean or a number, where 1 means won.
            const bool won = result.isBool() ? result.toBoolean() : result.toNumber() == 1;
            const Outcome out = applyAttempt(*pet, won, threshold, failExp());
            // The helper is used up only on a new best star, while the cash below is taken on a
            // win and on a loss alike.
            if (out.newHighest) {
                consume(assistant);
                UserProxy::getInstance().tryNewStarManual(pet->id, pet->maxStar);
            }
            UserProxy::getInstance().changeUserInfo("c", -static_cast<double>(cost));
            me::model::proxy::ActivityProxy::getInstance().recountAfterStarUp();
            me::model::proxy::HomeProxy::getInstance().ChangeHomePointByPetStar(*pet);
            auto body = std::make_shared<SceneBody>();
            body->pets.push_back(pet);
            if (assistant.pet) body->pets.push_back(assistant.pet);
            // Receivers read these by position: won, experience after, experience to animate,
            // whether a helper pet went along, and the jump flag. That pet is second in the pets
            // list even if it wasn't used up.
            body->values = Value::array({Value(won), Value(out.expAfter), Value(out.expToAnimate),
                                         Value(assistant.pet != nullptr), Value(out.jump)});
            if (auto* f = platform::mvc::Facade::current()) {
                f->sendNotification(C::ConstCmdPetStrengthen_Strengthen_Back, body);
                f->sendNotification("UserHeadInfoCommand", Value(), "UserHeadInfoCommand_fightPower_changed");
            }
            if (const auto& user = UserProxy::getInstance().user())
                user->CurrentHomeGrade = me::model::proxy::HomeProxy::getInstance().GetCurHomePoint();
        },
        refused, refused);
}

// Unlike attempt, this checks no cash and uses up the helper on each success. The pet must not be
// null, which execute ensures.
void CmdPetStrengthen::open(const Pet& pet, std::int32_t costType) {
    Assistant assistant = findAssistant(*pet);
    assistant.costType = costType;
    if (costType != StoreEgg) assistant.egg.reset();
    if (costType != IslandPet) assistant.pet.reset();
    const std::string used = assistant.pet ? assistant.pet->index : std::string();
    me::model::proxy::ServiceProxy::instance().runCall(
        me::rpc::Mod_Zumbra::zumbra_OpenStreng,
        Value::array({Value(pet->index), Value(costType), Value(used)}),
        [pet, assistant](const Value& result) {
            // Anything but a boolean true leaves the pet and the helper unchanged.
            if (!(result.isBool() && result.toBoolean())) return;
            consume(assistant);
            pet->currStarExp = 0;
            pet->currStarIsOpen = 1;
            send(C::ConstCmdPetStrengthen_OpenStar_Back, Value::array({Value(true)}));
        },
        {}, {});
}

void CmdPetStrengthen::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    using me::view::mediator::map::MdiPetStrong;
    using me::view::panel::map::chongxing::UIPanelPetStrengthen;
    if (type == C::ConstCmdPetStrengthen_show) {
        auto* f = facade();
        if (f && !f->hasMediator(MdiPetStrong::NAME))
            f->registerMediator(std::make_shared<MdiPetStrong>(UIPanelPetStrengthen::getInstance()));
        sendNotification(note.withName(C::ConstCmdPetStrengthen_show));
    } else if (type == C::ConstCmdPetStrengthen_close) {
        sendNotification(C::ConstCmdPetStrengthen_, Value(), C::ConstCmdPetStrengthen_hide);
    } else if (type == C::ConstCmdPetStrengthen_hide) {
        sendNotification(note.withName(C::ConstCmdPetStrengthen_hide));
        if (auto* f = facade()) f->removeMediator(MdiPetStrong::NAME);
    } else if (type == C::ConstCmdPetStrengthen_Shop) {
        sendNotification("ShopPanelCommand", Value::array({Value(5), Value("c")}), "ShopPanelCommand_back");
    } else if (type == C::ConstCmdPetStrengthen_Strengthen || type == C::ConstCmdPetStrengthen_openStar) {
        const auto body = note.bodyAs<SceneBody>();
        if (!body || body->pets.empty() || !body->pets[0]) return;
        // Value 0 is the cost type, not a price; value 1, read only for an attempt, is the index
        // of the strengthening building.
        const std::int32_t cost = ConfigText::toInt(body->value(0));
        if (type == C::ConstCmdPetStrengthen_openStar) return open(body->pets[0], cost);
        attempt(body->pets[0], cost, body->value(1).toString());
    } else if (type == C::ConstCmdPetStrengthen_StrengthenUserInfo) {
        sendNotification(C::ConstCmdPetStrengthen_StrengthenUserInfo, Value());
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::map
