/*
 * Carries presses out and orders in. A press reaches viewComponentCallback, is looked up by name
 * and leaves as a CmdHome notification; the panel itself changes only in handleNotification.
 * Pressing close therefore hides nothing directly: the panel goes when a hide or close
 * notification comes back.
 */
#include "me/view/mediator/Home/MdiHome.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/Home/ConstCmdHome.h"
#include "me/events/Home/EventHome.h"
#include "me/view/mediator/ShowFilled.h"
#include "me/view/panel/Home/UIPanelHome.h"

namespace me::view::mediator::Home {

using C = me::controller::command::Home::ConstCmdHome;
using E = me::events::Home::EventHome;
using panel::Home::UIPanelHome;

// The base is initialised before panel_, so it takes its copy of the pointer while the parameter
// is still filled; the move comes after.
MdiHome::MdiHome(std::shared_ptr<UIPanelHome> panel) : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiHome::listNotificationInterests() const {
    return {C::CmdHome_show, C::CmdHome_hide, C::CmdHome_close,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiHome::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    static const std::pair<const char*, const char*> kTypes[] = {
        {E::closeBtn, C::CmdHome_close},
        {E::ChangeHomeNameBtn, C::CmdHome_ChangeHomeName},
        {E::HomeLevelShow, C::CmdHome_HomeLevelShow},
        {E::HomeRank, C::CmdHome_HomeRank},
        {E::PetBtn, C::CmdHome_PetBtn},
        {E::BuildBtn, C::CmdHome_BuildBtn},
    };
    // The first match sends and returns, so one press gives at most one request. A name absent
    // from the table is only logged.
    for (const auto& [callback, type] : kTypes)
        if (typeName == callback) return sendNotification(C::CmdHome, paras, type);
}

void MdiHome::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPanelHome& panel = *panel_;
    if (name == C::CmdHome_show) {
        // On a panel already on screen this only refills it; show is not called a second time.
        showFilled(panel_);
    } else if (name == C::CmdHome_hide || name == C::CmdHome_close) {
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::Home
