#pragma once
// What a mediator sees of a panel: the callback through which the panel reports user actions.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Value.h"

namespace interfaces {

class IMdi {
  public:
    // A callback name and the values given after it, as an array (empty when none).
    using MediatorCallback =
        std::function<void(const std::string& typeName, const platform::data::Value& paras)>;

    virtual ~IMdi() = default;

    virtual const MediatorCallback& mcToMediatorCallback() const = 0;
    virtual void setMcToMediatorCallback(MediatorCallback callback) = 0;

    // Calls the bound mediator with the name and the values; nothing when none is bound.
    virtual void runCallbackWith(const std::string& typeName, const platform::data::Value& paras) = 0;

    template <class... Values>
    void runCallback(const std::string& typeName, Values&&... values) {
        auto paras = platform::data::Value::array();
        (paras.asArray().push_back(platform::data::Value(std::forward<Values>(values))), ...);
        runCallbackWith(typeName, paras);
    }
};

}  // namespace interfaces
