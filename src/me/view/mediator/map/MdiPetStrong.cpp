/*
 * Runs the strengthening screen: taps become requests that carry the shown pet, and the replies
 * are unpacked into calls on the panel. The replies come in two forms, a SceneBody with pets and
 * positional values for a strengthening and a plain array for an opened star. Hiding the screen
 * can also move the running guide on.
 */
#include "me/view/mediator/map/MdiPetStrong.h"

#include <utility>

#include "App.h"
#include "me/controller/command/AppInitCommandConstant.h"
#include "me/controller/command/constant/ConstCmdPetStrengthen.h"
#include "me/events/map/EventPetStrong.h"
#include "me/model/vo/ConfigText.h"
#include "me/view/panel/map/chongxing/UIPanelPetStrengthen.h"
#include "me/view/panel/novice/UITriggerGuide.h"
#include "me/view/scene/SceneBody.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator::map {

using C = me::controller::command::constant::ConstCmdPetStrengthen;
using E = me::events::map::EventPetStrong;
using panel::map::chongxing::UIPanelPetStrengthen;
using platform::data::Value;

namespace {
// Compared with UITriggerGuide::num when a hide arrives; at any other step the guide stays where
// it is.
constexpr std::int32_t kGuideStepEnd = 13;
}

MdiPetStrong::MdiPetStrong(std::shared_ptr<UIPanelPetStrengthen> panel)
    : MediatorBase(NAME, panel), panel_(std::move(panel)) {}

std::vector<std::string> MdiPetStrong::listNotificationInterests() const {
    return {C::ConstCmdPetStrengthen_show,
            C::ConstCmdPetStrengthen_Strengthen_Back,
            C::ConstCmdPetStrengthen_OpenStar_Back,
            C::ConstCmdPetStrengthen_StrengthenUserInfo,
            C::ConstCmdPetStrengthen_hide,
            me::controller::command::AppInitCommandConstant::AppInitCommand_resize};
}

void MdiPetStrong::viewComponentCallback(const std::string& typeName, const Value& paras) {
    App::log().debug(NAME, typeName);
    static const std::pair<const char*, const char*> kTypes[] = {
        {E::close_btn, C::ConstCmdPetStrengthen_close},
        {E::ok_btn, C::ConstCmdPetStrengthen_Strengthen},
        {E::shop_btn, C::ConstCmdPetStrengthen_Shop},
        {E::open_strengthen, C::ConstCmdPetStrengthen_openStar},
    };
    for (const auto& [callback, type] : kTypes) {
        if (typeName != callback) continue;
        auto body = std::make_shared<me::view::scene::SceneBody>();
        // An empty pets list means that no pet was shown at the time of the tap.
        if (panel_->shownPet()) body->pets.push_back(panel_->shownPet());
        // Gives the receiver an array in every case, empty if the tap brought none.
        body->values = paras.isArray() ? paras : Value::array();
        return sendNotification(C::ConstCmdPetStrengthen_, body, type);
    }
}

void MdiPetStrong::handleNotification(const platform::mvc::Notification& note) {
    const std::string& name = note.getName();
    App::log().debug(NAME, name);
    UIPanelPetStrengthen& panel = *panel_;
    if (name == C::ConstCmdPetStrengthen_show) {
        if (panel.isShown()) {
            panel.fillPanel();
        } else {
            // Weak, as the panel keeps this callback and must not own itself through it.
            std::weak_ptr<UIPanelPetStrengthen> weak = panel_;
            panel.showCallback = [weak] {
                if (auto self = weak.lock()) self->fillPanel();
            };
            panel.show(osvan::core::structure::UIPanelStruct::instance().get(), true);
        }
    } else if (name == C::ConstCmdPetStrengthen_Strengthen_Back) {
        const auto body = note.bodyAs<me::view::scene::SceneBody>();
        // A reply for a closed screen, or one without a pet, is dropped before pets[0] is read.
        if (!panel.isShown() || !body || body->pets.empty()) return;
        const bool assisted = body->value(3).toBoolean();
        // Values are read by position: 0 is a flag, 1 and 2 are numbers, 3 tells whether an
        // assistant took part and 4 is the last number. The assistant is pets[1], used only if the
        // flag is set and a second pet is there. With values [true, 5, 2, true, 1] and a single
        // pet, the call gets true, pets[0], 5, 2, null and 1.
        panel.OnStrengthPetCallBack(body->value(0).toBoolean(), body->pets[0],
                                    me::model::vo::ConfigText::toInt(body->value(1)),
                                    me::model::vo::ConfigText::toInt(body->value(2)),
                                    assisted && body->pets.size() > 1 ? body->pets[1] : nullptr,
                                    me::model::vo::ConfigText::toInt(body->value(4)));
    } else if (name == C::ConstCmdPetStrengthen_OpenStar_Back) {
        const Value& body = note.getBody();
        // The size is tested before body[0] is read. An empty array or [false] leaves the
        // experience display as it is.
        if (panel.isShown() && body.isArray() && body.size() > 0 && body[0].toBoolean()) panel.refreshExp();
    } else if (name == C::ConstCmdPetStrengthen_StrengthenUserInfo) {
        if (panel.isShown()) panel.userInfoChangCallBack();
    } else if (name == C::ConstCmdPetStrengthen_hide) {
        using Guide = me::view::panel::novice::UITriggerGuide;
        // Done before the hide and outside its check, so the guide moves on from this step even if
        // the panel is already down.
        if (Guide::isOpenNovice && Guide::num == kGuideStepEnd) Guide::continuePlay();
        if (panel.isShown()) panel.hide();
    } else if (name == me::controller::command::AppInitCommandConstant::AppInitCommand_resize) {
        panel.afterShow();
    }
}

}  // namespace me::view::mediator::map
