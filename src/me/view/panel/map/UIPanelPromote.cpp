/*
 * Shows a promoted pet with its new values and the gain over the totals taken before. show stores
 * two callbacks in the shared instance, fills the window and opens it; a click anywhere closes it
 * and runs the callbacks in order. The caller has to take the earlier totals before the promotion,
 * since the pet gives only its present values.
 */
#include "me/view/panel/map/UIPanelPromote.h"

#include <string>
#include <utility>

#include "fw/utils/PositionUtil.h"
#include "me/model/proxy/ZumbraProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/module/map/pet/DragonMove.h"
#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::map {

using me::module::map::pet::DragonMove;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelPromote> UIPanelPromote::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelPromote>();
    return instance;
}

// A null pet changes nothing. While the window is already open, a new call refills it and replaces
// both callbacks without opening it again.
void UIPanelPromote::show(const std::shared_ptr<me::model::vo::PetVo>& pet, const Totals& before,
                          Callback first, Callback second) {
    if (!pet) return;
    auto self = getInstance();
    self->first_ = std::move(first);
    self->second_ = std::move(second);
    self->fill(*pet, before);
    if (!self->isShown()) self->MyDialog::show(osvan::core::structure::UIPanelStruct::instance().get(), true);
}

void UIPanelPromote::fill(const me::model::vo::PetVo& pet, const Totals& before) {
    if (petName) petName->setText(pet.name);
    // The figure of the last pet is disposed of before its pointer is dropped, and without a
    // holder no new one is made.
    if (figure_) figure_->dispose();
    figure_.reset();
    if (holder) {
        holder->removeChildren();
        figure_ = std::make_shared<DragonMove>(pet.getSwfUrlByCls(3), pet.getSwfClassStrByCls(3),
                                               DragonMove::STATE_STAND);
        figure_->start();
        holder->addChild(figure_);
        figure_->fitToFrame(holder.get());
    }
    // The category table is looked up one below the pet's own number, so category 3 reads row "2".
    // A missing row clears the type text.
    const auto row = me::model::proxy::ZumbraProxy::getInstance().GetPetCategory(
        std::to_string(me::model::vo::ConfigText::toInt(pet.category) - 1));
    if (PetType) PetType->setText(row ? row->name : std::string());
    const struct {
        std::shared_ptr<osvan::core::components::Label> total, gain;
        std::int32_t now, was;
    } rows[] = {{txtATK, addATK, pet.getAtk(), before.atk},
                {txtDef, addDef, pet.getDef(), before.def},
                {txtHP, addHP, pet.getHP(), before.hp},
                {txtSpeed, addSpeed, pet.getSpeed(), before.speed}};
    for (const auto& r : rows) {
        if (r.total) r.total->setText(std::to_string(r.now));
        // The subtraction is done in 64 bits so that two 32-bit totals cannot overflow it. With
        // 120 now and 100 before, the label reads "(+20)".
        if (r.gain) r.gain->setText("(+" + std::to_string(std::int64_t{r.now} - r.was) + ")");
    }
}

void UIPanelPromote::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelPromote::onClick);
}

void UIPanelPromote::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPromote::onClick);
}

void UIPanelPromote::onClick(MouseEvent&) {
    tap();
}

// The shown test keeps a tap on a closed window from running the callbacks again, as they stay
// stored. Hiding comes before them, so a callback that opens the window anew does not have it
// closed afterwards.
void UIPanelPromote::tap() {
    if (!isShown()) return;
    hide();
    // Copies are run because a callback may call show, which would overwrite first_ and second_
    // while one of them is still running.
    auto first = first_, second = second_;
    if (first) first();
    if (second) second();
}

}  // namespace me::view::panel::map
