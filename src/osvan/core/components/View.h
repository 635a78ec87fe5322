#pragma once
// The layout builder and the base of every generated layout class. A layout element becomes a
// component: the tag (or the `runtime` key) names the class, attributes set its properties in
// document order, `var` binds it to a field of the layout class, child elements become children.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <pugixml.hpp>

#include "osvan/core/components/Box.h"
#include "osvan/core/components/XmlMap.h"

namespace osvan::core::components {

class View : public Box {
  public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    // Nesting beyond this is not built (and logged), so a hostile layout cannot exhaust the stack.
    static constexpr int kMaxDepth = 64;

    // The layout database, replaced as a whole by the start-up code.
    static XmlMap& xmlMap();

    // Builds the element into `comp` (or a new component of the element's class) and returns it;
    // `view` receives the `var` bindings. Never throws: what cannot be built is logged and skipped.
    static std::shared_ptr<Component> createComp(pugi::xml_node xml, Component* comp = nullptr,
                                                 View* view = nullptr);
    static void registerComponent(const std::string& key, Factory f);
    static void registerViewRuntime(const std::string& key, Factory f);
    template <class T>
    static void registerComponent(const std::string& key) {
        registerComponent(key, [] { return Component::create<T>(); });
    }
    template <class T>
    static void registerViewRuntime(const std::string& key) {
        registerViewRuntime(key, [] { return Component::create<T>(); });
    }

    // Builds the layout of the path into this view; a path the database does not hold builds nothing.
    void loadUI(const std::string& path);
    void createView(pugi::xml_node xml);
    // Rebuilds a component (this view by default) from its layout node, keeping its dataSource.
    void reCreate(Component* comp = nullptr);

    // Assigns a built component to the field named by a `var`; generated classes override it.
    // False when the view has no such field (or the component is not of its type).
    virtual bool bindVar(const std::string& name, const std::shared_ptr<Component>& comp);

  private:
    static std::shared_ptr<Component> build(pugi::xml_node xml, Component* comp, View* view, int depth);
};

}  // namespace osvan::core::components
