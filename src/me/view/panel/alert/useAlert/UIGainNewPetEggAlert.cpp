/*
 * Fills one shared popup with a species' egg, shows it and then updates the pet book building of
 * the current scene. Clicks are caught on the popup as a whole and sorted in onClick(): the share
 * button opens the share panel and leaves the popup open, anything else goes through close(). The
 * close callback is stored by show() and used up by close(), so it runs at most once per show.
 */
#include "me/view/panel/alert/useAlert/UIGainNewPetEggAlert.h"

#include "fw/utils/JSFunction.h"
#include "me/constant/ConstStoryShareId.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/StoryShareProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/StoryShareVo.h"
#include "me/model/vo/map/PetBookBuild.h"
#include "me/view/panel/map/UIBreedGet.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/scene/SceneBase.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::alert::useAlert {

using platform::events::MouseEvent;

namespace {
constexpr double kEggSize = 100;
}  // namespace

std::shared_ptr<UIGainNewPetEggAlert> UIGainNewPetEggAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIGainNewPetEggAlert>();
    return instance;
}

std::shared_ptr<UIGainNewPetEggAlert> UIGainNewPetEggAlert::show(
    const std::string& speciesId, std::function<void()> callback, bool modal,
    platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    p->callback_ = std::move(callback);
    p->fill(speciesId);
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal, 0.5);
    // Skipped when there is no scene or it has no pet book building. The state is set before the
    // icon is reset.
    if (const auto& scene = me::view::scene::SceneBase::getInstance())
        if (auto* book = dynamic_cast<me::model::vo::map::PetBookBuild*>(scene->petBookBuilding)) {
            book->state = 13;
            book->resetPetCashIcon();
        }
    return p;
}

void UIGainNewPetEggAlert::fill(const std::string& speciesId) {
    // The instance is reused, so the egg of the previous show is taken out first; otherwise
    // pictures would pile up.
    if (eggContainer) eggContainer->removeChildren();
    const auto pet = me::model::proxy::BuildProxy::getInstance().getDragonById(speciesId);
    if (!pet) return;
    if (petEggName) petEggName->setText(pet->name);
    if (!eggContainer) return;
    auto egg = osvan::core::components::Component::create<osvan::core::components::Image>();
    egg->setUrl(pet->eggPicUrl());
    egg->setSize(kEggSize, kEggSize);
    // Centres the egg: in a container 160 wide it starts at (160 - 100) / 2 = 30. A container
    // narrower than the egg gives a negative offset, so the egg sticks out equally on both sides.
    egg->setX((eggContainer->width() - kEggSize) / 2);
    egg->setY((eggContainer->height() - kEggSize) / 2);
    eggContainer->addChild(egg);
}

void UIGainNewPetEggAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIGainNewPetEggAlert::onClick);
}

void UIGainNewPetEggAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIGainNewPetEggAlert::onClick);
}

void UIGainNewPetEggAlert::onClick(MouseEvent& e) {
    // The click target may be a picture or label inside the share button, so the parents are
    // climbed until the button is met. Reaching the top without it means the tap was elsewhere.
    for (auto* at = dynamic_cast<platform::display::DisplayObject*>(e.target()); at; at = at->parent())
        if (shareBtn && at == shareBtn.get()) {
            share();
            return;
        }
    close();
}

void UIGainNewPetEggAlert::tapShare() {
    share();
}

void UIGainNewPetEggAlert::tapElsewhere() {
    close();
}

// Does nothing when no share record exists for this event.
void UIGainNewPetEggAlert::share() {
    if (const auto record = me::model::proxy::StoryShareProxy::getInstance().getStoryShareById(
            me::constant::ConstStoryShareId::GainNewPetEgg))
        fw::utils::JSFunction::showSharePanel(*record);
}

void UIGainNewPetEggAlert::close() {
    if (isShown()) hide();
    using me::view::panel::novice::UINovice;
    // At this tutorial step the breeding panel is closed along with the popup, before the callback
    // runs.
    if (UINovice::num == UINovice::getNewEgg1) {
        auto& breed = *me::view::panel::map::UIBreedGet::getInstance();
        if (breed.isShown()) breed.hide();
    }
    // Taken first: the callback may show the popup again with a callback of its own.
    if (auto cb = std::move(callback_)) {
        // A moved-from std::function has no guaranteed content, so it is emptied explicitly; a
        // later close() then finds no callback to run again.
        callback_ = {};
        cb();
    }
}

}  // namespace me::view::panel::alert::useAlert
