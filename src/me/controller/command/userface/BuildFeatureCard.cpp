/*
 * Turns the number of a tapped menu card into the notification that opens its feature. The first
 * switch handles most numbers directly and hands the rest to a second switch, whose false result
 * tells the caller that no feature card has this number. Most messages carry a SceneBody with the
 * building, while the shop and the past rankings get a plain Value. The market, when running, and
 * the tavern first ask the server for friends, write the list into the building's record and open
 * from the reply handler. Features opened with such data get two messages, the data first and then
 * an empty show.
 */
#include "me/controller/command/userface/BuildFeatureCard.h"

#include <string>

#include "App.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/constant/GroupTypeConst.h"
#include "me/constant/ItemIdConst.h"
#include "me/constant/KingFightConst.h"
#include "me/constant/SubCategoryIdConst.h"
#include "me/controller/command/market/CmdMarket.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/BuildFriend.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/danyao/UIDanyaoguize.h"
#include "me/view/panel/map/UIPetAwakeMap.h"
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

// Body is a template parameter because callers pass either a shared SceneBody or a plain Value.
// The body is taken by value, so a caller can send one shared body and still hold it afterwards.
template <class Body>
void sendFeature(const char* name, const char* type, Body body) {
    // This check also guards the next line: hasCommand returns false when there is no current
    // facade, so the pointer used below is not null.
    if (!hasCommand(name)) return;
    platform::mvc::Facade::current()->sendNotification(name, std::move(body), type);
}

// Gives false both for a missing facade and for an unregistered name, and logs the same error in
// both cases.
bool hasCommand(const char* name) {
    auto* f = platform::mvc::Facade::current();
    if (f && f->hasCommand(name)) return true;
    App::log().error("BuildFeatureCard", std::string("no command for ") + name + "; nothing opened");
    return false;
}

// Lays out the body shared by the simpler cards: the building in buildings[0], the card number in
// values[0] and the pet in pets[0]. Without a pet the pets list stays empty rather than holding a
// null, so a receiver has to test its size.
std::shared_ptr<SceneBody> cardBody(const BuildFeatureCard::Building& b, std::int32_t type,
                                    const BuildFeatureCard::Pet& pet) {
    auto body = std::make_shared<SceneBody>();
    body->buildings.push_back(b);
    body->values = Value::array({type});
    if (pet) body->pets.push_back(pet);
    return body;
}
// Idle: the run choice. Otherwise the running market, with the helper list of the server.
void openMarket(const BuildFeatureCard::Building& building) {
    const auto record = building->itemBuild();
    if (!record) return;
    auto body = std::make_shared<SceneBody>();
    body->records.push_back(record);
    auto* scene = me::view::scene::SceneBase::getInstance().get();
    // A missing scene counts as an idle market, so the run choice is offered in that case too.
    if (!scene || scene->getMarketState() == 0) {
        // The record travels only in this first message; the show that follows has an empty body.
        // Sending them the other way round would ask for the panel before its data had been
        // delivered.
        sendFeature("MarketSelectCommand", "MarketSelectCommand_callback", body);
        sendFeature("MarketSelectCommand", "MarketSelectCommand_show", std::make_shared<SceneBody>());
        return;
    }
    // The running market opens from inside the reply handler, which captures the record and the
    // body by value because this function may have returned by then.
    me::model::proxy::UserProxy::getInstance().getBuildFriends(
        me::model::vo::ConfigText::toInt(record->index), [record, body](const Value& reply) {
            // The list has to be in the record before the callback message goes out, since the
            // body refers to that record.
            record->friendarr = me::controller::command::market::CmdMarket::friendsFromReply(reply);
            sendFeature("MarketCommand", "MarketCommand_callback", body);
            sendFeature("MarketCommand", "MarketCommand_show", std::make_shared<SceneBody>());
        });
}
}  // namespace

