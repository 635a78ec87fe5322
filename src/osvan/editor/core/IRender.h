#pragma once
// A component that takes item templates: a child element named "render" is handed over unbuilt.

#include <pugixml.hpp>

namespace osvan::editor::core {

class IRender {
  public:
    virtual ~IRender() = default;
    virtual void setItemRender(pugi::xml_node xml) = 0;
};

}  // namespace osvan::editor::core
