/*
 * Turns a show request into a filled popup on the panel layer and hides it on request. The items
 * come either as a ready typed list or as an array of ids looked up in BuildProxy, and both forms
 * end in the same list.
 */
#include "me/view/mediator/userface/MdiShowAnygetItem.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdShowanyGetItem.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/view/panel/userface/UIShowAnyGetItem.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::userface {

using C = me::controller::command::constant::ConstCmdShowanyGetItem;
using me::view::panel::userface::UIShowAnyGetItem;

MdiShowAnygetItem::MdiShowAnygetItem(std::shared_ptr<UIShowAnyGetItem> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiShowAnygetItem::listNotificationInterests() const {
    return {C::ShowanyGetItemCommand_show, C::ShowanyGetItemCommand_hide};
}

void MdiShowAnygetItem::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIShowAnyGetItem& panel = *panel_;
    if (name == C::ShowanyGetItemCommand_show) {
        UIShowAnyGetItem::Items items;
        // The typed list is tried first. Ids the catalog does not know are skipped, so three ids
        // with one unknown give two items; any other body leaves the list empty, and the popup
        // still opens.
        if (const auto typed = note.bodyAs<UIShowAnyGetItem::Items>()) {
            items = *typed;
        } else if (note.getBody().isArray()) {
            // Scripts name the catalog items by id.
            for (const auto& id : note.getBody().asArray())
                if (auto g = me::model::proxy::BuildProxy::getInstance().getGameitemById(id.toString()))
                    items.push_back(std::move(g));
        }
        // The items are set before show, so no fill is left for show time and the callback is
        // cleared.
        panel.initGetDisPlay(items);
        panel.showCallback = nullptr;
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), false);
    } else if (name == C::ShowanyGetItemCommand_hide) {
        if (panel.isShown()) panel.hide();
    }
}

}  // namespace me::view::mediator::userface
