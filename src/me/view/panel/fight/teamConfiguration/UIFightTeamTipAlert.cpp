/*
 * Shows one shared tip and refills its labels for whichever pet was asked for last. show stores a
 * callback that fills the labels when the dialog opens, while an open tip is filled at once.
 */
#include "me/view/panel/fight/teamConfiguration/UIFightTeamTipAlert.h"

#include <string>

#include "me/model/vo/PetVo.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::fight::teamConfiguration {

std::shared_ptr<UIFightTeamTipAlert> UIFightTeamTipAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIFightTeamTipAlert>();
    return instance;
}

std::shared_ptr<UIFightTeamTipAlert> UIFightTeamTipAlert::show(
    const std::shared_ptr<me::model::vo::PetVo>& pet, bool modal,
    platform::display::DisplayObjectContainer* parent) {
    auto tip = getInstance();
    std::weak_ptr<UIFightTeamTipAlert> weak = tip;
    // Replaced on every call, so an opening never fills in an earlier pet. The tip is held weakly
    // because it owns this callback and would otherwise keep itself alive.
    tip->showCallback = [weak, pet] {
        if (auto self = weak.lock()) self->initTip(pet);
    };
    // An open tip stays on its present parent: modal and parent count only when it is opened.
    if (tip->isShown())
        tip->initTip(pet);
    else
        tip->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
    return tip;
}

void UIFightTeamTipAlert::initTip(const std::shared_ptr<me::model::vo::PetVo>& pet) {
    auto set = [](const auto& label, const std::string& text) {
        if (label) label->setText(text);
    };
    if (starLevel) starLevel->setVisible(false);
    set(tfDragonName, pet ? pet->name : std::string());
    set(tfDragonLevel, pet ? std::to_string(pet->petLvl()) : std::string());
    set(txtATK, pet ? std::to_string(pet->getAtk()) : std::string());
    set(txtDef, pet ? std::to_string(pet->getDef()) : std::string());
    set(txtHP, pet ? std::to_string(pet->getHP()) : std::string());
    set(txtSpeed, pet ? std::to_string(pet->getSpeed()) : std::string());
}

void UIFightTeamTipAlert::closeTip() {
    if (isShown()) hide();
}

}  // namespace me::view::panel::fight::teamConfiguration
