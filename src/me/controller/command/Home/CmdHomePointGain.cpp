/*
 * Runs the guide to where homeland points are earned and acts on its go button. The button's body
 * is handed to gain, which searches the island's buildings by subcategory and then leads to the
 * build shop, the star-up panel or a building's level-up panel. Whichever is chosen, the guide and
 * the homeland panel are asked to hide first. The helpers send through the current facade, so they
 * also work from a popup callback with no command instance at hand.
 */
#include "me/controller/command/Home/CmdHomePointGain.h"

#include <vector>

#include "App.h"
#include "fw/utils/Sutil.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/controller/command/Home/ConstCmdHome.h"
#include "me/controller/command/Home/ConstCmdHomePointGain.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/vo/MessageVo.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/Home/MdiHomePointGain.h"
#include "me/view/panel/Home/UIPanelHomePointGain.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/MapBase.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::Home {

using C = ConstCmdHomePointGain;
using me::view::panel::alert::useAlert::UIInfoMsgAlert;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using platform::data::Value;

namespace {
void send(const char* name, const Value& body, const char* type) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, body, type);
}

// The guide and the homeland panel make way for the place the points are earned.
void leavePanels() {
    send(C::CmdHomePointGain, Value(), C::CmdHomePointGain_hide);
    send(ConstCmdHome::CmdHome, Value(), ConstCmdHome::CmdHome_hide);
}

// A missing message is passed on as an empty optional, so its content is not read through a null
// pointer.
std::string noRoomText() {
    const auto msg = me::model::proxy::MessageProxy::getInstance().getMessageById("2");
    return fw::utils::Sutil::repleaseTxt(msg ? std::optional<std::string>(msg->content) : std::nullopt, {});
}

// The building must not be null; gain sees to that when it collects them.
void levelUp(const std::shared_ptr<me::model::vo::map::GameMapItem>& building) {
    const auto& scene = me::view::scene::SceneBase::getInstance();
    leavePanels();
    // Selecting and centring need a scene; the state checks and the level-up request below go on
    // without one.
    if (scene && scene->curMap) scene->curMap->setBuildSelect(building.get());
    if (scene) scene->centerMapVesByBuildLayerPoint({building->x(), building->y()});
    // A building under construction, one breeding and one with an egg waiting each end in a
    // notice. This comes after selecting and centring, so the player can see which building is
    // meant.
    if (building->state == 3) return void(UIInfoMsgAlert::show("该建筑尚未建造完毕，请稍后..."));
    if (building->state == 8) return void(UIInfoMsgAlert::show("正在进行培育..."));
    if (building->state == 9) return void(UIInfoMsgAlert::show("请您先收取兽蛋..."));
    // The typed body carries the building as a shared pointer, beside a value list that holds just
    // 4.
    auto body = std::make_shared<me::view::scene::SceneBody>();
    body->buildings.push_back(building);
    body->values = Value::array({Value(4)});
    if (auto* f = platform::mvc::Facade::current())
        f->sendNotification("BuildLvupCommand", body, "BuildLvupCommand_show");
}
}  // namespace

void CmdHomePointGain::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::CmdHomePointGain_show) {
        auto* f = facade();
        if (f && !f->hasMediator(view::mediator::Home::MdiHomePointGain::NAME))
            f->registerMediator(std::make_shared<view::mediator::Home::MdiHomePointGain>(
                view::panel::Home::UIPanelHomePointGain::getInstance()));
        sendNotification(note.withName(C::CmdHomePointGain_show));
    } else if (type == C::CmdHomePointGain_hide) {
        // Sent while the mediator is still registered; removing it first would leave it deaf to
        // the hide.
        sendNotification(note.withName(C::CmdHomePointGain_hide));
        if (auto* f = facade()) f->removeMediator(view::mediator::Home::MdiHomePointGain::NAME);
    } else if (type == C::CmdHomePointGain_close) {
        sendNotification(note.withName(C::CmdHomePointGain_close));
    } else if (type == C::CmdHomePointGain_GainBtn) {
        const Value& body = note.getBody();
        // The body is read by position: subcategory, then the name to display, then the kind.
        gain(body[0].toString(), body[1].toString(), body[2].toString());
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

void CmdHomePointGain::gain(const std::string& subcategory, const std::string& name,
                            const std::string& kind) {
    // Every building of the kind is handled, in the scene's order: of two that can be levelled up
    // the later stays selected and centred, and its level-up panel is the one left open.
    std::vector<std::shared_ptr<me::model::vo::map::GameMapItem>> matching;
    // Empty entries and items without build data are passed over, so the loops below use the
    // collected pointers unchecked. With no scene the list stays empty and the player is offered
    // the shop.
    if (const auto& scene = me::view::scene::SceneBase::getInstance())
        for (const auto& b : scene->buildingArr())
            if (b && b->itemBuild() && b->itemBuild()->subcategoryId == subcategory) matching.push_back(b);
    if (matching.empty()) {
        // For the kind "pet" the text names the 冲星坛 whatever name was sent; other kinds show the
        // name given.
        const std::string shown = kind == "pet" ? "冲星坛" : name;
        UIQuerryMsgPopup::show(
            "你的岛屿暂时还未拥有" + shown + ",赶快去建造一个吧!", [](const std::string& button) {
                // Any other button leaves the guide and the homeland panel as they are.
                if (button != UIQuerryMsgPopup::okBtn) return;
                leavePanels();
                send("BuildShopPanelCommand", Value::array({Value(me::constant::ConstMainTypeShop::Build)}),
                     "BuildShopPanelCommand_show");
            });
        return;
    }
    // Runs over the collected list and not the scene's own, so a handler that changes the scene's
    // buildings does not disturb the loop.
    for (const auto& b : matching) {
        if (kind == "pet") {
            leavePanels();
            send("ConstCmdPetStrengthen", Value(), "ConstCmdPetStrengthen_show");
        } else if (b->verifyLvUp()) {
            levelUp(b);
        } else {
            UIInfoMsgAlert::show(noRoomText());
        }
    }
}

}  // namespace me::controller::command::Home
