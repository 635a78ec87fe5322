/*
 * Links the stamina shop panel to the command layer in both directions. A tap leaves as a
 * notification named for the shop command, with the wanted action as its type and the panel's
 * paras unchanged as its body. Incoming notifications are told apart by name instead. The close
 * tap hides nothing by itself: the panel goes when a hide notification arrives here.
 */
#include "me/view/mediator/fight/MdiStrengthShop.h"

#include <utility>

#include "App.h"
#include "me/controller/command/fight/ConstCmdStrengthShop.h"
#include "me/events/fight/EventStrengthShop.h"
#include "me/view/panel/fight/arenas/UIStrengthShop.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::fight {

using C = me::controller::command::fight::ConstCmdStrengthShop;
using E = me::events::fight::EventStrengthShop;
using me::view::panel::fight::arenas::UIStrengthShop;

// The base class is initialised before panel_, so it gets the pointer before the move empties the
// parameter.
MdiStrengthShop::MdiStrengthShop(std::shared_ptr<UIStrengthShop> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiStrengthShop::listNotificationInterests() const {
    return {C::StrengthShopCommand_show, C::StrengthShopCommand_hide, C::StrengthShopCommand_close};
}

void MdiStrengthShop::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::buy_btn)
        sendNotification(C::StrengthShopCommand, paras, C::StrengthShopCommand_OK);
    else if (typeName == E::close_btn)
        sendNotification(C::StrengthShopCommand, paras, C::StrengthShopCommand_hide);
}

void MdiStrengthShop::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIStrengthShop& panel = *panel_;
    if (name == C::StrengthShopCommand_show) {
        // The show runs it, once, whether or not the panel is already up.
        std::weak_ptr<UIStrengthShop> weak = panel_;
        // The panel stores this callback, so capturing a shared_ptr to the panel would keep it
        // alive for as long as the callback is set.
        panel.showCallback = [weak] {
            if (auto self = weak.lock()) self->fillPanel();
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::StrengthShopCommand_hide) {
        if (panel.isShown()) panel.hide();
    }
}

}  // namespace me::view::mediator::fight
