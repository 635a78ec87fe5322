#pragma once
// What a group needs of an item: a selected state and a click handler.

#include "osvan/core/handlers/Handler.h"

namespace osvan::core::components {

class ISelect {
  public:
    virtual ~ISelect() = default;
    virtual bool selected() const = 0;
    virtual void setSelected(bool v) = 0;
    virtual const handlers::HandlerPtr& clickHandler() const = 0;
    virtual void setClickHandler(handlers::HandlerPtr h) = 0;
};

}  // namespace osvan::core::components
