/*
 * Keeps hover tips in step with the dialog's life: however many tips a subclass registers during a
 * show, one pointer-over listener serves them, looking each tip up by the name of the object under
 * the pointer.
 */
#include "me/view/panel/fightNew/PanelBase.h"

#include "fw/utils/Tooltip.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fightNew {

using platform::events::MouseEvent;

void PanelBase::show(platform::display::DisplayObjectContainer* parent, bool modal, double modalAlpha) {
    // Cleared before addToolTip because registToolTip adds no listener while the flag is set; left
    // true after a hide, it would keep the reopened panel silent.
    usedTooltip = false;
    addToolTip();
    MyDialog::show(parent, modal, modalAlpha);
}

void PanelBase::hide() {
    removeEventListener(MouseEvent::MOUSE_OVER, this, &PanelBase::onPointerOver);
    MyDialog::hide();
}

void PanelBase::registToolTip(const std::string& componentName, const std::optional<std::string>& message) {
    if (!fw::utils::Tooltip::registerByName(*this, componentName, message.value_or(std::string()))) return;
    if (usedTooltip) return;
    addEventListener(MouseEvent::MOUSE_OVER, this, &PanelBase::onPointerOver);
    usedTooltip = true;
}

void PanelBase::onPointerOver(MouseEvent& e) {
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.target());
    fw::utils::Tooltip::handlerByName(*this, target ? target->name() : std::string(), e, target);
}

}  // namespace me::view::panel::fightNew
