/*
 * Lets the player pick one parent for a breeding slot from a list and returns it through a
 * callback. show stores the callback, the slot, the pets and both current parents in the shared
 * instance, then restarts the list, whose render handler reads those fields by row index.
 * selectable is the one rule for both the greying of rows and the acceptance of a tap in pick. A
 * successful pick closes the dialog before the callback runs.
 */
#include "me/view/panel/map/UIPetBreedListAlert.h"

#include <string>

#include "me/constant/GetClipIndex.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/view/panel/map/BreedRules.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::map {

using osvan::core::components::Box;
using osvan::core::components::Clip;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPetBreedListAlert> UIPetBreedListAlert::getInstance() {
    static const auto instance = Component::create<UIPetBreedListAlert>();
    return instance;
}

bool UIPetBreedListAlert::checkCanPair(const me::model::vo::PetVo& a, const me::model::vo::PetVo& b) {
    return BreedRules::checkCanPair(a, b);
}

// The checks run from general to specific: a missing pet, a grown pet at work, a pet already in a
// slot, then the pairing with the opposite slot. With slot_ 2 and first_ set, the answer is
// whether the pet can pair with first_.
bool UIPetBreedListAlert::selectable(const Pet& pet) const {
    if (!pet) return false;
    if (pet->petLvl() >= me::model::vo::PetVo::LVL_SECOND_CLS && pet->work_id != 0) return false;
    // The comparison is by pointer, so the list and the slots must share the same pet objects. It
    // covers both slots, including the one being filled.
    if (pet == first_ || pet == second_) return false;
    if (slot_ == 2 && first_) return checkCanPair(*pet, *first_);
    if (slot_ == 1 && second_) return checkCanPair(*pet, *second_);
    // With no opposite parent to pair with, being free of work is enough, whatever the level.
    return pet->work_id == 0;
}

void UIPetBreedListAlert::initialize() {
    shenshouliebiaoUI::initialize();
    if (!petList) return;
    petList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= pets_.size()) return;
        const auto& pet = pets_[static_cast<std::size_t>(index)];
        if (auto img = std::dynamic_pointer_cast<Image>(cell->getChildByName("petShow")))
            img->setSkin("png.common2.pet_touxiang_30" + pet->category);
        if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName("txtLevel")))
            l->setText("Lv." + std::to_string(pet->petLvl()));
        if (auto l = std::dynamic_pointer_cast<Label>(cell->getChildByName("txtName"))) l->setText(pet->name);
        const std::shared_ptr<Clip> icons[] = {
            std::dynamic_pointer_cast<Clip>(cell->getChildByName("element1")),
            std::dynamic_pointer_cast<Clip>(cell->getChildByName("element2"))};
        for (const auto& icon : icons)
            if (icon) icon->setVisible(false);
        // Counts the icon places used. An attribute without a clip frame is passed over without
        // using a place, so one unknown followed by two known attributes still fills both icons;
        // known attributes beyond the second are not shown.
        std::size_t next = 0;
        for (const auto& e : me::model::vo::ConfigText::split(pet->attributes)) {
            if (next >= std::size(icons)) break;
            const int frame = me::constant::GetClipIndex::getPetAttributeAtClipIndex(e);
            if (frame < 0) continue;
            if (const auto& icon = icons[next]) {
                icon->setFrame(frame);
                icon->setVisible(true);
            }
            ++next;
        }
        if (auto holder = std::dynamic_pointer_cast<Box>(cell->getChildByName("holder"))) {
            // Cells are drawn repeatedly for different pets, so the former picture is removed
            // first, or pictures would pile up in the holder.
            holder->removeAllChild();
            auto pic = Component::create<Image>(pet->nowPicUrl());
            pic->setWidth(48);
            pic->setHeight(48);
            holder->addChild(pic);
        }
        const bool inSlot = pet == first_ || pet == second_;
        if (auto mark = cell->getChildByName("selectedImg")) mark->setVisible(inSlot);
        // A row that is greyed here is one that pick would refuse, since both ask selectable.
        const bool can = selectable(pet);
        cell->setDisabled(!can);
        cell->setAlpha(can ? 1.0 : 0.5);
    });
    petList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        if (e && e->type() == MouseEvent::CLICK) pick(Handler::arg<int>(a, 1));
    });
}

std::shared_ptr<UIPetBreedListAlert> UIPetBreedListAlert::show(
    Callback callback, int slot, const std::vector<Pet>& pets, const Pet& first, const Pet& second,
    bool modal, platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    p->callback_ = std::move(callback);
    p->slot_ = slot;
    p->pets_ = pets;
    p->first_ = first;
    p->second_ = second;
    // The fields above must be set first because drawing reads them. The zeros carry no data; just
    // their number matters, one for each pet.
    if (p->petList) p->petList->startOver(platform::data::ValueArray(p->pets_.size(), Value(0)));
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
    return p;
}

void UIPetBreedListAlert::pick(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pets_.size()) return;
    // The pet and the callback are copied to locals because the callback may open this shared
    // picker again, and show would then replace pets_ and callback_ while they are still in use.
    const Pet pet = pets_[static_cast<std::size_t>(index)];
    // The rule is asked again at the tap, so a greyed row is refused even if its cell still
    // reports the click.
    if (!selectable(pet)) return;
    auto callback = callback_;
    hide();
    if (callback) callback(pet);
}

void UIPetBreedListAlert::beforeHide() {
    // The list is brought to rest before the dialog goes, so no scroll animation runs on while it
    // is hidden.
    if (petList) petList->stopTween();
    shenshouliebiaoUI::beforeHide();
}

void UIPetBreedListAlert::registListeners() {
    if (btnClose) btnClose->addEventListener(MouseEvent::CLICK, this, &UIPetBreedListAlert::onClose);
}

void UIPetBreedListAlert::distroyListeners() {
    if (btnClose) btnClose->removeEventListener(MouseEvent::CLICK, this, &UIPetBreedListAlert::onClose);
}

void UIPetBreedListAlert::onClose(MouseEvent&) {
    hide();
}

}  // namespace me::view::panel::map