// True means that the card number was recognised, not that a panel opened: a busy farm, a missing
// pet or an unregistered command also give true. False comes from a null building or from a number
// that neither switch knows.
bool BuildFeatureCard::open(const Building& building, std::int32_t type, const Pet& pet) {
    if (!building) return false;
    switch (type) {
        case 7: {
            // State 4 is a farm with a crop still growing, so the planting panel is replaced by a
            // notice.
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
            // A work_id of 0 means the pet has no workplace. Other ids are looked up as decimal
            // text, so 12 is searched as "12". Without a map the workplace stays null and the pet
            // counts as free.
            const auto workplace =
                pet->work_id != 0 && map ? map->getItemBuildByIdex(std::to_string(pet->work_id)) : nullptr;
            // Only a workplace of the Breed subcategory blocks the card; a pet working in another
            // kind of building still gets its scene.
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
            // The pet book does not depend on the tapped building, so its body is empty.
            sendFeature("PetBookCommand", "PetBookCommand_show", std::make_shared<SceneBody>());
            return true;
        case 15:
            openMarket(building);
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
        case 24: {
            using me::view::panel::novice::UITriggerGuide;
            // At this one step of the tutorial the card shows the rules text, and the check for
            // awakenable pets below is skipped.
            if (UITriggerGuide::isOpenNovice && UITriggerGuide::num == UITriggerGuide::AwakeStepEnd) {
                me::view::panel::danyao::UIDanyaoguize::getInstance()->showTextInfo(
                    me::view::panel::map::UIPetAwakeMap::kRulesType);
                return true;
            }
            // The candidates are worked out for this building beforehand, so the player gets a
            // warning instead of a panel with nothing to choose.
            if (me::view::panel::map::UIPetAwakeMap::candidates(building).empty()) {
                me::view::panel::alert::useAlert::UIWarnMsgPopup::show("\t 您当前没有可觉醒的神兽");
                return true;
            }
            sendFeature("ConstCmdPetAwake", "ConstCmdPetAwake_show", cardBody(building, type, pet));
            return true;
        }
        case 25:
            sendFeature("CmdSacrificeBlood", "CmdSacrificeBlood_show", cardBody(building, type, pet));
            return true;
        default:
            return openMore(building, type, pet);
    }
}

namespace {
using me::model::vo::BuildFriend;

// Converts the typed friends to the Value form that friendarr holds. An empty vector gives an
// empty array, which replaces the earlier list.
Value friendList(const std::vector<BuildFriend>& friends) {
    auto list = Value::array();
    for (const auto& f : friends)
        list.push(BuildFriend::fields().toValue(f));
    return list;
}

// The friends go into the building's record, then the feature's two notifications follow.
void sendWithFriends(const BuildFeatureCard::Building& b, const std::vector<BuildFriend>& friends,
                     const char* name, const char* callbackType, const char* showType) {
    // A building without a record still gets both messages; only the storing of the list is
    // skipped.
    if (b->itemBuild()) b->itemBuild()->friendarr = friendList(friends);
    auto body = std::make_shared<SceneBody>();
    body->buildings.push_back(b);
    sendFeature(name, callbackType, body);
    sendFeature(name, showType, std::make_shared<SceneBody>());
}
}  // namespace

// Dereferences the building without a test and relies on open having refused a null one.
bool BuildFeatureCard::openMore(const Building& building, std::int32_t type, const Pet& /*pet*/) {
    const auto& record = building->itemBuild();
    switch (type) {
        case 6: {
            // The shop gets a plain array: the egg section first, then the element if the building
            // is a habitat. A habitat therefore sends two entries and another building one.
            auto body = Value::array({Value(me::constant::ConstMainTypeShop::PetEgg)});
            if (record && record->groupType == me::constant::GroupTypeConst::Habitat)
                body.push(Value(record->elemType));
            sendFeature("ShopPanelCommand", "ShopPanelCommand_back", body);
            return true;
        }
        case 14: {
            // Asking the server for friends only makes sense when something will show them.
            if (!hasCommand("PubCommand")) return true;
            // The building may leave the map before the server answers. The weak reference does
            // not keep it alive, and in that case the tavern stays closed.
            const std::weak_ptr<me::model::vo::map::GameMapItem> weak = building;
            me::model::proxy::UserProxy::getInstance().getInviteFriends(
                [weak](std::vector<BuildFriend> friends) {
                    if (auto b = weak.lock())
                        sendWithFriends(b, friends, "PubCommand", "PubCommand_callback", "PubCommand_show");
                });
            return true;
        }
        case 18: {
            if (!record || record->subcategoryId != me::constant::SubCategoryIdConst::KingFight) return true;
            // The supreme statue is the supreme tournament's; another statue its element's, 0 for
            // an element without a tournament.
            std::int32_t kind = 10;
            if (record->id != me::constant::ItemIdConst::SupremacyKingBuildId) {
                const auto* row =
                    me::constant::KingFightConst::getInstance().getKingInfoByElemnt(record->elemType);
                // A row with id 3 gives kind 3. A missing row gives 0, and so does a lookup that
                // lands on the supreme row, so an ordinary statue cannot open the supreme rankings
                // through its element.
                kind = row && row->id != me::constant::KingFightConst::kSupremeId ? row->id : 0;
            }
            sendFeature("KingFightCommand_Record", "RecordKingFightCommand_show", Value(kind));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace me::controller::command::userface
