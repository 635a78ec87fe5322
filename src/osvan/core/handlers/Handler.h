#pragma once
// A callback with bound arguments: execute() calls it with them, executeWith(data) with them
// followed by the data. Arguments travel as std::any; a method bound with of() receives each one
// converted to its parameter type, and a default value where one is missing or of another type
// (a loader's failure hands "nothing").

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "osvan/core/handlers/CallbackKey.h"

namespace osvan::core::handlers {

using HandlerArgs = std::vector<std::any>;

class Handler {
  public:
    using Method = std::function<void(const HandlerArgs&)>;

    Handler() = default;
    explicit Handler(Method m, std::optional<HandlerArgs> a = std::nullopt, CallbackKey k = {})
        : method(std::move(m)), args(std::move(a)), key(k) {}

    // A handler over owner->fn with the given arguments bound first.
    template <class C, class... P, class... B>
    static std::shared_ptr<Handler> of(C* owner, void (C::*fn)(P...), B&&... bound) {
        std::optional<HandlerArgs> a;
        if constexpr (sizeof...(B) > 0) a = HandlerArgs{std::any(std::forward<B>(bound))...};
        return std::make_shared<Handler>(
            [owner, fn](const HandlerArgs& all) { invoke(owner, fn, all, std::index_sequence_for<P...>{}); },
            std::move(a), CallbackKey::of(owner, fn));
    }
    // A handler over a free function of the arguments.
    static std::shared_ptr<Handler> make(Method m, std::optional<HandlerArgs> a = std::nullopt) {
        return std::make_shared<Handler>(std::move(m), std::move(a));
    }

    void execute();
    // data none: the same as execute().
    void executeWith(const std::optional<HandlerArgs>& data);

    // Reads argument i as T; a missing argument or one of another type gives T().
    template <class T>
    static T arg(const HandlerArgs& a, std::size_t i) {
        using D = std::remove_cvref_t<T>;
        if (i >= a.size()) return D{};
        if (const D* p = std::any_cast<D>(&a[i])) return *p;
        return D{};
    }

    Method method;
    std::optional<HandlerArgs> args;
    // Identity of the bound method, for callers that key by callback.
    CallbackKey key;

  private:
    template <class C, class... P, std::size_t... I>
    static void invoke(C* owner, void (C::*fn)(P...), const HandlerArgs& a, std::index_sequence<I...>) {
        (owner->*fn)(arg<P>(a, I)...);
    }
};

using HandlerPtr = std::shared_ptr<Handler>;

}  // namespace osvan::core::handlers
