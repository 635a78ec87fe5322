/*
 * Shows a list of pets and gives the tapped one to the opener's callback. The list itself holds
 * only placeholder values; its handlers look up each row in pets_ by index, so pets_ and the list
 * must be filled together. Taps on rows arrive through the list, while a listener on the stage
 * catches taps elsewhere and closes the picker.
 */
#include "me/view/panel/map/UIMultPetBreedListAlert.h"

#include "App.h"
#include "me/model/vo/PetVo.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::map {

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIMultPetBreedListAlert> UIMultPetBreedListAlert::getInstance() {
    static const auto instance = Component::create<UIMultPetBreedListAlert>();
    return instance;
}

void UIMultPetBreedListAlert::initialize() {
    MultBreedListUI::initialize();
    // The base call above builds the layout; without a list in it there is nothing to bind.
    if (!petList) return;
    petList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        // A row without a pet is left undrawn, which also keeps the index within pets_.
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= pets_.size()) return;
        const auto& pet = pets_[static_cast<std::size_t>(index)];
        if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName("txtName"))) l->setText(pet->name);
        if (auto holder = std::dynamic_pointer_cast<Box>(cell->getChildByName("holder"))) {
            // A cell can be drawn more than once, so the old picture is removed or the new one
            // would be stacked on it.
            holder->removeAllChild();
            auto pic = Component::create<Image>(pet->thumbnailUrl());
            pic->setWidth(48);
            pic->setHeight(48);
            holder->addChild(pic);
        }
    });
    petList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        if (e && e->type() == MouseEvent::CLICK) pick(Handler::arg<int>(a, 1));
    });
}

std::shared_ptr<UIMultPetBreedListAlert> UIMultPetBreedListAlert::show(
    Callback callback, const std::vector<Pet>& pets, bool modal,
    platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    p->callback_ = std::move(callback);
    p->pets_ = pets;
    // The zeros only set the number of rows: three pets give three zeros. pets_ is assigned first
    // because the render handler reads it.
    if (p->petList) p->petList->startOver(platform::data::ValueArray(p->pets_.size(), Value(0)));
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
    return p;
}

void UIMultPetBreedListAlert::pick(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pets_.size()) return;
    // The pet and callback are copied before hiding, since the callback may open the picker again
    // and replace pets_ and callback_. A reference into pets_ could then dangle. Hiding first also
    // means that a picker reopened by the callback stays open.
    const Pet pet = pets_[static_cast<std::size_t>(index)];
    auto callback = callback_;
    hide();
    if (callback) callback(pet);
}

void UIMultPetBreedListAlert::stageTapped(const platform::display::DisplayObject* target) {
    if (!isShown()) return;
    // Taps on the picker or its children are left to the list. A null target counts as outside and
    // closes it.
    if (target == this || (target && contains(target))) return;
    hide();
}

void UIMultPetBreedListAlert::onStageClick(MouseEvent& e) {
    stageTapped(dynamic_cast<const platform::display::DisplayObject*>(e.target()));
}

void UIMultPetBreedListAlert::beforeHide() {
    // Stops any list movement still running before the base class hides the picker.
    if (petList) petList->stopTween();
    MultBreedListUI::beforeHide();
}

void UIMultPetBreedListAlert::registListeners() {
    // The listener sits on the stage because a tap outside the picker would not reach a listener
    // on the picker itself.
    if (auto* stage = App::stage())
        stage->addEventListener(MouseEvent::CLICK, this, &UIMultPetBreedListAlert::onStageClick);
}

void UIMultPetBreedListAlert::distroyListeners() {
    if (auto* stage = App::stage())
        stage->removeEventListener(MouseEvent::CLICK, this, &UIMultPetBreedListAlert::onStageClick);
}

}  // namespace me::view::panel::map
