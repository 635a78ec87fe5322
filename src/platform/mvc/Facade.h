#pragma once
// The notification hub: commands by notification name, proxies and mediators by their
// own names, and synchronous delivery - sendNotification returns only after every
// observer of the name has run, in the order they were registered (a name's command
// counts from its first registration). A name nobody observes does nothing.
//
// Handlers may register or remove commands and mediators and send further notifications
// while a notification is delivered: delivery walks a snapshot of the observers taken
// when it started, skipping any removed since, so a mediator registered meanwhile waits
// for the next notification and one removed meanwhile gets nothing more. Exceptions from
// handlers reach the sender; the hub stays consistent.
//
// One thread only. The game's ApplicationFacade derives from this class.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/data/Value.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/Proxy.h"

namespace platform::mvc {

class Facade {
  public:
    Facade();
    virtual ~Facade();
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    // The facade that notifiers outside any facade send through: the first one created
    // that still lives (the game has one for the whole run). nullptr when none.
    static Facade* current();

    // Commands. Registering again under a name replaces the factory and keeps the
    // command's place in the delivery order. A factory that gives no command runs nothing.
    void registerCommand(std::string name, CommandFactory factory);
    template <class T>
    requires std::derived_from<T, Command>
    void registerCommand(std::string name) { registerCommand(std::move(name), Command::factory<T>()); }
    bool hasCommand(std::string_view name) const;
    void removeCommand(std::string_view name);

    // Proxies. Registering is refused (false, nothing changes, no onRegister) for a null
    // proxy, a taken name, or a proxy already registered with a live facade.
    bool registerProxy(std::shared_ptr<Proxy> proxy);
    std::shared_ptr<Proxy> retrieveProxy(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> retrieveProxy(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(retrieveProxy(name));
    }
    bool hasProxy(std::string_view name) const;
    // The removed proxy, after its onRemove; none for an unknown name.
    std::shared_ptr<Proxy> removeProxy(std::string_view name);

    // Mediators, refused as proxies are. Registering reads the interests, starts
    // delivering them, then calls onRegister; removing stops delivery, then calls onRemove.
    bool registerMediator(std::shared_ptr<Mediator> mediator);
    std::shared_ptr<Mediator> retrieveMediator(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> retrieveMediator(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(retrieveMediator(name));
    }
    bool hasMediator(std::string_view name) const;
    std::shared_ptr<Mediator> removeMediator(std::string_view name);

    // Notifications.
    void sendNotification(std::string name, data::Value body = {}, std::string type = {});
    template <class T>
    void sendNotification(std::string name, std::shared_ptr<T> body, std::string type = {}) {
        notifyObservers(Notification(std::move(name), std::move(body), std::move(type)));
    }
    // A raw pointer would turn silently into a boolean Value; send a shared_ptr instead.
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) void sendNotification(
        std::string name, T* body, std::string type = {}) = delete;
    void sendNotification(const Notification& note) { notifyObservers(note); }
    void notifyObservers(const Notification& note);

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

    // A mediator, or the name's command when mediator is null; serial tells whether the
    // registration seen in a snapshot is still the live one.
    struct Observer {
        std::shared_ptr<Mediator> mediator;
        std::uint64_t serial;
    };
    struct CommandEntry {
        CommandFactory factory;
        std::uint64_t serial;
    };

    void addObserver(const std::string& name, Observer observer);
    void removeObserver(std::string_view name, std::uint64_t serial);
    void runCommand(const Notification& note, std::uint64_t serial);
    bool ownedElsewhere(const Notifier& notifier) const;

    std::shared_ptr<Facade* const> self_;
    std::uint64_t nextSerial_ = 1;
    NameMap<std::vector<Observer>> observers_;
    NameMap<CommandEntry> commands_;
    NameMap<std::shared_ptr<Proxy>> proxies_;
    NameMap<std::shared_ptr<Mediator>> mediators_;
};

}  // namespace platform::mvc
