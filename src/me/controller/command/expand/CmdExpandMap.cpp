/*
 * Runs the territory-expansion panel around a single parcel. A show first resolves the parcel from
 * the request and then sends listeners a new SceneBody holding just that one, whichever form the
 * request had. The close and fight buttons send this command a hide request, so the mediator is
 * removed in one branch.
 */
#include "me/controller/command/expand/CmdExpandMap.h"

#include "App.h"
#include "me/controller/command/constant/ConstCmdExpandMap.h"
#include "me/controller/command/constant/ConstCmdShop.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/map/Model_Mapshado.h"
#include "me/view/mediator/expand/MdiExpandMap.h"
#include "me/view/panel/expand/UIExpandMap.h"
#include "me/view/scene/SceneBody.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::expand {

using C = constant::ConstCmdExpandMap;
using me::view::mediator::expand::MdiExpandMap;
using platform::data::Value;

// Accepts two forms of body. A SceneBody gives its first parcel, or null when it has none, and is
// not tried as an array afterwards. An array needs at least two numbers: [3, 7] looks up parcel 7
// of island 3 on map 1. Callers must test the result for null.
std::shared_ptr<me::model::vo::map::Model_Mapshado> CmdExpandMap::parcelOf(
    const platform::mvc::Notification& note) {
    if (const auto body = note.bodyAs<me::view::scene::SceneBody>())
        return body->parcels.empty() ? nullptr : body->parcels[0];
    const Value& b = note.getBody();
    if (!b.isArray() || b.asArray().size() < 2) return nullptr;
    return me::model::proxy::BuildProxy::getInstance().getShandowById(
        1, static_cast<std::int32_t>(b[0].toInt()), static_cast<std::int32_t>(b[1].toInt()));
}

void CmdExpandMap::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::ConstCmdExpand_show) {
        const auto parcel = parcelOf(note);
        // Tested before the mediator is registered, so a refused show leaves nothing behind to
        // remove.
        if (!parcel) {
            App::log().error(this, "expansion panel without a parcel");
            return;
        }
        auto* f = facade();
        if (f && !f->hasMediator(MdiExpandMap::NAME))
            f->registerMediator(
                std::make_shared<MdiExpandMap>(me::view::panel::expand::UIExpandMap::getInstance()));
        auto body = std::make_shared<me::view::scene::SceneBody>();
        body->parcels.push_back(parcel);
        sendNotification(C::ConstCmdExpand_show, body);
    } else if (type == C::ConstCmdExpand_hide) {
        sendNotification(note.withName(C::ConstCmdExpand_hide));
        if (auto* f = facade()) f->removeMediator(MdiExpandMap::NAME);
    } else if (type == C::ConstCmdExpand_close_btn) {
        sendNotification(C::ConstCmdExpand, Value::array(), C::ConstCmdExpand_hide);
    } else if (type == C::ConstCmdExpand_buy_shandow) {
        // The panel is told to hide before the shop takes over. Both notifications are built from
        // the request note, unlike the close button's, which carries an empty array.
        sendNotification(note.withName(C::ConstCmdExpand, C::ConstCmdExpand_hide));
        sendNotification(note.withName(constant::ConstCmdShop::ShopPanelCommand,
                                       constant::ConstCmdShop::ShopPanelCommand_buy_shandow));
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::expand
