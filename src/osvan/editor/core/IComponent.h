#pragma once
// What the layout builder sees of every component: the layout node it was built from.

#include <pugixml.hpp>

namespace osvan::editor::core {

class IComponent {
  public:
    virtual ~IComponent() = default;
    virtual pugi::xml_node comXml() const = 0;
    virtual void setComXml(pugi::xml_node xml) = 0;
};

}  // namespace osvan::editor::core
