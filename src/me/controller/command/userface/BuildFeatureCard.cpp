#include "me/controller/command/userface/BuildFeatureCard.h"

#include <string>

#include "App.h"
#include "me/constant/GroupTypeConst.h"
#include "me/constant/ItemIdConst.h"
#include "me/constant/SubCategoryIdConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/BuildFriend.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/model/vo/map/MarketBuilding.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::userface {

using me::view::scene::SceneBody;
using platform::data::Value;

namespace {
// The feature's notification with its type and body, only when a command takes it.
bool hasCommand(const char* name);

template <class Body>
void sendFeature(const char* name, const char* type, Body body) {
    if (!hasCommand(name)) return;
    platform::mvc::Facade::current()->sendNotification(name, std::move(body), type);
}

bool hasCommand(const char* name) {
    auto* f = platform::mvc::Facade::current();
    if (f && f->hasCommand(name)) return true;
    App::log().error("BuildFeatureCard", std::string("no command for ") + name + "; nothing opened");
    return false;
}

std::shared_ptr<SceneBody> cardBody(const BuildFeatureCard::Building& b, std::int32_t type,
                                    const BuildFeatureCard::Pet& pet) {
    auto body = std::make_shared<SceneBody>();
    body->buildings.push_back(b);
    body->values = Value::array({type});
    if (pet) body->pets.push_back(pet);
    return body;
}
}  // namespace

bool BuildFeatureCard::open(const Building& building, std::int32_t type, const Pet& pet) {
    if (!building) return false;
    switch (type) {
        case 7: {
            if (building->state == 4) {
                me::view::panel::alert::useAlert::UIInfoMsgAlert::show("正在种植中，请稍后...");
                return true;
            }
            auto body = std::make_shared<SceneBody>();
            body->buildings.push_back(building);
            body->values = Value::array({7});
            sendFeature("FarmPlantCommand", "FarmPlantCommand_show", body);
            return true;
        }
        case 10: {
            if (!pet) return true;
            const auto& map = me::model::proxy::UserProxy::getInstance().map;
            const auto workplace =
                pet->work_id != 0 && map ? map->getItemBuildByIdex(std::to_string(pet->work_id)) : nullptr;
            if (workplace && workplace->subcategoryId == me::constant::SubCategoryIdConst::Breed) {
                me::view::panel::alert::useAlert::UIInfoMsgAlert::show("这只兽正在交配中,无法操作!!");
                return true;
            }
            auto body = std::make_shared<SceneBody>();
            body->pets.push_back(pet);
            body->buildings.push_back(building);
            sendFeature("CmdPetScene", "CmdPetScene_show", body);
            return true;
        }
        case 12: {
            auto body = std::make_shared<SceneBody>();
            body->buildings.push_back(building);
            sendFeature("DragonBreedCommand", "DragonBreedCommand_show", body);
            return true;
        }
        case 13:
            sendFeature("PetBookCommand", "PetBookCommand_show", std::make_shared<SceneBody>());
            return true;
        case 19:
            sendFeature("ConstCmdPetStrengthen", "ConstCmdPetStrengthen_show", cardBody(building, type, pet));
            return true;
        case 20:
            sendFeature("ConstCmdPetRecover", "ConstCmdPetRecover_show", cardBody(building, type, pet));
            return true;
        case 21:
            sendFeature("ConstDanfurnace", "ConstDanfurnace_show", cardBody(building, type, pet));
            return true;
        case 22:
            sendFeature("ConstBaihuatai", "ConstBaihuatai_show", cardBody(building, type, pet));
            return true;
        case 23:
            sendFeature("CmdPlantation", "CmdPlantation_show", cardBody(building, type, pet));
            return true;
        case 25:
            sendFeature("CmdSacrificeBlood", "CmdSacrificeBlood_show", cardBody(building, type, pet));
            return true;
        default:
            return openMore(building, type, pet);
    }
}

