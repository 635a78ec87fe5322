#pragma once
// What the four registration tables share: rows of proxies and of commands, registered in order.
// A command row without a factory belongs to a subsystem that is not built yet: its name is
// registered all the same, with a command that logs each notification it receives.

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/mvc/Command.h"
#include "platform/mvc/Proxy.h"

namespace me {
class ApplicationFacade;
}

namespace me::controller::register_ {

class RegistrationTable {
  public:
    struct ProxyRow {
        const char* name;
        // The proxy's singleton; none: a stand-in of that name until the proxy is built.
        std::function<std::shared_ptr<platform::mvc::Proxy>()> instance;
    };
    struct CommandRow {
        const char* notification;
        const char* commandClass;
        int subsystem;
        platform::mvc::CommandFactory factory = nullptr;
    };

    static void registerProxies(ApplicationFacade& facade, std::span<const ProxyRow> rows);
    static void registerCommands(ApplicationFacade& facade, std::span<const CommandRow> rows);

    // A shared pointer to a singleton that lives for the run, without owning it.
    template <class P>
    static std::shared_ptr<platform::mvc::Proxy> unowned(P& proxy) {
        return std::shared_ptr<platform::mvc::Proxy>(&proxy, [](platform::mvc::Proxy*) {});
    }
};

}  // namespace me::controller::register_
