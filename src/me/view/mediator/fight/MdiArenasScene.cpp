/*
 * Drives the level scene: it fills the scene for an island, either fresh or after a callback, and
 * sends the scene's events out as types of ArenasSceneCommand. The two ways of filling share one
 * path and differ only in which panel method the stored callback runs. Registration adds a link
 * from the panel back to this mediator, and removal must undo it.
 */
#include "me/view/mediator/fight/MdiArenasScene.h"

#include <utility>

#include "App.h"
#include "me/controller/command/fight/ConstCmdArenasScene.h"
#include "me/events/fight/EventArenasScene.h"
#include "me/view/panel/fight/arenas/UILevelScene.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::fight {

using C = me::controller::command::fight::ConstCmdArenasScene;
using E = me::events::fight::EventArenasScene;
using me::view::panel::fight::arenas::UILevelScene;
using platform::data::Value;

MdiArenasScene::MdiArenasScene(std::shared_ptr<UILevelScene> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

void MdiArenasScene::onRegister() {
    // This closure captures this, so it is valid only while the mediator lives. It asks for the
    // scene to be closed, with an empty array as the body.
    panel_->onNoPicture = [this] {
        sendNotification(C::ArenasSceneCommand, Value::array(), C::ArenasSceneCommand_close);
    };
}

void MdiArenasScene::onRemove() {
    // The panel is shared and can outlive the mediator; without this reset onNoPicture would keep
    // a dangling this.
    panel_->onNoPicture = {};
}

std::vector<std::string> MdiArenasScene::listNotificationInterests() const {
    return {C::ArenasSceneCommand_show, C::ArenasSceneCommand_callBack, C::ArenasSceneCommand_hide,
            C::ArenasSceneCommand_close, C::ArenasSceneCommand_BuyStrength_callBack};
}

void MdiArenasScene::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    if (typeName == E::gate_btn)
        sendNotification(C::ArenasSceneCommand, paras, C::ArenasSceneCommand_ok);
    else if (typeName == E::buy_Btn)
        sendNotification(C::ArenasSceneCommand, paras, C::ArenasSceneCommand_BuyStrength);
    else if (typeName == E::return_btn)
        sendNotification(C::ArenasSceneCommand, paras, C::ArenasSceneCommand_return);
    else if (typeName == E::config_btn)
        sendNotification(C::ArenasSceneCommand, paras, C::ArenasSceneCommand_config);
    else if (typeName == E::loadGateFirstComplete)
        sendNotification(C::ArenasSceneCommand, paras, C::ArenasSceneCommand_loadGateFirstComplete);
}

void MdiArenasScene::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UILevelScene& panel = *panel_;
    const Value body = note.getBody();
    if (name == C::ArenasSceneCommand_show || name == C::ArenasSceneCommand_callBack) {
        // Both notifications carry island, then gate. With [2, 5], a callBack runs
        // initPanelCallBack(2, 5), while a show runs initPanel(2) and leaves the gate unused.
        const auto island = static_cast<std::int32_t>(body[0].toInt());
        const auto gate = static_cast<std::int32_t>(body[1].toInt());
        const bool after = name == C::ArenasSceneCommand_callBack;
        // The choice is fixed now, in after, because the notification's name is a reference that
        // may be gone when the callback runs.
        auto fill = [island, gate, after](UILevelScene& p) {
            if (after)
                p.initPanelCallBack(island, gate);
            else
                p.initPanel(island);
        };
        // The show runs it, once, whether or not the panel is already up.
        std::weak_ptr<UILevelScene> weak = panel_;
        panel.showCallback = [weak, fill] {
            if (auto self = weak.lock()) fill(*self);
        };
        panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    } else if (name == C::ArenasSceneCommand_hide) {
        if (panel.isShown()) panel.hide();
    } else if (name == C::ArenasSceneCommand_BuyStrength_callBack) {
        // Only the life display is redone after a strength purchase; the island and its gates are
        // not filled again from here.
        panel.initLifeInfoShow();
    }
}

}  // namespace me::view::mediator::fight
