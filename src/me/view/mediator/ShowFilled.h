#pragma once
// The show of a panel that is filled at every showing: filled at once when it is on screen, else
// as its show callback, shown modal on the panel layer.

#include <memory>

#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator {

template <class Panel>
void showFilled(const std::shared_ptr<Panel>& panel) {
    std::weak_ptr<Panel> weak = panel;
    panel->showCallback = [weak] {
        if (auto self = weak.lock()) self->fillPanel();
    };
    if (panel->isShown())
        panel->fillPanel();
    else
        panel->show(osvan::core::structure::UIPanelStruct::instance().get(), true);
}

}  // namespace me::view::mediator
