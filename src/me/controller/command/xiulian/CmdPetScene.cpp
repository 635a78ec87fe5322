/*
 * Holds the pet scene together: a frame with tabs, where the feed panel and the cultivation map
 * take turns. Whatever body arrives, target() reduces it to a pet, its building and a show type,
 * and the branches work from that. Each switch takes the other tab down before bringing its own
 * up. The feed panel is a shared instance, so it is scaled down for the scene and restored on
 * hide.
 */
#include "me/controller/command/xiulian/CmdPetScene.h"

#include <memory>
#include <string>

#include "me/controller/command/constant/ConstCmdPetCultivate.h"
#include "me/controller/command/constant/ConstCmdPetFeed.h"
#include "me/controller/command/constant/ConstCmdPetScene.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/DragMap.h"
#include "me/view/mediator/xiulian/MdiPetScene.h"
#include "me/view/panel/map/PetFeedBody.h"
#include "me/view/panel/map/UIPetFeedMap.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "me/view/panel/xiulian/UIPanelPetScene.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::xiulian {

using C = constant::ConstCmdPetScene;
using Cultivate = constant::ConstCmdPetCultivate;
using Feed = constant::ConstCmdPetFeed;
using me::view::panel::map::PetFeedBody;
using me::view::panel::map::UIPetFeedMap;
using me::view::panel::xiulian::CultivateBody;
using platform::data::Value;

namespace {
// Scale and horizontal offset of the feed panel inside the scene; outside it the values are 1 and
// 0.
constexpr double kFeedScale = 0.86, kFeedOffset = 52;

// The pet, its building and the show type of any of the bodies the scene is sent.
CultivateBody target(const platform::mvc::Notification& note) {
    // The body kinds are tried in turn and the first that fits wins. The result may lack a pet,
    // which callers must check, and it is a copy, so setting its values leaves the sender's body
    // alone.
    CultivateBody out;
    std::string showType;
    if (const auto body = note.bodyAs<CultivateBody>()) {
        out = *body;
        showType = body->value(0).isString() ? body->value(0).toString() : std::string();
    } else if (const auto scene = note.bodyAs<me::view::scene::SceneBody>()) {
        if (!scene->pets.empty()) out.pet = scene->pets[0];
        if (!scene->buildings.empty()) out.building = scene->buildings[0];
        if (scene->value(0).isString()) showType = scene->value(0).toString();
    } else if (const auto feed = note.bodyAs<PetFeedBody>()) {
        out.pet = feed->pet;
        out.building = feed->building;
        showType = feed->showType;
    } else if (note.getBody().isArray() && note.getBody().size() > 0) {
        const std::string index = note.getBody()[0].toString();
        // Searches the pets on the player's map by index; without a map or a match the pet stays
        // empty.
        if (const auto& map = me::model::proxy::UserProxy::getInstance().map)
            for (const auto& pet : map->petArr())
                if (pet && pet->index == index) out.pet = pet;
        if (note.getBody().size() > 1) showType = note.getBody()[1].toString();
    }
    const auto& scene = me::view::scene::SceneBase::getInstance();
    // A pet that came without its building gets the one it lives in, found by habitatId. This
    // needs a running scene; otherwise the building stays empty and the pet alone is passed on.
    if (out.pet && !out.building && scene)
        if (auto* b = scene->getGameMapItemByItemIndex(out.pet->habitatId)) out.building = scene->sharedOf(b);
    // From here on value 0 is the show type and nothing else is kept. It is an empty string if the
    // body named none, which openFeed treats as "feed".
    out.values = Value::array({showType});
    return out;
}

// The feed panel beside the scene's tabs while the scene is up, as it was made without it.
void fitFeedPanel(bool inScene) {
    auto& feed = *UIPetFeedMap::getInstance();
    feed.setScaleX(inScene ? kFeedScale : 1);
    feed.setScaleY(inScene ? kFeedScale : 1);
    feed.setCenterX(inScene ? kFeedOffset : 0);
}

}  // namespace

void CmdPetScene::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    auto* f = facade();
    using me::view::mediator::xiulian::MdiPetScene;
    const auto openFeed = [this](const CultivateBody& b, const std::string& showType) {
        auto feed = std::make_shared<PetFeedBody>();
        feed->pet = b.pet;
        feed->building = b.building;
        // Just two views exist here: "category" stays, and everything else, such as "" or
        // "xiulian", becomes "feed".
        feed->showType = showType == "category" ? "category" : "feed";
        sendNotification(Feed::DragonFeedCommand, feed, Feed::DragonFeedCommand_show);
        // Follows the show request, so the scene's size is what the panel is left with.
        fitFeedPanel(true);
    };
    const auto closeFeed = [] {
        // switching() reads true exactly while closeIfShown runs, which lets code called from
        // there tell a tab change from the player closing the panel. It has to be reset right
        // after, or a later real close would look like a switch.
        switching_ = true;
        UIPetFeedMap::closeIfShown();
        switching_ = false;
    };
    if (type == C::CmdPetScene_show) {
        auto body = std::make_shared<CultivateBody>(target(note));
        // Without a pet the request ends before the mediator is registered, so no empty scene
        // appears.
        if (!body->pet) return;
        if (f && !f->hasMediator(MdiPetScene::NAME))
            f->registerMediator(
                std::make_shared<MdiPetScene>(me::view::panel::xiulian::UIPanelPetScene::getInstance()));
        // The scene goes up first, then an open feed panel is closed and opened anew for this pet,
        // as it may have been showing another one or standing at full size.
        sendNotification(C::CmdPetScene_show, body);
        closeFeed();
        openFeed(*body, body->value(0).toString());
    } else if (type == C::CmdPetScene_hide) {
        sendNotification(note.withName(C::CmdPetScene_hide));
        if (f) f->removeMediator(MdiPetScene::NAME);
        // Undoes the scaling on the shared feed panel, which would otherwise open small and
        // shifted outside the scene.
        fitFeedPanel(false);
    } else if (type == C::CmdPetScene_weiyang) {
        const CultivateBody body = target(note);
        if (!body.pet) return;
        // The map goes down before the feed panel opens. The panel is then closed and reopened
        // even if it was up, since feed and grade views share it and differ in the show type.
        sendNotification(Cultivate::CmdPetCultivate, Value(), Cultivate::CmdPetCultivate_hide);
        closeFeed();
        openFeed(body, body.value(0).toString());
    } else if (type == C::CmdPetScent_xiulian) {
        auto body = std::make_shared<CultivateBody>(target(note));
        if (!body->pet) return;
        closeFeed();
        sendNotification(Cultivate::CmdPetCultivate, body, Cultivate::CmdPetCultivate_show);
    } else if (type == C::CmdPetScene_close) {
        const auto body = note.bodyAs<CultivateBody>();
        const Value& plain = note.getBody();
        // The view being closed comes from a CultivateBody's value 0 or from the first entry of a
        // plain array. Any other body, an empty array included, means "weiyang", the feed tab.
        const std::string view =
            body ? body->value(0).toString()
                 : (plain.isArray() && plain.size() > 0 ? plain[0].toString() : std::string("weiyang"));
        if (view == "weiyang") {
            closeFeed();
        } else {
            sendNotification(Cultivate::CmdPetCultivate, Value(), Cultivate::CmdPetCultivate_hide);
            sendNotification("UserHeadInfoCommand", Value(), "UserHeadInfoCommand_fightPower_changed");
        }
        // Comes back to the hide branch above, after the open tab has been dealt with.
        if (f) f->sendNotification(C::CmdPetScene, Value(), C::CmdPetScene_hide);
    }
}

}  // namespace me::controller::command::xiulian
