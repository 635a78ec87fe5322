/*
 * Copies a pet's picture address, cultivation text, stars and name into the row's controls,
 * skipping a label or star bar that is absent; no reference to the pet is kept, so later changes
 * need another call.
 */
#include "me/view/panel/inherited/InheritedSelectItem.h"

#include "me/model/vo/PetVo.h"
#include "me/view/panel/map/CentredPicture.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/StarBar.h"

namespace me::view::panel::inherited {

namespace {
constexpr double kPicture = 56;
}

void InheritedSelectItem::fillPet(const me::model::vo::PetVo& pet) {
    me::view::panel::map::putCentredPicture(holder, pet.nowPicUrl(), kPicture);
    if (cultivate) cultivate->setText(pet.getPracticeStr());
    if (starLevel) starLevel->setValue(pet.currStar);
    if (nameText) nameText->setText(pet.name);
}

}  // namespace me::view::panel::inherited
