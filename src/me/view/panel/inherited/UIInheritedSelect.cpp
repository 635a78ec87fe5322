/*
 * Keeps one shared picker dialog whose pets_ vector stands behind the list on screen. show sorts
 * and stores the candidates, restarts the list with one item per pet and opens the dialog; the
 * handlers set in initialize turn a row index back into a pet through pets_. A click goes through
 * pick, which hands the pet to UIInheritedPanel and hides the dialog, while the close button hides
 * it without a choice.
 */
#include "me/view/panel/inherited/UIInheritedSelect.h"

#include <algorithm>
#include <utility>

#include "me/constant/res/ClassConst.h"
#include "me/model/vo/PetVo.h"
#include "me/view/panel/inherited/InheritedSelectItem.h"
#include "me/view/panel/inherited/UIInheritedPanel.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::inherited {

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIInheritedSelect> UIInheritedSelect::getInstance() {
    static const auto instance = [] {
        // The rows are built by the layout through their runtime class name.
        osvan::core::components::View::registerViewRuntime<InheritedSelectItem>(
            me::constant::res::ClassConst::InheritedSelectItem);
        return Component::create<UIInheritedSelect>();
    }();
    return instance;
}

void UIInheritedSelect::initialize() {
    inheritedSelectUI::initialize();
    if (!petList) return;
    petList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= pets_.size()) return;
        if (auto row = std::dynamic_pointer_cast<InheritedSelectItem>(cell))
            row->fillPet(*pets_[static_cast<std::size_t>(index)]);
    });
    petList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        if (e && e->type() == MouseEvent::CLICK) pick(Handler::arg<int>(a, 1));
    });
}

std::shared_ptr<UIInheritedSelect> UIInheritedSelect::show(std::vector<Pet> pets, double modalAlpha) {
    auto p = getInstance();
    // The comparator reads through both pointers, so the vector must hold no null pet. Equal
    // levels keep the caller's order: levels 10, 30, 20, 30 become 30, 30, 20, 10, with the two
    // 30s as they stood.
    std::stable_sort(pets.begin(), pets.end(),
                     [](const Pet& a, const Pet& b) { return a->petLvl() > b->petLvl(); });
    // pets_ has to be in place before startOver, since the render handler reads it; the zeros
    // passed to the list give it a row count and nothing else.
    p->pets_ = std::move(pets);
    if (p->petList) p->petList->startOver(platform::data::ValueArray(p->pets_.size(), Value(0)));
    p->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true, modalAlpha);
    return p;
}

void UIInheritedSelect::pick(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pets_.size()) return;
    // A copy of the shared pointer keeps the pet alive through the call, even if pets_ is replaced
    // meanwhile.
    const Pet pet = pets_[static_cast<std::size_t>(index)];
    UIInheritedPanel::getInstance()->selectRefresh(pet);
    hide();
}

void UIInheritedSelect::beforeHide() {
    if (petList) petList->stopTween();
    inheritedSelectUI::beforeHide();
}

void UIInheritedSelect::registListeners() {
    if (btnClose) btnClose->addEventListener(MouseEvent::CLICK, this, &UIInheritedSelect::onClose);
}

void UIInheritedSelect::distroyListeners() {
    if (btnClose) btnClose->removeEventListener(MouseEvent::CLICK, this, &UIInheritedSelect::onClose);
}

void UIInheritedSelect::onClose(MouseEvent&) {
    hide();
}

}  // namespace me::view::panel::inherited