namespace {
using me::model::vo::BuildFriend;

Value friendList(const std::vector<BuildFriend>& friends) {
    auto list = Value::array();
    for (const auto& f : friends)
        list.push(BuildFriend::fields().toValue(f));
    return list;
}

// The friends go into the building's record, then the feature's two notifications follow.
void sendWithFriends(const BuildFeatureCard::Building& b, const std::vector<BuildFriend>& friends,
                     const char* name, const char* callbackType, const char* showType) {
    if (b->itemBuild()) b->itemBuild()->friendarr = friendList(friends);
    auto body = std::make_shared<SceneBody>();
    body->buildings.push_back(b);
    sendFeature(name, callbackType, body);
    sendFeature(name, showType, std::make_shared<SceneBody>());
}

// Placed pets the island's awakening tower can awaken.
bool hasAwakeCandidate() {
    const auto& map = me::model::proxy::UserProxy::getInstance().map;
    const auto& scene = me::view::scene::SceneBase::getInstance();
    const auto* tower = scene ? scene->awakeTowerBuilding : nullptr;
    if (!map || !tower || !tower->itemBuild()) return false;
    const std::int32_t limit = tower->itemBuild()->awakePetCategory();
    for (const auto& p : map->petArr()) {
        if (!p || p->petLvl() < 25 || p->awaken_to == "0" || p->awakeState != 0) continue;
        const auto species = me::model::proxy::BuildProxy::getInstance().getDragonById(p->id);
        if (species && me::model::vo::ConfigText::toInt(species->category) <= limit) return true;
    }
    return false;
}
}  // namespace

bool BuildFeatureCard::openMore(const Building& building, std::int32_t type, const Pet& pet) {
    const auto& record = building->itemBuild();
    switch (type) {
        case 6: {
            auto body = Value::array({Value("PetEgg")});
            if (record && record->groupType == me::constant::GroupTypeConst::Habitat)
                body.push(Value(record->elemType));
            sendFeature("ShopPanelCommand", "ShopPanelCommand_back", body);
            return true;
        }
        case 14: {
            // Asking the server for friends only makes sense when something will show them.
            if (!hasCommand("PubCommand")) return true;
            const std::weak_ptr<me::model::vo::map::GameMapItem> weak = building;
            me::model::proxy::UserProxy::getInstance().getInviteFriends(
                [weak](std::vector<BuildFriend> friends) {
                    if (auto b = weak.lock())
                        sendWithFriends(b, friends, "PubCommand", "PubCommand_callback", "PubCommand_show");
                });
            return true;
        }
        case 15: {
            const auto* market = dynamic_cast<const me::model::vo::map::MarketBuilding*>(building.get());
            const auto& scene = me::view::scene::SceneBase::getInstance();
            const std::int32_t state = market  ? market->getMarketState()
                                       : scene ? scene->getMarketState()
                                               : 0;
            if (state == 0) {
                sendWithFriends(building, {}, "MarketSelectCommand", "MarketSelectCommand_callback",
                                "MarketSelectCommand_show");
                return true;
            }
            if (!hasCommand("MarketCommand") || !record) return true;
            const std::weak_ptr<me::model::vo::map::GameMapItem> weak = building;
            me::model::proxy::UserProxy::getInstance().getBuildFriends(
                me::model::vo::ConfigText::toInt(record->index), [weak](const Value& reply) {
                    auto b = weak.lock();
                    if (!b) return;
                    std::vector<BuildFriend> friends;
                    if (reply.isObject())
                        for (const auto& key : reply.asObject().keys()) {
                            if (!reply[key].isObject()) continue;
                            BuildFriend f;
                            BuildFriend::fields().fromValue(reply[key], f);
                            if (f.pf == "npc") {
                                const auto dash = f.oid.find('-');
                                const auto number =
                                    dash == std::string::npos ? std::string() : f.oid.substr(dash + 1);
                                f = me::model::proxy::UserProxy::createNpcUser(
                                    me::model::vo::ConfigText::toInt(number.substr(0, number.find('-'))));
                            }
                            friends.push_back(std::move(f));
                        }
                    sendWithFriends(b, friends, "MarketCommand", "MarketCommand_callback",
                                    "MarketCommand_show");
                });
            return true;
        }
        case 18: {
            if (!record || record->subcategoryId != me::constant::SubCategoryIdConst::KingFight) return true;
            // The tournaments by element are not in this client yet: only the super king's is known.
            const std::int32_t kind = record->id == me::constant::ItemIdConst::SupremacyKingBuildId ? 10 : 0;
            sendFeature("KingFightCommand_Record", "RecordKingFightCommand_show", Value(kind));
            return true;
        }
        case 24: {
            using me::view::panel::novice::UITriggerGuide;
            if (UITriggerGuide::isOpenNovice && UITriggerGuide::num == UITriggerGuide::AwakeStepEnd) {
                App::log().info("BuildFeatureCard", "the awakening rules popup is not built yet");
                return true;
            }
            if (!hasAwakeCandidate()) {
                me::view::panel::alert::useAlert::UIWarnMsgPopup::show("\t 您当前没有可觉醒的神兽");
                return true;
            }
            sendFeature("ConstCmdPetAwake", "ConstCmdPetAwake_show", cardBody(building, type, pet));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace me::controller::command::userface
