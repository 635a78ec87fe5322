#include "me/view/scene/map/IconHolder.h"

#include <algorithm>

namespace me::view::scene::map {

std::uint64_t IconHolder::nextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

namespace {
// Anything else on a layer counts as put first.
std::uint64_t orderOf(const platform::display::DisplayObject& node) {
    const auto* holder = dynamic_cast<const IconHolder*>(&node);
    return holder ? holder->order : 0;
}
}  // namespace

void IconHolder::putInOrder(platform::display::DisplayObjectContainer& layer,
                            const std::shared_ptr<IconHolder>& holder) {
    const auto& kids = layer.children();
    // Most holders are put by the newest view: a look at the top settles it.
    if (kids.empty() || orderOf(*kids.back()) < holder->order) {
        layer.addChild(holder);
        return;
    }
    const auto at =
        std::upper_bound(kids.begin(), kids.end(), holder->order,
                         [](std::uint64_t order, const auto& kid) { return order < orderOf(*kid); });
    layer.addChildAt(holder, static_cast<int>(at - kids.begin()));
}

}  // namespace me::view::scene::map
