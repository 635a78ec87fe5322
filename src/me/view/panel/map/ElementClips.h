#pragma once
// The pet screens' element icons: one clip per element letter of the pet, in order, at the frame
// of that letter; a letter without a frame is skipped, a third letter is not shown.

#include <memory>

#include "me/constant/GetClipIndex.h"
#include "me/model/vo/PetVo.h"
#include "osvan/core/components/Clip.h"

namespace me::view::panel::map {

inline void showElementClips(const me::model::vo::PetVo& pet,
                             const std::shared_ptr<osvan::core::components::Clip>& first,
                             const std::shared_ptr<osvan::core::components::Clip>& second) {
    const std::shared_ptr<osvan::core::components::Clip> clips[] = {first, second};
    for (const auto& c : clips)
        if (c) c->setVisible(false);
    std::size_t used = 0;
    for (const auto& letter : pet.elementArr()) {
        if (used == 2) break;
        const int frame = me::constant::GetClipIndex::getPetAttributeAtClipIndex(letter);
        if (frame < 0) continue;
        if (const auto& c = clips[used++]) {
            c->setFrame(frame);
            c->setVisible(true);
        }
    }
}

}  // namespace me::view::panel::map
