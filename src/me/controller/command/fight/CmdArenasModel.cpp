/*
 * Lets the player choose an arena island and holds the scene's pets while the chooser is up. The
 * registered mediator doubles as the record of that hold: it is taken when the mediator is
 * registered and released when a hide finds it. The close button goes through the hide request, so
 * the release happens in one place. A chosen island is tested against the player's race level
 * before the arena scene is opened.
 */
#include "me/controller/command/fight/CmdArenasModel.h"

#include "App.h"
#include "me/controller/command/fight/ConstCmdArenasModel.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/vo/DragRace.h"
#include "me/view/mediator/fight/MdiArenasModel.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/fight/arenas/UIArenasModel.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/scene/SceneBase.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::fight {

using C = ConstCmdArenasModel;
using me::model::vo::DragRace;
using me::view::mediator::fight::MdiArenasModel;
using me::view::panel::novice::UINovice;
using platform::data::Value;

// Division rounded up, for gates counted from 1. If an island had 10 gates, gate 10 would still be
// on island 1 and gate 11 on island 2; gate 0 gives 0.
std::int32_t CmdArenasModel::currentIsland(std::int32_t g) {
    const std::int32_t per = DragRace::perIsLandGateTotalNum;
    return g % per == 0 ? g / per : g / per + 1;
}

// Returns a warning text, or an empty string when the island may be entered; it is never null. An
// island beyond both limits gets kLater, because that test comes first. The frontier is a gate
// number, not an island, and the island it lies on is allowed.
const char* CmdArenasModel::refusal(std::int32_t island, std::int32_t frontier) {
    if (island > DragRace::startIsLandNum) return kLater;
    if (island > currentIsland(frontier)) return kNotYet;
    return "";
}

void CmdArenasModel::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const auto& scene = me::view::scene::SceneBase::getInstance();
    if (type == C::FightArenasModelCommand_show) {
        // One hold per showing: a second show while the chooser is up holds nothing more.
        if (auto* f = facade(); f && !f->hasMediator(MdiArenasModel::NAME)) {
            f->registerMediator(std::make_shared<MdiArenasModel>(
                me::view::panel::fight::arenas::UIArenasModel::getInstance()));
            if (scene) scene->holdPets();
        }
        sendNotification(C::FightArenasModelCommand_show, note.getBody());
    } else if (type == C::FightArenasModelCommand_hide) {
        auto* f = facade();
        // Read before the mediator is removed, as afterwards the answer would be no and the pets
        // would stay held. A hide without a showing releases nothing, so another view's hold is
        // not undone.
        const bool held = f && f->hasMediator(MdiArenasModel::NAME);
        sendNotification(C::FightArenasModelCommand_hide, note.getBody());
        if (f) f->removeMediator(MdiArenasModel::NAME);
        // The gate map or a battle over the island may still hold the pets.
        if (scene && held) scene->releasePets();
    } else if (type == C::FightArenasModelCommand_close) {
        sendNotification(C::FightArenasModelCommand, Value::array(), C::FightArenasModelCommand_hide);
        // The guide moves on when the chooser is closed by its button at this step; a plain hide
        // request does not advance it.
        if (UINovice::num == UINovice::warStar6) UINovice::continuePlay();
    } else if (type == C::FightArenasModelCommand_ok) {
        const auto island = static_cast<std::int32_t>(note.getBody()[0].toInt());
        const char* warning = refusal(island, me::model::proxy::FightProxy::getInstance().dragRace.raceLevel);
        // Tests the first character, since permission is an empty string and not a null pointer.
        if (*warning) {
            me::view::panel::alert::useAlert::UIWarnMsgPopup::show(warning);
            return;
        }
        sendNotification("ArenasSceneCommand", Value::array({island}), "ArenasSceneCommand_show");
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

}  // namespace me::controller::command::fight
