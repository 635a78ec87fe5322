#pragma once
// The show of a panel that is filled at every showing: filled at once when it is on screen, else
// as its show callback, shown modal on the panel layer.

#include <memory>

#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::mediator {

// The same with an opening of its own instead of fillPanel.
template <class Panel, class Open>
void showOpened(const std::shared_ptr<Panel>& panel, Open open) {
    std::weak_ptr<Panel> weak = panel;
    auto run = [weak, open] {
        if (auto self = weak.lock()) open(*self);
    };
    if (panel->isShown()) {
        run();
    } else {
        panel->showCallback = run;
        panel->show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    }
}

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
