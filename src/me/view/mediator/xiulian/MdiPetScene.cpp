/*
 * Opens and closes the pet scene and ties it to the feed panel shown with it. A show request
 * stores a fill for the pet and building and then shows the panel; the panel's callbacks leave as
 * CmdPetScene requests. When the feed panel reports that it is hidden, the scene may ask for its
 * own closing through the same command.
 */
#include "me/view/mediator/xiulian/MdiPetScene.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdPetFeed.h"
#include "me/controller/command/constant/ConstCmdPetScene.h"
#include "me/controller/command/xiulian/CmdPetScene.h"
#include "me/events/xiulian/EventPetScene.h"
#include "me/view/mediator/xiulian/CultivateRoutes.h"
#include "me/view/panel/xiulian/CultivateBody.h"
#include "me/view/panel/xiulian/UIPanelPetScene.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::xiulian {

using C = me::controller::command::constant::ConstCmdPetScene;
using E = me::events::xiulian::EventPetScene;
using me::view::panel::xiulian::CultivateBody;
using me::view::panel::xiulian::UIPanelPetScene;
using platform::data::Value;

MdiPetScene::MdiPetScene(std::shared_ptr<UIPanelPetScene> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {
    panel_->onCallback = CultivateRoutes::forward(NAME, C::CmdPetScene,
                                                  {{E::close_btn, C::CmdPetScene_close},
                                                   {E::weiyang_btn, C::CmdPetScene_weiyang},
                                                   {E::xiulian_btn, C::CmdPetScent_xiulian}});
}

std::vector<std::string> MdiPetScene::listNotificationInterests() const {
    return {C::CmdPetScene_show, C::CmdPetScene_hide,
            me::controller::command::constant::ConstCmdPetFeed::DragonFeedCommand_hide};
}

// The feed branch does not hide the panel itself. It sends CmdPetScene with the hide type, and the
// panel goes when a notification named CmdPetScene_hide comes back. All three tests must hold
// first: the scene is visible, its view is "weiyang" and no tab switch is running.
void MdiPetScene::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPanelPetScene& panel = *panel_;
    if (name == C::CmdPetScene_show) {
        const auto body = note.bodyAs<CultivateBody>();
        // Only the body is required here; the pet and the building are passed to fillPanel as they
        // are.
        if (!body) return;
        const auto pet = body->pet;
        const auto building = body->building;
        // Captures the two records but not the panel, which is looked up when the callback runs,
        // so the panel does not hold itself.
        panel.showCallback = [pet, building] { UIPanelPetScene::getInstance()->fillPanel(pet, building); };
        if (panel.isShown()) panel.fillPanel(pet, building);
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdPetScene_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::constant::ConstCmdPetFeed::DragonFeedCommand_hide) {
        // The feed panel's own close button leaves the scene too; a tab change keeps it.
        if (panel.isShown() && panel.viewType() == "weiyang" &&
            !me::controller::command::xiulian::CmdPetScene::switching())
            if (auto* f = platform::mvc::Facade::current())
                f->sendNotification(C::CmdPetScene, Value(), C::CmdPetScene_hide);
    }
}

}  // namespace me::view::mediator::xiulian
