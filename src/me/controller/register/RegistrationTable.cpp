/*
 * Turns static rows into registrations on the facade, walking each span from first row to last.
 * Rows with a factory register it directly; rows without one get a PendingCommand, whose shared
 * name set records the notifications still waiting.
 */
#include "me/controller/register/RegistrationTable.h"

#include "App.h"
#include "me/ApplicationFacade.h"
#include "me/controller/command/PendingCommand.h"

namespace me::controller::register_ {

void RegistrationTable::registerProxies(ApplicationFacade& facade, std::span<const ProxyRow> rows) {
    for (const auto& row : rows) {
        // A row without an instance function still gets a plain Proxy under its name.
        auto proxy = row.instance ? row.instance() : std::make_shared<platform::mvc::Proxy>(row.name);
        if (!facade.registerProxy(proxy))
            App::log().error("RegistrationTable", "proxy not registered:", row.name);
    }
}

void RegistrationTable::registerCommands(ApplicationFacade& facade, std::span<const CommandRow> rows) {
    for (const auto& row : rows) {
        if (row.factory) {
            facade.registerCommand(row.notification, row.factory);
            // Clears a name that an earlier factory-less row left in the set.
            command::PendingCommand::names().erase(row.notification);
            continue;
        }
        command::PendingCommand::names().insert(row.notification);
        // Copied to a std::string because the lambda outlives this loop's row reference.
        const std::string cls = row.commandClass;
        const int subsystem = row.subsystem;
        facade.registerCommand(row.notification, [cls, subsystem] {
            return std::make_shared<command::PendingCommand>(cls, subsystem);
        });
    }
}

}  // namespace me::controller::register_
