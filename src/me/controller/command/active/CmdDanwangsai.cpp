/*
 * Routes the contest window's notifications by their type string. Show and hide go on to the
 * mediator with the type as the new notification name, so the mediator has to be registered before
 * a show is re-sent and may be removed only after the hide. The furnace request leads either to
 * the furnace window or to a popup, whose OK button closes the contest window and opens the build
 * shop.
 */
#include "me/controller/command/active/CmdDanwangsai.h"

#include "App.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/controller/command/constant/ConstCmdDanwangsai.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/model/vo/map/ItemBuild.h"
#include "me/view/mediator/active/MdiDanwangsai.h"
#include "me/view/panel/active/UIDanWangSaiNew.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/scene/SceneBase.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::active {

using C = constant::ConstCmdDanwangsai;
using me::view::mediator::active::MdiDanwangsai;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using platform::data::Value;

void CmdDanwangsai::execute(const platform::mvc::Notification& note) {
    auto* f = facade();
    if (!f) return;
    const std::string& type = note.getType();
    if (type == C::ConstDangwangsai_show) {
        // A second show while the window is open finds the mediator in place and only re-sends the
        // show.
        if (!f->hasMediator(MdiDanwangsai::NAME))
            f->registerMediator(
                std::make_shared<MdiDanwangsai>(me::view::panel::active::UIDanWangSaiNew::getInstance()));
        sendNotification(note.withName(C::ConstDangwangsai_show));
    } else if (type == C::ConstDangwangsai_hide) {
        // The mediator must still be registered here; removed first, it would not receive this
        // hide.
        sendNotification(note.withName(C::ConstDangwangsai_hide));
        f->removeMediator(MdiDanwangsai::NAME);
    } else if (type == C::ConstDangwangsai_DanLu) {
        const auto furnace = me::model::proxy::BuildProxy::getInstance().getItemBuildById(kFurnaceId);
        bool found = false;
        // Buildings match by subcategory, not by id, so a furnace with an id other than kFurnaceId
        // counts too. Without a scene or a catalog entry the search is skipped and the player gets
        // the popup.
        if (const auto& scene = me::view::scene::SceneBase::getInstance(); scene && furnace)
            for (const auto& b : scene->buildingArr())
                if (b && b->itemBuild() && b->itemBuild()->subcategoryId == furnace->subcategoryId) {
                    found = true;
                    break;
                }
        if (found) {
            // One furnace window, however many furnaces the island holds.
            f->sendNotification("ConstDanfurnace", note.getBody(), "ConstDanfurnace_show");
            return;
        }
        UIQuerryMsgPopup::show(
            "你的岛屿暂时还未拥有" + (furnace ? furnace->name : std::string("丹炉")) + ",赶快去建造一个吧!",
            [](const std::string& button) {
                if (button != UIQuerryMsgPopup::okBtn) return;
                // The button is pressed after execute has returned, so the callback captures
                // nothing of the command and looks the facade up again.
                auto* hub = platform::mvc::Facade::current();
                if (!hub) return;
                // Sent with the hide type, this comes back through the hide branch, which also
                // removes the mediator before the shop is requested.
                hub->sendNotification(C::ConstDangwangsai, Value::array(), C::ConstDangwangsai_hide);
                hub->sendNotification("BuildShopPanelCommand",
                                      Value::array({Value(me::constant::ConstMainTypeShop::Build)}),
                                      "BuildShopPanelCommand_show");
            });
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::active
