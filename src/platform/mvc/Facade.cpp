#include "platform/mvc/Facade.h"

#include <algorithm>
#include <utility>

namespace platform::mvc {

namespace {
Facade* currentFacade = nullptr;
}

Facade::Facade() : self_(std::make_shared<Facade* const>(this)) {
    if (!currentFacade) currentFacade = this;
}

Facade::~Facade() {
    if (currentFacade == this) currentFacade = nullptr;
    // Registered notifiers may outlive us; they must not think they are still registered.
    for (auto& [name, mediator] : mediators_)
        mediator->serial_ = 0;
}

Facade* Facade::current() {
    return currentFacade;
}

void Facade::registerCommand(std::string name, CommandFactory factory) {
    auto it = commands_.find(name);
    if (it != commands_.end()) {
        it->second.factory = std::move(factory);
        return;
    }
    std::uint64_t serial = nextSerial_++;
    addObserver(name, Observer{nullptr, serial});
    commands_.emplace(std::move(name), CommandEntry{std::move(factory), serial});
}

bool Facade::hasCommand(std::string_view name) const {
    return commands_.find(name) != commands_.end();
}

void Facade::removeCommand(std::string_view name) {
    auto it = commands_.find(name);
    if (it == commands_.end()) return;
    removeObserver(name, it->second.serial);
    commands_.erase(it);
}

bool Facade::ownedElsewhere(const Notifier& notifier) const {
    return !notifier.owner_.expired();
}

bool Facade::registerProxy(std::shared_ptr<Proxy> proxy) {
    if (!proxy || ownedElsewhere(*proxy) || hasProxy(proxy->getProxyName())) return false;
    proxy->owner_ = self_;
    proxies_.emplace(proxy->getProxyName(), proxy);
    proxy->onRegister();
    return true;
}

std::shared_ptr<Proxy> Facade::retrieveProxy(std::string_view name) const {
    auto it = proxies_.find(name);
    return it == proxies_.end() ? nullptr : it->second;
}

bool Facade::hasProxy(std::string_view name) const {
    return proxies_.find(name) != proxies_.end();
}

std::shared_ptr<Proxy> Facade::removeProxy(std::string_view name) {
    auto it = proxies_.find(name);
    if (it == proxies_.end()) return nullptr;
    auto proxy = std::move(it->second);
    proxies_.erase(it);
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
    mediator->serial_ = nextSerial_++;
    mediator->interests_ = std::move(interests);
    mediators_.emplace(mediator->getMediatorName(), mediator);
    for (const auto& interest : mediator->interests_)
        addObserver(interest, Observer{mediator, mediator->serial_});
    mediator->onRegister();
    return true;
}

std::shared_ptr<Mediator> Facade::retrieveMediator(std::string_view name) const {
    auto it = mediators_.find(name);
    return it == mediators_.end() ? nullptr : it->second;
}

bool Facade::hasMediator(std::string_view name) const {
    return mediators_.find(name) != mediators_.end();
}

std::shared_ptr<Mediator> Facade::removeMediator(std::string_view name) {
    auto it = mediators_.find(name);
    if (it == mediators_.end()) return nullptr;
    auto mediator = std::move(it->second);
    mediators_.erase(it);
    for (const auto& interest : mediator->interests_)
        removeObserver(interest, mediator->serial_);
    mediator->interests_.clear();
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
    if (it == commands_.end() || it->second.serial != serial || !it->second.factory) return;
    auto command = it->second.factory();
    if (!command) return;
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
    if (it->second.empty()) observers_.erase(it);
}

}  // namespace platform::mvc
