/*
 * Routes the requests of a dialog that lists where an item can be got. The notification's type
 * picks a branch: show and hide manage the mediator's lifetime around a re-sent notification,
 * while a tapped source goes to openSource, which maps its name to another feature's window. The
 * tap then sends a hide request under the command's own name, so that closing runs through the
 * ordinary hide branch.
 */
#include "me/controller/command/userface/CmdItemGetAway.h"

#include <memory>

#include "App.h"
#include "me/controller/command/constant/ConstCmdItemGetAway.h"
#include "me/model/proxy/DanMedicineProxy.h"
#include "me/view/mediator/userface/MdiItemGetAway.h"
#include "me/view/panel/minigame/UIZaMuTong1Game.h"
#include "me/view/panel/userface/UIItemGetAway.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::userface {

using C = constant::ConstCmdItemGetAway;
using me::view::mediator::userface::MdiItemGetAway;
using platform::data::Value;

// Being static, it has no command instance to send through and takes the current facade instead;
// without one it returns before anything opens. Names are compared as exact text, so a renamed
// source must be changed here too.
void CmdItemGetAway::openSource(const std::string& source, const std::string& itemId) {
    auto* f = platform::mvc::Facade::current();
    if (!f) return;
    const Value body = Value::array({source, itemId});
    if (source == "银花台" || source == "金花台" || source == "玉花台") {
        f->sendNotification("ConstBaihuatai", body, "ConstBaihuatai_show");
    } else if (source == "桶桶有礼") {
        me::view::panel::minigame::UIZaMuTong1Game::show();
    } else if (source == "蛋蛋忧伤") {
        f->sendNotification("PanelChouJiang_PetEggCommand", body, "PanelChouJiang_PetEggCommand_show");
    } else if (source == me::view::panel::userface::UIItemGetAway::kRefine) {
        f->sendNotification("ConstDanfurnace", body, "ConstDanfurnace_show");
        // The window is asked to show before the formula is chosen in it. An item id missing from
        // the formula table leaves just the window.
        const auto& formulas = me::model::proxy::DanMedicineProxy::getInstance().danyaoFormula();
        if (auto it = formulas.find(itemId); it != formulas.end())
            f->sendNotification("ConstDanfurnace", it->second, "ConstDanfurnace_ChooseEnd");
    } else if (source == "神血萃取") {
        f->sendNotification("CmdSacrificeBlood", body, "CmdSacrificeBlood_show");
    } else if (source == "种植园") {
        const auto& scene = me::view::scene::SceneBase::getInstance();
        auto plantation = std::make_shared<me::view::scene::SceneBody>();
        // Scene, plantation or its shared handle may be absent; the list then stays empty and no
        // show is sent.
        if (scene && scene->platationBuilding)
            if (auto b = scene->sharedOf(scene->platationBuilding)) plantation->buildings.push_back(b);
        if (!plantation->buildings.empty())
            f->sendNotification("CmdPlantation", plantation, "CmdPlantation_show");
    }
}

void CmdItemGetAway::execute(const platform::mvc::Notification& note) {
    auto* f = facade();
    const std::string& type = note.getType();
    if (type == C::ConstCmdItemGetAway_show) {
        if (f && !f->hasMediator(MdiItemGetAway::NAME))
            f->registerMediator(
                std::make_shared<MdiItemGetAway>(me::view::panel::userface::UIItemGetAway::getInstance()));
        // The panel's isShown is read straight after this send, so the show has to be handled
        // within the call.
        sendNotification(note.withName(C::ConstCmdItemGetAway_show));
        // An item the catalog lacks showed nothing: no mediator stays behind.
        if (f && !me::view::panel::userface::UIItemGetAway::getInstance()->isShown())
            f->removeMediator(MdiItemGetAway::NAME);
    } else if (type == C::ConstCmdItemGetAway_hide) {
        sendNotification(note.withName(C::ConstCmdItemGetAway_hide));
        if (f) f->removeMediator(MdiItemGetAway::NAME);
    } else if (type == C::ConstCmdItemGetAway_ListClic) {
        const Value& b = note.getBody();
        // A shorter body, or one that is no array, opens nothing, yet the dialog still closes.
        if (b.isArray() && b.size() >= 2) openSource(b[0].toString(), b[1].toString());
        if (f) f->sendNotification(C::CmdItemGetAway, b, C::ConstCmdItemGetAway_hide);
    }
}

}  // namespace me::controller::command::userface
