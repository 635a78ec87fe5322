#pragma once
// The writable properties of a component class that layouts and keyed data can set: name to kind
// and typed setter. Each class has one table; lookups fall back to the base class's table.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "osvan/core/utils/ValueConvert.h"
#include "platform/data/Value.h"

namespace osvan::core::components {

class Component;

class PropertyTable {
  public:
    struct Property {
        utils::PropKind kind;
        // Receives the value already converted to the kind.
        std::function<void(Component&, const platform::data::Value&)> set;
    };

    explicit PropertyTable(const PropertyTable* base = nullptr) : base_(base) {}

    // Adds a property whose setter takes the class C.
    template <class C>
    PropertyTable& add(const std::string& name, utils::PropKind kind,
                       std::function<void(C&, const platform::data::Value&)> set) {
        own_[name] = Property{
            kind, [set](Component& c, const platform::data::Value& v) { set(static_cast<C&>(c), v); }};
        return *this;
    }

    const Property* find(std::string_view name) const {
        for (const PropertyTable* t = this; t; t = t->base_) {
            auto it = t->own_.find(std::string(name));
            if (it != t->own_.end()) return &it->second;
        }
        return nullptr;
    }

  private:
    const PropertyTable* base_;
    std::unordered_map<std::string, Property> own_;
};

}  // namespace osvan::core::components
