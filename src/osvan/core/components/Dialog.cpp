/*
 * Gives a dialog its closing buttons and its drag area, and leaves showing, popping up and closing
 * to the DialogManager. Clicks and presses anywhere inside reach two listeners on the dialog
 * itself, so buttons need no wiring of their own.
 */
#include "osvan/core/components/Dialog.h"

#include <cmath>
#include <sstream>

#include "App.h"
#include "osvan/core/components/Button.h"
#include "osvan/core/managers/DialogManager.h"
#include "platform/events/MouseEvent.h"

namespace osvan::core::components {

using platform::events::MouseEvent;

void Dialog::initialize() {
    View::initialize();
    // The child named "drag" only marks out the area: its bounds are copied, then it is taken off.
    if (auto drag = getChildByName("drag")) {
        dragArea_ = platform::display::Rectangle(drag->x(), drag->y(), drag->width(), drag->height());
        removeChild(drag.get());
    }
    addEventListener(MouseEvent::CLICK, this, &Dialog::onClick);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &Dialog::onDown);
}

void Dialog::setDragArea(const std::string& value) {
    dragArea_.reset();
    if (value.empty()) return;
    double v[4] = {0, 0, 0, 0};
    std::stringstream in(value);
    std::string part;
    for (int i = 0; i < 4 && std::getline(in, part, ','); ++i) {
        char* end = nullptr;
        double d = std::strtod(part.c_str(), &end);
        // A missing or unreadable part counts as 0, so "10,x,300" gives 10, 0, 300, 0. Parts after
        // the fourth are ignored.
        v[i] = std::isfinite(d) && end != part.c_str() ? d : 0;
    }
    dragArea_ = platform::display::Rectangle(v[0], v[1], v[2], v[3]);
}

void Dialog::show(bool closeOther) {
    managers::DialogManager::instance()->show(std::static_pointer_cast<Dialog>(sharedFromThis()), closeOther);
}

void Dialog::popup(bool closeOther) {
    managers::DialogManager::instance()->popup(std::static_pointer_cast<Dialog>(sharedFromThis()),
                                               closeOther);
}

void Dialog::close(const std::optional<std::string>& type) {
    // The manager lets go of the dialog first, so closeHandler runs after the closing.
    managers::DialogManager::instance()->close(*this);
    if (closeHandler) closeHandler->executeWith(handlers::HandlerArgs{type ? std::any(*type) : std::any()});
}

// Walks up from the node clicked, since that may be a part inside the button. Buttons with other
// names are passed over.
void Dialog::onClick(MouseEvent& e) {
    for (auto* n = dynamic_cast<platform::display::DisplayObject*>(e.target()); n && n != this;
         n = n->parent()) {
        if (!dynamic_cast<Button*>(n)) continue;
        for (const char* name : {CLOSE, CANCEL, SURE, NO, OK, YES})
            if (n->name() == name) {
                close(std::string(name));
                return;
            }
    }
}

void Dialog::onDown(MouseEvent& e) {
    if (!dragArea_) return;
    if (dragArea_->containsPoint(globalToLocal({e.stageX, e.stageY}))) App::drag().doDrag(sharedFromThis());
}

}  // namespace osvan::core::components
