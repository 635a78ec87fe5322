/*
 * Keeps the right face filled while it is on screen and turns its taps into commands. A show
 * request fills the face, at once or through its show callback, and then asks ActivityProxy for
 * the claimable counts. Refill and badge notifications act on a visible face and are otherwise
 * dropped, which costs no content because the next show fills again. Taps leave through
 * viewComponentCallback, partly as CmdRightFace types and partly as commands of other features.
 */
#include "me/view/mediator/userface/MdiRightFace.h"

#include <utility>

#include "App.h"
#include "me/controller/command/constant/ConstCmdRightFace.h"
#include "me/events/userface/EventRightFace.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/view/panel/userface/UIRightFace.h"
#include "osvan/core/structure/UIContentStruct.h"

namespace me::view::mediator::userface {

using C = me::controller::command::constant::ConstCmdRightFace;
using E = me::events::userface::EventRightFace;
using me::view::panel::userface::UIRightFace;
using platform::data::Value;

MdiRightFace::MdiRightFace(std::shared_ptr<UIRightFace> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiRightFace::listNotificationInterests() const {
    return {C::CmdRightFace_show, C::CmdRightFace_hide, C::CmdRightFace_callBack,
            C::CmdRightFace_sevenDayGetNum};
}

void MdiRightFace::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIRightFace& face = *panel_;
    if (name == C::CmdRightFace_show) {
        // The face itself stores the callback, so capturing a shared pointer would make the face
        // own itself and never be freed.
        const std::weak_ptr<UIRightFace> weak = panel_;
        // A visible face is filled directly; a hidden one gets the fill as its show callback,
        // which must be set before show is called below.
        if (face.isShown())
            face.fillPanel();
        else
            face.showCallback = [weak] {
                if (auto f = weak.lock()) f->fillPanel();
            };
        face.show(osvan::core::structure::UIContentStruct::instance().get(), false);
        me::model::proxy::ActivityProxy::getInstance().sendAllHasCangetNum(0, 0, true);
    } else if (name == C::CmdRightFace_hide) {
        face.hide();
    } else if (name == C::CmdRightFace_callBack) {
        if (face.isShown()) face.fillPanel();
    } else if (name == C::CmdRightFace_sevenDayGetNum) {
        const Value& body = note.getBody();
        // The array and size tests come before body[0] is read: a body of [3] sets the number to
        // 3, while an empty array or another kind of body leaves the badge alone.
        if (face.isShown() && body.isArray() && body.size() > 0)
            face.SetSeveDayNum(static_cast<std::int32_t>(body[0].toInt()));
    }
}

// A name that matches no branch is only logged. The last branch sends a value of its own in place
// of paras.
void MdiRightFace::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::firstPayGift)
        sendNotification(C::CmdRightFace, paras, C::CmdRightFace_firstPayGift);
    else if (typeName == E::signInReward)
        sendNotification(C::CmdRightFace, paras, C::CmdRightFace_playerSignIn);
    else if (typeName == E::oldPlayerReturn)
        sendNotification(C::CmdRightFace, paras, C::CmdRightFace_oldPlayerReturn);
    else if (typeName == E::sevenDay)
        sendNotification("ConstCmdSevenDay", paras, "ConstCmdSevenDay_show");
    else if (typeName == E::xianshiShop)
        sendNotification("LimitShopCommand", paras, "LimitShopCommand_show");
    else if (typeName == E::jieriGift)
        sendNotification("GiftShopCommand", paras, "GiftShopCommand_show");
    else if (typeName == E::bingdingshouji)
        sendNotification("BindPhoneCommand", Value(""), "BindPhoneCommand_show");
}

}  // namespace me::view::mediator::userface
