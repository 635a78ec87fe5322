#pragma once
// Base of commands, proxies and mediators: lets them send notifications.
//
// A notifier sends through the facade that registered (or, for a command, created) it;
// one that belongs to no live facade - a proxy reached only through its singleton, a
// mediator still in its constructor - sends through Facade::current().

#include <memory>
#include <string>
#include <type_traits>

#include "platform/data/Value.h"
#include "platform/mvc/Notification.h"

namespace platform::mvc {

class Facade;

class Notifier {
  public:
    virtual ~Notifier();

    // nullptr when no facade exists; sending then does nothing.
    Facade* facade() const;

    void sendNotification(std::string name, data::Value body = {}, std::string type = {}) const;
    template <class T>
    void sendNotification(std::string name, std::shared_ptr<T> body, std::string type = {}) const {
        sendNotification(Notification(std::move(name), std::move(body), std::move(type)));
    }
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) void sendNotification(
        std::string name, T* body, std::string type = {}) const = delete;
    void sendNotification(const Notification& note) const;

  protected:
    Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

  private:
    friend class Facade;
    friend class MacroCommand;

    // Expires with the facade, so a notifier that outlives it never reaches a dead one.
    std::weak_ptr<Facade* const> owner_;
};

}  // namespace platform::mvc
