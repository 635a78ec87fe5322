/*
 * Puts a square picture into a box, given the picture's name. The name is checked before a URL is
 * built from it, and a refused name or an empty URL leaves the box empty.
 */
#include "me/view/panel/fight/OtherHead.h"

#include <algorithm>

#include "URI.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"

namespace me::view::panel::fight {

bool OtherHead::plainName(const std::string& img) {
    // Up to 128 characters pass: "a_1.png" is accepted, "a/1.png" fails on the slash and "a..png"
    // on the double dot.
    if (img.empty() || img.size() > 128 || img.find("..") != std::string::npos) return false;
    return std::all_of(img.begin(), img.end(), [](unsigned char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
               c == '-' || c == '.';
    });
}

void OtherHead::put(osvan::core::components::Box& box, const std::string& img, double size, double x,
                    double y) {
    // Emptied before the checks, so a refused name does not leave the previous picture standing.
    box.removeAllChild();
    if (!plainName(img)) return;
    const std::string url = URI::getOtherHeadUrl(img);
    if (url.empty()) return;
    auto picture = osvan::core::components::Component::create<osvan::core::components::Image>(url);
    picture->setWidth(size);
    picture->setHeight(size);
    picture->setX(x);
    picture->setY(y);
    box.addChild(picture);
}

}  // namespace me::view::panel::fight
