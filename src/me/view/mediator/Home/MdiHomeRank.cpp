/*
 * Drives a ranking panel whose tabs are filled from replies. A tab press leaves as a CmdHomeRank
 * notification of type CmdHomeRank_HomeRank, and the answer arrives as a notification named by
 * that same constant, with the scope first in its body and the data second. Worship uses its
 * constant in both directions too, so a type going out and a name coming in must not be confused.
 */
#include "me/view/mediator/Home/MdiHomeRank.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/Home/ConstCmdHomeRank.h"
#include "me/events/Home/EventHomeRank.h"
#include "me/view/panel/Home/UIPanelHomeRank.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::Home {

using C = me::controller::command::Home::ConstCmdHomeRank;
using E = me::events::Home::EventHomeRank;
using panel::Home::UIPanelHomeRank;
using platform::data::Value;

MdiHomeRank::MdiHomeRank(std::shared_ptr<UIPanelHomeRank> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiHomeRank::listNotificationInterests() const {
    return {C::CmdHomeRank_show,
            C::CmdHomeRank_hide,
            C::CmdHomeRank_close,
            C::CmdHomeRank_HomeRank,
            C::CmdHomeRank_WorshipBtn,
            C::CmdHomeRank_HomeRankFailed,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiHomeRank::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    static const std::pair<const char*, const char*> kTypes[] = {
        {E::CloseBtn, C::CmdHomeRank_close},
        {E::WorshipBtn, C::CmdHomeRank_WorshipBtn},
        {E::VisitBtn, C::CmdHomeRank_VisitBtn},
        {E::HomeRank, C::CmdHomeRank_HomeRank},
    };
    // Sends the request of the first matching row and stops; paras go along unchanged.
    for (const auto& [callback, type] : kTypes)
        if (typeName == callback) return sendNotification(C::CmdHomeRank, paras, type);
}

void MdiHomeRank::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPanelHomeRank& panel = *panel_;
    const Value& body = note.getBody();
    if (name == C::CmdHomeRank_show) {
        // Copied out of the body because the show callback may run after this notification is
        // gone. With no first element an empty Value is passed on to the fill.
        const Value reply = body.isArray() && body.size() > 0 ? body[0] : Value();
        std::weak_ptr<UIPanelHomeRank> weak = panel_;
        panel.showCallback = [weak, reply] {
            // Every show opens on scope "0", whichever tab was filled last.
            if (auto self = weak.lock()) self->fillPanel("0", reply);
        };
        if (panel.isShown())
            panel.fillPanel("0", reply);
        else
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::CmdHomeRank_hide || name == C::CmdHomeRank_close) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::CmdHomeRank_HomeRank) {
        // A body of ["1", data] fills scope "1" with data, and ["0"] alone fills scope "0" with an
        // empty Value. For ["2"] the fill is skipped and SetNoRank("2") runs instead, whatever
        // else the body holds.
        const std::string scope = body.isArray() && body.size() > 0 ? body[0].toString() : std::string();
        if (scope == "2")
            panel.SetNoRank(scope);
        else
            panel.fillPanel(scope, body.size() > 1 ? body[1] : Value());
    } else if (name == C::CmdHomeRank_HomeRankFailed) {
        // A failed request brings no data to draw, so only the tab selection is put back.
        panel.restoreTab();
    } else if (name == C::CmdHomeRank_WorshipBtn) {
        panel.refreshBtn();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::Home
