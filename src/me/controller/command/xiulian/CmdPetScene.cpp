#include "me/controller/command/xiulian/CmdPetScene.h"

#include <memory>
#include <string>

#include "me/controller/command/constant/ConstCmdPetFeed.h"
#include "me/controller/command/constant/ConstCmdPetScene.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/map/PetFeedBody.h"
#include "me/view/panel/map/UIPetFeedMap.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"

namespace me::controller::command::xiulian {

using C = constant::ConstCmdPetScene;
using Feed = constant::ConstCmdPetFeed;
using me::view::panel::map::PetFeedBody;
using me::view::panel::map::UIPetFeedMap;
using platform::data::Value;

namespace {
// The pet and its building of a scene body, a feed body or a plain ["<pet index>", show type].
PetFeedBody target(const platform::mvc::Notification& note) {
    PetFeedBody out;
    if (const auto body = note.bodyAs<me::view::scene::SceneBody>()) {
        if (!body->pets.empty()) out.pet = body->pets[0];
        if (!body->buildings.empty()) out.building = body->buildings[0];
        if (body->value(0).isString()) out.showType = body->value(0).toString();
    } else if (const auto feed = note.bodyAs<PetFeedBody>()) {
        out = *feed;
    } else if (note.getBody().isArray() && note.getBody().size() > 0) {
        const std::string index = note.getBody()[0].toString();
        if (const auto& map = me::model::proxy::UserProxy::getInstance().map)
            for (const auto& pet : map->petArr())
                if (pet && pet->index == index) out.pet = pet;
        if (note.getBody().size() > 1) out.showType = note.getBody()[1].toString();
    }
    const auto& scene = me::view::scene::SceneBase::getInstance();
    if (out.pet && !out.building && scene)
        if (auto* b = scene->getGameMapItemByItemIndex(out.pet->habitatId)) out.building = scene->sharedOf(b);
    return out;
}

}  // namespace

void CmdPetScene::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::CmdPetScene_show || type == C::CmdPetScene_weiyang) {
        auto body = std::make_shared<PetFeedBody>(target(note));
        if (!body->pet) return;
        if (type == C::CmdPetScene_show) body->showType = body->showType == "category" ? "category" : "feed";
        if (body->showType == "category" && body->pet->petLvl() < 15) {
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kGradeLocked);
            return;
        }
        UIPetFeedMap::closeIfShown();
        sendNotification(Feed::DragonFeedCommand, body, Feed::DragonFeedCommand_show);
    } else if (type == C::CmdPetScent_xiulian || type == C::CmdPetScene_close) {
        UIPetFeedMap::closeIfShown();
    } else if (type == C::CmdPetScene_hide) {
        // The scene itself is not built yet: nothing else to hide.
    }
}

}  // namespace me::controller::command::xiulian
