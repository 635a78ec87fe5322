/*
 * Routes notifications by name to commands and mediators and keeps the registries of both and of
 * proxies. Each command or mediator registration takes a fresh serial, stored in its entry and in
 * its observers, and delivery compares the two to skip registrations that have ended. Registered
 * objects and running commands get the hub's shared token as their owner, so its expiry tells them
 * the hub is gone.
 */
#include "platform/mvc/Facade.h"

#include <algorithm>
#include <utility>

namespace platform::mvc {

namespace {

Facade* currentFacade = nullptr;

// The entry under name, or null.
template <class Map>
typename Map::mapped_type lookup(const Map& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

// Takes the entry under name out of the map; null when absent.
template <class Map>
typename Map::mapped_type take(Map& map, std::string_view name) {
    // The map's transparent hash and equality let a string_view search without building a string.
    auto it = map.find(name);
    if (it == map.end()) return nullptr;
    // Moved out first, so the object survives the erase and the caller can still run its removal
    // hook.
    auto entry = std::move(it->second);
    map.erase(it);
    return entry;
}

}  // namespace

Facade::Facade() : self_(std::make_shared<Facade* const>(this)) {
    if (!currentFacade) currentFacade = this;
}

Facade::~Facade() {
    // First, so that notifiers sending from their destructors below reach no half-gone hub.
    self_.reset();
    if (currentFacade == this) currentFacade = nullptr;
    // Registered mediators may outlive us; they must not count as registered.
    for (auto& [name, mediator] : mediators_)
        mediator->serial_ = 0;
}

Facade* Facade::current() {
    return currentFacade;
}

void Facade::registerCommand(std::string name, CommandFactory factory) {
    auto it = commands_.find(name);
    if (it != commands_.end()) {
        // The observer and serial stay as they are, so a delivery already under way runs the new
        // factory.
        it->second.factory = std::move(factory);
        return;
    }
    std::uint64_t serial = nextSerial_++;
    // A null mediator marks this observer as the name's command.
    addObserver(name, Observer{nullptr, serial});
    commands_.emplace(std::move(name), CommandEntry{std::move(factory), serial});
}

bool Facade::hasCommand(std::string_view name) const {
    return commands_.contains(name);
}

void Facade::removeCommand(std::string_view name) {
    auto it = commands_.find(name);
    if (it == commands_.end()) return;
    // Must come before the erase, since the serial is read from the entry.
    removeObserver(name, it->second.serial);
    commands_.erase(it);
}

bool Facade::ownedElsewhere(const Notifier& notifier) const {
    return !notifier.owner_.expired();
}

bool Facade::registerProxy(std::shared_ptr<Proxy> proxy) {
    if (!proxy || ownedElsewhere(*proxy) || hasProxy(proxy->getProxyName())) return false;
    proxy->owner_ = self_;
    // Stored before onRegister, so the proxy can already be retrieved by name from inside that
    // hook.
    proxies_.emplace(proxy->getProxyName(), proxy);
    proxy->onRegister();
    return true;
}

std::shared_ptr<Proxy> Facade::retrieveProxy(std::string_view name) const {
    return lookup(proxies_, name);
}

bool Facade::hasProxy(std::string_view name) const {
    return proxies_.contains(name);
}

std::shared_ptr<Proxy> Facade::removeProxy(std::string_view name) {
    auto proxy = take(proxies_, name);
    if (!proxy) return nullptr;
    // The name is already free here, but the owner is still set until the hook returns. Clearing
    // it afterwards lets the proxy be registered again.
    proxy->onRemove();
    proxy->owner_.reset();
    return proxy;
}

bool Facade::registerMediator(std::shared_ptr<Mediator> mediator) {
    if (!mediator || ownedElsewhere(*mediator) || hasMediator(mediator->getMediatorName())) return false;
    // Read before changing anything, so a throwing list leaves the hub as it was.
    std::vector<std::string> interests;
    for (auto& interest : mediator->listNotificationInterests()) {
        // A name listed twice is still delivered once.
        if (std::find(interests.begin(), interests.end(), interest) == interests.end())
            interests.push_back(std::move(interest));
    }
    mediator->owner_ = self_;
    // A new serial on every registration keeps old snapshots from matching. A mediator with serial
    // 3 that is removed and registered again as 4 during a delivery is skipped by the snapshot
    // holding 3.
    mediator->serial_ = nextSerial_++;
    mediator->interests_ = std::move(interests);
    mediators_.emplace(mediator->getMediatorName(), mediator);
    for (const auto& interest : mediator->interests_)
        addObserver(interest, Observer{mediator, mediator->serial_});
    mediator->onRegister();
    return true;
}

std::shared_ptr<Mediator> Facade::retrieveMediator(std::string_view name) const {
    return lookup(mediators_, name);
}

bool Facade::hasMediator(std::string_view name) const {
    return mediators_.contains(name);
}

std::shared_ptr<Mediator> Facade::removeMediator(std::string_view name) {
    auto mediator = take(mediators_, name);
    if (!mediator) return nullptr;
    // Uses the list saved at registration, so the same observers are found even if the mediator
    // would now list other interests.
    for (const auto& interest : mediator->interests_)
        removeObserver(interest, mediator->serial_);
    mediator->interests_.clear();
    // Serials start at 1, so 0 matches no observer left in a snapshot.
    mediator->serial_ = 0;
    mediator->onRemove();
    mediator->owner_.reset();
    return mediator;
}

void Facade::sendNotification(std::string name, data::Value body, std::string type) {
    notifyObservers(Notification(std::move(name), std::move(body), std::move(type)));
}

void Facade::notifyObservers(const Notification& note) {
    auto it = observers_.find(note.getName());
    if (it == observers_.end()) return;
    // Handlers may change the lists; the snapshot also keeps each mediator alive meanwhile.
    const std::vector<Observer> snapshot = it->second;
    for (const auto& observer : snapshot) {
        if (!observer.mediator) {
            runCommand(note, observer.serial);
        } else if (observer.mediator->serial_ == observer.serial) {
            observer.mediator->handleNotification(note);
        }
    }
}

void Facade::runCommand(const Notification& note, std::uint64_t serial) {
    auto it = commands_.find(note.getName());
    // The command is looked up again because an earlier handler may have removed it, or removed
    // and registered it anew under another serial.
    if (it == commands_.end() || it->second.serial != serial || !it->second.factory) return;
    auto command = it->second.factory();
    if (!command) return;
    // Set after construction, so the owner is not yet available in the command's constructor. The
    // local pointer keeps the command alive through execute, even if that removes its
    // registration.
    command->owner_ = self_;
    command->execute(note);
}

void Facade::addObserver(const std::string& name, Observer observer) {
    observers_[name].push_back(std::move(observer));
}

void Facade::removeObserver(std::string_view name, std::uint64_t serial) {
    auto it = observers_.find(name);
    if (it == observers_.end()) return;
    std::erase_if(it->second, [serial](const Observer& o) { return o.serial == serial; });
    // Dropping the empty list keeps names without observers out of the map.
    if (it->second.empty()) observers_.erase(it);
}

}  // namespace platform::mvc
