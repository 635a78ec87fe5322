/*
 * Runs the operation bar from notifications and sends the cards' callbacks on as requests. Control
 * comes in two ways: handleNotification draws, shows or hides the one panel held here, while
 * viewComponentCallback looks up a callback name and sends CmdPlayerOperateFace with the matching
 * type. Both showing paths go through drawAndShow, so the bar comes up with newly drawn cards. The
 * panel pointer is used without a null test, so the mediator must be built with a real panel.
 */
#include "me/view/mediator/userface/MdiPlayerOpeFace.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdPlayerOpe.h"
#include "me/events/userface/EventPlayerOperateFace.h"
#include "me/view/panel/userface/UIPlayerOpeFace.h"
#include "osvan/core/structure/UIContentStruct.h"

namespace me::view::mediator::userface {

using C = me::controller::command::constant::ConstCmdPlayerOpe;
using E = me::events::userface::EventPlayerOperateFace;
using me::view::panel::userface::UIPlayerOpeFace;

// The base is initialized before panel_, so it gets its copy of the pointer before the move
// empties the parameter.
MdiPlayerOpeFace::MdiPlayerOpeFace(std::shared_ptr<UIPlayerOpeFace> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiPlayerOpeFace::listNotificationInterests() const {
    return {C::CmdPlayerOperateFace_show,
            C::CmdPlayerOperateFace_hide,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize,
            C::CmdPlayerOperateFace_appear,
            C::CmdPlayerOperateFace_disappear,
            C::CmdPlayerOperateFace_emailOrTaskChanged_callBack};
}

void MdiPlayerOpeFace::drawAndShow() {
    // Drawing comes first, so the bar is shown with its cards already in place.
    panel_->drawCard();
    panel_->show(osvan::core::structure::UIContentStruct::instance().get(), false);
}

void MdiPlayerOpeFace::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPlayerOpeFace& bar = *panel_;
    if (name == C::CmdPlayerOperateFace_show) {
        drawAndShow();
    } else if (name == C::CmdPlayerOperateFace_hide) {
        bar.hide();
    } else if (name == C::CmdPlayerOperateFace_appear) {
        // Unlike the show request, which redraws in either state, this leaves a bar already on
        // screen as it is.
        if (!bar.isShown()) drawAndShow();
    } else if (name == C::CmdPlayerOperateFace_disappear) {
        if (bar.isShown()) bar.hide();
    } else if (name == C::CmdPlayerOperateFace_emailOrTaskChanged_callBack) {
        // Goals, mail or achievements changed: the cards redraw their badges.
        for (const auto& card : bar.cards())
            if (card) card->initCard();
    }
}

void MdiPlayerOpeFace::viewComponentCallback(const std::string& typeName,
                                             const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // Pairs a callback name with the request type it becomes; a new button needs a row here, or
    // its callback ends without a request.
    static const std::pair<const char*, const char*> kRoutes[] = {
        {E::shop_btn, C::PlayerOperateCommand_shop_btn},
        {E::mail_btn, C::CmdPlayerOperateFace_email},
        {E::bag_btn, C::PlayerOperateCommand_bag_btn},
        {E::book_btn, C::CmdPlayerOperateFace_book_btn},
        {E::achieve_Btn, C::CmdPlayerOperateFace_achieve},
        {E::task_btn, C::CmdPlayerOperateFace_task},
        {E::interact_btn, C::CmdPlayerOperateFace_interact},
        {E::strengthen_btn, C::CmdPlayerOperateFace_chongxing},
        {E::paimai_btn, C::CmdPlayerOperateFace_auction},
        {E::guild_click, C::CmdPlayerOperateFace_guild},
        {E::build_btn, C::CmdPlayerOperateFace_build_btn},
        {E::jiayuan_btn, C::CmdPlayerOperateFace_home},
        {E::huodong_btn, C::CmdPlayerOperateFace_Huodong},
    };
    for (const auto& [callback, type] : kRoutes)
        if (typeName == callback) {
            // The command name is the same for all rows; the type tells the requests apart, and
            // paras go along unchanged.
            sendNotification(C::CmdPlayerOperateFace, paras, type);
            return;
        }
}

}  // namespace me::view::mediator::userface
