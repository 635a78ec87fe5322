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

    // Adds a property whose setter takes the class C. The setter is held as given, behind one call:
    // a layout's elements set their properties through it.
    template <class C, class F>
    PropertyTable& add(const std::string& name, utils::PropKind kind, F set) {
        own_[name] = Property{kind, [set = std::move(set)](Component& c, const platform::data::Value& v) {
                                  set(static_cast<C&>(c), v);
                              }};
        return *this;
    }

    const Property* find(std::string_view name) const {
        for (const PropertyTable* t = this; t; t = t->base_) {
            auto it = t->own_.find(name);
            if (it != t->own_.end()) return &it->second;
        }
        return nullptr;
    }

  private:
    // Looked up by a view of the name, without a string made for it.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view n) const { return std::hash<std::string_view>()(n); }
    };

    const PropertyTable* base_;
    std::unordered_map<std::string, Property, NameHash, std::equal_to<>> own_;
};

}  // namespace osvan::core::components
