/*
 * Joins a panel's callback to its mediator through a weak handle, which the mediator's destructor
 * nulls, so later calls are dropped.
 */
#include "me/view/mediator/MediatorBase.h"

namespace me::view::mediator {

void MediatorBase::viewComponentCallback(const std::string&, const platform::data::Value&) {}

void MediatorBase::bindPanel(interfaces::IPanelBase& panel) {
    std::weak_ptr<MediatorBase*> self = self_;
    panel.setMcToMediatorCallback([self](const std::string& typeName, const platform::data::Value& paras) {
        if (auto alive = self.lock(); alive && *alive) (*alive)->viewComponentCallback(typeName, paras);
    });
}

}  // namespace me::view::mediator
