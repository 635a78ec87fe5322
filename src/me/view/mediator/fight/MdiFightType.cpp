/*
 * Translates the chooser's card names into types of a single command through a lookup table, and
 * shows or hides the chooser on request. The content is built anew by initContent for each show
 * note, whether the chooser is already up or still has to open.
 */
#include "me/view/mediator/fight/MdiFightType.h"

#include <utility>

#include "App.h"
#include "me/controller/command/fight/ConstCmdFightType.h"
#include "me/events/fight/EventFightType.h"
#include "me/view/panel/fight/UIFightType.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::fight {

using C = me::controller::command::fight::ConstCmdFightType;
using E = me::events::fight::EventFightType;
using me::view::panel::fight::UIFightType;

MdiFightType::MdiFightType(std::shared_ptr<UIFightType> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiFightType::listNotificationInterests() const {
    return {C::FightTypeCommand_show, C::FightTypeCommand_hide, C::FightTypeCommand_close};
}

void MdiFightType::viewComponentCallback(const std::string& typeName, const platform::data::Value& paras) {
    App::log().debug(NAME, typeName);
    // A new card needs a row here. The table is built once, on the first call, and each row pairs
    // the panel's event name with the command's type. The close button is sent with the hide type,
    // so the tap itself does not hide the chooser; that waits for a hide note.
    static const std::pair<const char*, const char*> types[] = {
        {E::arenas_btn, C::FightTypeCommand_arenas}, {E::match_btn, C::FightTypeCommand_match},
        {E::rank_btn, C::FightTypeCommand_rank},     {E::king_btn, C::FightTypeCommand_king},
        {E::close_btn, C::FightTypeCommand_hide},    {E::shengshu_btn, C::FightTypeCommand_shengshu}};
    for (const auto& [callback, type] : types)
        if (typeName == callback) sendNotification(C::FightTypeCommand, paras, type);
}

void MdiFightType::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIFightType& panel = *panel_;
    if (name == C::FightTypeCommand_show) {
        if (panel.isShown()) {
            panel.initContent();
        } else {
            std::weak_ptr<UIFightType> weak = panel_;
            // Set before show is called, so that the callback is in place however soon the show
            // completes.
            panel.showCallback = [weak] {
                if (auto self = weak.lock()) self->initContent();
            };
        }
        if (!panel.isShown()) panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::FightTypeCommand_hide) {
        // A hide note for a chooser that is not up does nothing.
        if (panel.isShown()) panel.hide();
    }
}

}  // namespace me::view::mediator::fight
