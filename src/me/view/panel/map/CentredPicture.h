#pragma once
// The growth panels' pictures: one picture of a square size centred in an emptied box.

#include <memory>
#include <string>

#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"

namespace me::view::panel::map {

// Empties the box and, for a non-empty address, puts the picture in its middle.
inline void putCentredPicture(const std::shared_ptr<osvan::core::components::Box>& box,
                              const std::string& url, double size) {
    if (!box) return;
    box->removeAllChild();
    if (url.empty()) return;
    auto picture = osvan::core::components::Component::create<osvan::core::components::Image>(url);
    picture->setWidth(size);
    picture->setHeight(size);
    picture->setX((box->width() - size) / 2);
    picture->setY((box->height() - size) / 2);
    box->addChild(picture);
}

}  // namespace me::view::panel::map
