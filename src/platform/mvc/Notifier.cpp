/*
 * Routes a send to the owning facade while its weak owner still locks, otherwise to the current
 * one; when neither gives a facade, the notification is dropped.
 */
#include "platform/mvc/Notifier.h"

#include "platform/mvc/Facade.h"

namespace platform::mvc {

Notifier::~Notifier() = default;

Facade* Notifier::facade() const {
    if (auto owner = owner_.lock()) return *owner;
    return Facade::current();
}

void Notifier::sendNotification(std::string name, data::Value body, std::string type) const {
    sendNotification(Notification(std::move(name), std::move(body), std::move(type)));
}

void Notifier::sendNotification(const Notification& note) const {
    if (Facade* f = facade()) f->notifyObservers(note);
}

}  // namespace platform::mvc
