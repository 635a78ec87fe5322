#pragma once
// The lifecycle hooks of a panel, as its mediator and the panel stack call them.

#include <optional>
#include <string>

#include "interfaces/IMdi.h"

namespace interfaces {

class IPanelBase {
  public:
    virtual ~IPanelBase() = default;

    virtual void registListeners() = 0;
    virtual void distroyListeners() = 0;
    virtual bool isShown() const = 0;
    virtual void afterShow() = 0;
    virtual void initComponent(const std::optional<std::string>& name = std::nullopt) = 0;
    virtual void beforeHide() = 0;
    virtual void afterHide() = 0;
    virtual void setMcToMediatorCallback(IMdi::MediatorCallback callback) = 0;
};

}  // namespace interfaces
