/*
 * Runs the planting of one crop on many farms from a panel. The panel's callbacks, bound once in
 * the constructor, send the plant and hide requests through the current facade. Show, hide and end
 * notifications drive the panel the other way. No farm or crop arrives with a show: fillPanel
 * takes no arguments, and the choice comes back through onPlant.
 */
#include "me/view/mediator/farm/MdiFarmyijianzhong.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdFarmyijianzhongzhi.h"
#include "me/events/farm/EventFarmyijian.h"
#include "me/model/vo/map/FarmPlant.h"
#include "me/view/panel/farm/UIFarmyijianzhong.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::farm {

using C = me::controller::command::constant::ConstCmdFarmyijianzhongzhi;
using E = me::events::farm::EventFarmyijian;
using me::view::panel::farm::UIFarmyijianzhong;
using me::view::scene::SceneBody;

MdiFarmyijianzhong::MdiFarmyijianzhong(std::shared_ptr<UIFarmyijianzhong> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {
    // The bindings stay on the panel after this mediator is gone: they need nothing of it.
    panel_->onPlant = [](const UIFarmyijianzhong::Buildings& farms, const UIFarmyijianzhong::Crop& crop,
                         std::int64_t total) {
        App::log().debug(NAME, E::zhongzhiBtn);
        auto body = std::make_shared<SceneBody>();
        // The whole list of farms goes into the one request, so a single notification covers all
        // of them.
        body->buildings = farms;
        // The order is crop id, then total: id 3 with a total of 12 gives [3, 12]. The cast to
        // double is exact up to 2^53.
        body->values = platform::data::Value::array({crop->id, static_cast<double>(total)});
        if (auto* f = platform::mvc::Facade::current())
            f->sendNotification(C::CmdFarmyijianzhongzhi, body, C::CmdFarmyijianzhongzhi_BtnClick);
    };
    panel_->onClose = [] {
        App::log().debug(NAME, E::closeBtn);
        if (auto* f = platform::mvc::Facade::current())
            f->sendNotification(C::CmdFarmyijianzhongzhi, platform::data::Value::array(),
                                C::CmdFarmyijianzhongzhi_hide);
    };
}

std::vector<std::string> MdiFarmyijianzhong::listNotificationInterests() const {
    return {C::CmdFarmyijianzhongzhi_show, C::CmdFarmyijianzhongzhi_hide, C::CmdFarmyijianzhongzhi_End};
}

void MdiFarmyijianzhong::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIFarmyijianzhong& panel = *panel_;
    if (name == C::CmdFarmyijianzhongzhi_show) {
        std::weak_ptr<UIFarmyijianzhong> weak = panel_;
        // Only a weak pointer is captured, because the panel owns this closure and would otherwise
        // own itself.
        panel.showCallback = [weak] {
            if (auto self = weak.lock()) self->fillPanel();
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdFarmyijianzhongzhi_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdFarmyijianzhongzhi_End) {
        // Refills directly, without going through show or replacing showCallback, so an open panel
        // stays up while its contents change.
        panel.fillPanel();
    }
}

}  // namespace me::view::mediator::farm
