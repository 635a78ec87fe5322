/*
 * Shows the picture and name of one building and reports taps as a share or a close callback.
 * showInfo replaces the whole content each time, so the single popup can be used for one building
 * after another; closing it is left to whoever receives the callback.
 */
#include "me/view/panel/userface/UIPlayerLvlupOpenBuild.h"

#include "me/events/userface/EventLvlupPanel.h"
#include "me/model/vo/map/ItemBuild.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::userface {

using E = me::events::userface::EventLvlupPanel;
using osvan::core::components::Component;
using osvan::core::components::Image;
using platform::data::Value;

const std::shared_ptr<UIPlayerLvlupOpenBuild>& UIPlayerLvlupOpenBuild::getInstance() {
    static const auto instance = Component::create<UIPlayerLvlupOpenBuild>();
    return instance;
}

void UIPlayerLvlupOpenBuild::showInfo(const std::shared_ptr<me::model::vo::map::ItemBuild>& building) {
    // Picture and name are cleared before the null check, so a call without a building does not
    // leave the previous one on show.
    if (thumb) thumb->removeAllChild();
    if (buildName) buildName->setText("");
    if (!building) return;
    if (thumb) {
        // A new image is made for each call and centred in the thumb by its two offsets of 0.
        auto picture = Component::create<Image>(building->vesPicUrl());
        picture->setCenterDivX(0);
        picture->setCenterDivY(0);
        thumb->addChild(picture);
    }
    if (buildName) buildName->setText(building->name);
}

void UIPlayerLvlupOpenBuild::registListeners() {
    addEventListener(platform::events::MouseEvent::CLICK, this, &UIPlayerLvlupOpenBuild::onClick);
}

void UIPlayerLvlupOpenBuild::distroyListeners() {
    removeEventListener(platform::events::MouseEvent::CLICK, this, &UIPlayerLvlupOpenBuild::onClick);
}

void UIPlayerLvlupOpenBuild::onClick(platform::events::Event& e) {
    auto* node = dynamic_cast<platform::display::DisplayObject*>(e.target());
    // A share tap returns here, so that it does not reach the close report.
    if (shareBtn && shareBtn->contains(node)) return runCallbackWith(E::shareBtn, Value::array());
    runCallbackWith(E::Close_btn, Value::array());
}

}  // namespace me::view::panel::userface
