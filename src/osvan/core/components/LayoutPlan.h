#pragma once
// What the layout builder looks up for the elements of one layout, kept with the layout so that
// later views of it are built without looking again: for each element the factory of its tag and,
// for the class it built, the properties its attributes set with their values already converted,
// its bindings in document order and whether it takes item renders. Read as the layout's views are
// built (View::loadUI); an element that builds another class than the one it was read for is read
// again. What a build logs (unknown tags, values that are not numbers) it still logs every time.

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <pugixml.hpp>

#include "osvan/core/components/PropertyTable.h"
#include "platform/data/Value.h"

namespace osvan::core::components {

class Component;

struct LayoutPlan {
    using Factory = std::function<std::shared_ptr<Component>()>;

    // One attribute that sets a property, or (no property) a `var` binding.
    struct Step {
        pugi::xml_attribute attr;
        const PropertyTable::Property* prop = nullptr;
        // Converted once: an attribute's value is a text, a boolean or a number, never an object
        // a component could keep and change.
        platform::data::Value value;
        bool notANumber = false;
        // For the component's name: the text, kept for as long as any node may bear it.
        const std::string* lastingName = nullptr;
        // The field a `var` binds, made once for all the views of the layout.
        std::string var;
    };

    struct Element {
        explicit Element(pugi::xml_node node) : xml(node) {}

        pugi::xml_node xml;
        // The tag's entry in the factories, looked up once; none: an unknown tag, built (and
        // logged) by the builder's own lookup each time.
        bool factoryFound = false;
        const Factory* factory = nullptr;
        // The class the steps were read for (none yet) and its property table.
        const std::type_info* readFor = nullptr;
        const PropertyTable* table = nullptr;
        bool takesRenders = false;
        bool hasItems = false;
        std::vector<Step> steps;
        // Named "render": an item render when the parent takes them.
        bool namedRender = false;
        bool childrenListed = false;
        std::vector<Element> children;
        bool building = false;
    };

    explicit LayoutPlan(pugi::xml_node root) : root(root) {}

    Element root;
};

}  // namespace osvan::core::components
