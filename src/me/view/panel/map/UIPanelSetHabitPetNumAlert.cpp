/*
 * Lets the player tick one of four boxes for a number of pets and stores the choice on closing.
 * show copies the stored number into choice_, choose alters only that copy, and confirm writes it
 * back, so a tick alone stores nothing. The ticks are redrawn from choice_ by mark.
 */
#include "me/view/panel/map/UIPanelSetHabitPetNumAlert.h"

#include <string>

#include "fw/utils/morv/AudioPlayer.h"
#include "me/constant/ConstMap.h"
#include "me/view/panel/plantRank/PopupTap.h"

namespace me::view::panel::map {

using platform::events::MouseEvent;

std::shared_ptr<UIPanelSetHabitPetNumAlert> UIPanelSetHabitPetNumAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelSetHabitPetNumAlert>();
    return instance;
}

void UIPanelSetHabitPetNumAlert::show(platform::display::DisplayObjectContainer* parent, bool modal,
                                      double modalAlpha) {
    // mark sets the check boxes, so the component is initialised before it is called.
    initComponent();
    choice_ = fw::utils::morv::AudioPlayer::getInstance().habitPetNum;
    mark();
    shenshoujiazaishezhiUI::show(parent, modal, modalAlpha);
}

void UIPanelSetHabitPetNumAlert::mark() {
    // A choice of 2 ticks the second box, anything above 3 the fourth, and 0 none.
    const int ticked = boxOf(choice_);
    int n = 1;
    for (const auto& box : {checkBox1, checkBox2, checkBox3, checkBox4}) {
        if (box) box->setSelected(n == ticked);
        // Counts a missing box too, so the others keep their numbers.
        ++n;
    }
}

// The fourth box stands for HabitatMaxPetNum, not for the number 4. A box outside 1 to 4 leaves
// the choice as it was.
void UIPanelSetHabitPetNumAlert::choose(int box) {
    if (box >= 1 && box <= 3)
        choice_ = box;
    else if (box == 4)
        choice_ = me::constant::ConstMap::HabitatMaxPetNum;
    mark();
}

void UIPanelSetHabitPetNumAlert::confirm() {
    // Stored before choice_ is cleared below.
    fw::utils::morv::AudioPlayer::getInstance().habitPetNum = choice_;
    hide();
    choice_ = 0;
}

void UIPanelSetHabitPetNumAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelSetHabitPetNumAlert::onTap);
}

void UIPanelSetHabitPetNumAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelSetHabitPetNumAlert::onTap);
}

void UIPanelSetHabitPetNumAlert::onTap(MouseEvent& e) {
    using me::view::panel::plantRank::PopupTap;
    for (int n = 1; n <= 4; ++n)
        if (PopupTap::on(*this, e, "checkBox" + std::to_string(n))) return choose(n);
    if (PopupTap::on(*this, e, "petCloseBtn")) confirm();
}

}  // namespace me::view::panel::map
