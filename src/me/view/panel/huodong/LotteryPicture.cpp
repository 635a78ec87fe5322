/*
 * Adds a square picture, centred, on top of whatever the holder already contains.
 */
#include "me/view/panel/huodong/LotteryPicture.h"

#include <algorithm>

#include "osvan/core/components/Image.h"

namespace me::view::panel::huodong {

void LotteryPicture::put(osvan::core::components::Box& holder, const std::string& url, double scale) {
    using osvan::core::components::Component;
    auto picture = Component::create<osvan::core::components::Image>(url);
    picture->setMouseEnabled(false);
    // A 100 by 80 holder at scale 1 gives a side of 80, placed at x 10, y 0.
    const double side = std::min(holder.width(), holder.height()) * scale;
    picture->setWidth(side);
    picture->setHeight(side);
    picture->setX((holder.width() - side) / 2);
    picture->setY((holder.height() - side) / 2);
    holder.addChild(picture);
}

}  // namespace me::view::panel::huodong
