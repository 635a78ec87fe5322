/*
 * Fills result boxes with a picture and a caption, then centres the visible ones in the popup.
 * place reads the visibility that fill sets, so it has to run after the boxes are filled. fill
 * never hides a box, so one left unused has to be hidden elsewhere.
 */
#include "me/view/panel/danyao/ResultBoxes.h"

#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"

namespace me::view::panel::danyao {

using osvan::core::components::Box;
using osvan::core::components::Image;
using osvan::core::components::Label;

namespace {
constexpr double kBoxWidth = 90, kPairGap = 20;
}  // namespace

void ResultBoxes::fill(const std::shared_ptr<Box>& box, const std::string& picture, const std::string& text,
                       int fontSize, std::optional<double> pictureSize) {
    if (!box) return;
    box->setVisible(true);
    if (auto panel = std::dynamic_pointer_cast<Box>(box->getChildByName("bgpanl")))
        if (auto icon = std::dynamic_pointer_cast<Image>(panel->getChildByName("icon"))) {
            icon->setUrl(picture);
            // Without a given size the icon keeps the one it has.
            if (pictureSize) icon->setSize(*pictureSize, *pictureSize);
        }
    if (auto label = std::dynamic_pointer_cast<Label>(box->getChildByName("name"))) {
        label->setSize(static_cast<double>(fontSize));
        label->setText(text);
    }
}

void ResultBoxes::place(me::view::ui::danyao::danlugetUI& popup) {
    const auto& first = popup.getBox1;
    const auto& second = popup.getBox2;
    const bool one = first && first->visible(), two = second && second->visible();
    // At the fallback width of 460 the middle is 230. Two boxes then start at 130 and 240, leaving
    // the 20 gap between them, while a single box starts at 185.
    const double mid = (popup.getBox ? popup.getBox->width() : 460) / 2;
    if (one && two) {
        first->setX(mid - kPairGap / 2 - kBoxWidth);
        second->setX(mid + kPairGap / 2);
    } else if (one) {
        first->setX(mid - kBoxWidth / 2);
    } else if (two) {
        second->setX(mid - kBoxWidth / 2);
    }
}

}  // namespace me::view::panel::danyao
