#pragma once
// Base of every feature mediator: binds its panel's callback to viewComponentCallback, so a
// panel's runCallback reaches the mediator constructed last over it (nothing ever unbinds it).

#include <memory>
#include <string>
#include <type_traits>

#include "interfaces/IPanelBase.h"
#include "platform/data/Value.h"
#include "platform/mvc/Mediator.h"

namespace me::view::mediator {

class MediatorBase : public platform::mvc::Mediator {
  public:
    MediatorBase() = default;
    template <class Panel>
    MediatorBase(std::string mediatorName, std::shared_ptr<Panel> viewComponent)
        : platform::mvc::Mediator(std::move(mediatorName), viewComponent) {
        if constexpr (std::is_polymorphic_v<Panel>) {
            if (auto* panel = dynamic_cast<interfaces::IPanelBase*>(viewComponent.get())) bindPanel(*panel);
        }
    }
    explicit MediatorBase(std::string mediatorName) : platform::mvc::Mediator(std::move(mediatorName)) {}
    ~MediatorBase() override { *self_ = nullptr; }

    // Every runCallback of the bound panel: the callback name and the array of its values.
    virtual void viewComponentCallback(const std::string& typeName, const platform::data::Value& paras);

  private:
    void bindPanel(interfaces::IPanelBase& panel);

    // Panels are singletons and outlive their mediators: a callback of a mediator that no longer
    // exists does nothing instead of reaching freed memory.
    std::shared_ptr<MediatorBase*> self_ = std::make_shared<MediatorBase*>(this);
};

}  // namespace me::view::mediator
