/*
 * Shows the shared rules popup and, when "ruleOkBtn" is tapped, closes it and moves a guide
 * waiting at kGuideStep4 on.
 */
#include "me/view/panel/map/chongxing/UIPanelPetStrengthenRuleAlert.h"

#include "me/view/panel/novice/UITriggerGuide.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::map::chongxing {

using platform::events::MouseEvent;

namespace {
constexpr std::int32_t kGuideStep4 = 12;
constexpr double kTextHeight = 240;
}  // namespace

std::shared_ptr<UIPanelPetStrengthenRuleAlert> UIPanelPetStrengthenRuleAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIPanelPetStrengthenRuleAlert>();
    return instance;
}

std::shared_ptr<UIPanelPetStrengthenRuleAlert> UIPanelPetStrengthenRuleAlert::show(
    bool modal, platform::display::DisplayObjectContainer* parent) {
    auto popup = getInstance();
    // Puts the text back to its top and its fixed height, even if the popup is already open. A
    // caller that names a parent gets the scroll position and height as they were left.
    if (!parent) {
        if (popup->panel) popup->panel->scrollTo(0, 0);
        if (popup->msgLabel) popup->msgLabel->setHeight(kTextHeight);
    }
    if (!popup->isShown())
        popup->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(),
                              modal);
    return popup;
}

void UIPanelPetStrengthenRuleAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelPetStrengthenRuleAlert::onTap);
}

void UIPanelPetStrengthenRuleAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPetStrengthenRuleAlert::onTap);
}

void UIPanelPetStrengthenRuleAlert::onTap(MouseEvent& e) {
    using Guide = me::view::panel::novice::UITriggerGuide;
    // Climbs from the tapped object, so a tap on a part of the button counts as well.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "ruleOkBtn") {
            hide();
            // Runs after hide, so the guide goes on once the popup has been told to close. At
            // another step, or without an open guide, OK just closes.
            if (Guide::isOpenNovice && Guide::num == kGuideStep4) Guide::continuePlay();
            return;
        }
}

}  // namespace me::view::panel::map::chongxing
