/*
 * Opens, refreshes and hides the bag panel on notifications, and wires the panel's outgoing hooks
 * once, in the constructor. Clicks on the panel are translated through a name table into
 * ConstCmdPack notifications that carry a copy of the clicked item's body. The hooks capture
 * nothing of the mediator and reach the notification system through the current facade. The
 * panel's showCallback is shared state: both the show and the pack_back branches overwrite it, so
 * the last one handled decides what it does.
 */
#include "me/view/mediator/pack/MdiPackMap.h"

#include <functional>
#include <map>
#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdPackMap.h"
#include "me/events/pack/EventPackMap.h"
#include "me/view/panel/pack/PackBody.h"
#include "me/view/panel/pack/UICangkuUseAndSellAlert.h"
#include "me/view/panel/pack/UIExchangePreciousPetAlert.h"
#include "me/view/panel/pack/UIPackMapNew.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/mvc/Facade.h"

namespace me::view::mediator::pack {

using C = me::controller::command::constant::ConstCmdPackMap;
using E = me::events::pack::EventPackMap;
using me::view::panel::pack::PackBody;
using me::view::panel::pack::UIPackMapNew;

namespace {
// The avatar request belongs to another command, so its name and type stand here instead of in the
// table below.
constexpr const char* kAvatar = "CmdChangeHeadIcon";
constexpr const char* kAvatarShow = "CmdChangeHeadIcon_show";

// The callback names and the notification types they become.
const std::map<std::string, const char*>& types() {
    // Built on the first call and kept for the rest of the run. A new panel callback needs a row
    // here, or the constructor's hook drops it after logging.
    static const std::map<std::string, const char*> table = {
        {E::close_btn, C::ConstCmdPack_close_btn},
        {E::card_HatchingPetEgg, C::ConstCmdPack_card_HatchingPetEgg},
        {E::card_placeAdultPets, C::ConstCmdPack_card_PlaceAdultPets},
        {E::card_Iteminfo, C::ConstCmdPack_card_Iteminfo},
        {E::card_sell, C::ConstCmdPack_card_sell},
        {E::card_PowerRecover, C::ConstCmdPack_card_PowerRecover},
        {E::card_DanJing, C::ConstCmdPack_card_DanJing},
        {E::card_Peiyu, C::ConstCmdPack_card_Peiyu},
        {E::card_Zhongzhi, C::ConstCmdPack_card_Zhongzhi},
        {E::card_exchangePreciousPet, C::ConstCmdPack_card_ExchangePreciousPet},
    };
    return table;
}
}  // namespace

MdiPackMap::MdiPackMap(std::shared_ptr<UIPackMapNew> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {
    // The binding stays on the panel after this mediator is gone: it needs nothing of it.
    panel_->onCallback = [](const std::string& name, const PackBody& body) {
        App::log().debug(NAME, name);
        auto* f = platform::mvc::Facade::current();
        // The hook can fire when there is no current facade; the click is then dropped.
        if (!f) return;
        // Handled before the lookup because this request has a different notification name and
        // carries no item.
        if (name == E::open_Avatar) {
            f->sendNotification(kAvatar, platform::data::Value(), kAvatarShow);
            return;
        }
        const auto it = types().find(name);
        // The body arrives by reference and is copied into a shared PackBody, so the notification
        // owns its data after the callback returns.
        if (it != types().end())
            f->sendNotification(C::ConstCmdPack, std::make_shared<PackBody>(body), it->second);
    };
    // The panel does not wait for an answer: it passes a continuation, which is moved on to the
    // alert together with the mode and the item.
    panel_->askCount = [](const std::string& mode, const UIPackMapNew::Item& item,
                          std::function<void(std::int32_t)> then) {
        me::view::panel::pack::UICangkuUseAndSellAlert::show(mode, item, std::move(then));
    };
    panel_->askPreciousPet = [](std::function<void(const platform::data::Value&)> then) {
        me::view::panel::pack::UIExchangePreciousPetAlert::show(std::move(then));
    };
}

std::vector<std::string> MdiPackMap::listNotificationInterests() const {
    return {C::ConstCmdPack_show, C::ConstCmdPack_hide, C::ConstCmdPack_pack_back,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiPackMap::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPackMapNew& panel = *panel_;
    std::weak_ptr<UIPackMapNew> weak = panel_;
    if (name == C::ConstCmdPack_show) {
        // The callback is stored on the panel itself, so it holds a weak pointer; a shared one
        // would make the panel own itself and never be freed. It is set before show so that it is
        // in place when the panel opens.
        panel.showCallback = [weak] {
            if (auto self = weak.lock()) self->fillPanel();
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true, 0.3);
    } else if (name == C::ConstCmdPack_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::ConstCmdPack_pack_back) {
        // Replaces the fill callback with the refresh after an action. If the panel is shown, the
        // refresh also runs at once; the next show notification puts fillPanel back.
        panel.showCallback = [weak] {
            if (auto self = weak.lock()) self->sellCallBack();
        };
        if (panel.isShown()) panel.sellCallBack();
    } else if (panel.isShown()) {
        // Of the four names in the interest list, only the resize is left for this branch, and a
        // hidden panel ignores it.
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::pack
