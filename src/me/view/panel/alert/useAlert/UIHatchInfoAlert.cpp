/*
 * Fills and shows one shared hatchery tip: show() stores a callback that writes the three texts,
 * then opens the dialog. The click handling comes from UICloseTip.
 */
#include "me/view/panel/alert/useAlert/UIHatchInfoAlert.h"

#include "osvan/core/structure/UIPanelStruct.h"

namespace me::view::panel::alert::useAlert {

std::shared_ptr<UIHatchInfoAlert> UIHatchInfoAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIHatchInfoAlert>();
    return instance;
}

std::shared_ptr<UIHatchInfoAlert> UIHatchInfoAlert::show(const std::string& name, const std::string& capacity,
                                                         const std::string& desc, bool modal,
                                                         platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    std::weak_ptr<UIHatchInfoAlert> weak = p;
    // The texts are captured by value, so the caller's strings need not outlive the call. The weak
    // pointer keeps the tip from owning itself through its own callback. A capacity of 20 reads
    // "上限 20".
    p->showCallback = [weak, name, capacity, desc] {
        auto self = weak.lock();
        if (!self) return;
        if (self->txName) self->txName->setText(name);
        if (self->txDragonCapacity) self->txDragonCapacity->setText("上限 " + capacity);
        if (self->txDesc) self->txDesc->setText(desc);
    };
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIPanelStruct::instance().get(), modal, 0.5);
    return p;
}

}  // namespace me::view::panel::alert::useAlert
