/*
 * Registers a group of model proxies with the facade and then a short list of commands. Proxies
 * come from singleton accessors wrapped in small lambdas, while commands come from factories, so
 * the two kinds use separate tables and separate RegistrationTable calls.
 */
#include "me/controller/register/Command_KVB.h"

#include "me/ApplicationFacade.h"
#include "me/controller/command/minigame/CmdZamutong.h"
#include "me/controller/command/task/CmdAmbrelNovice.h"
#include "me/controller/command/userface/CmdRightFace.h"
#include "me/controller/command/userface/CmdUserFace.h"
#include "me/controller/register/RegistrationTable.h"
#include "me/model/proxy/ActivityProxy.h"
#include "me/model/proxy/AttackProxy.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GoalsProxy.h"
#include "me/model/proxy/MessageProxy.h"
#include "me/model/proxy/PackageProxy.h"
#include "me/model/proxy/PayProxy.h"
#include "me/model/proxy/SendMessageProxy.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/ShopProxy.h"
#include "me/model/proxy/SocialItemProxy.h"
#include "me/model/proxy/StoreProxy.h"
#include "me/model/proxy/StoryShareProxy.h"
#include "me/model/proxy/TaskProxy.h"
#include "me/model/proxy/ZumbraProxy.h"

namespace me::controller::register_ {

// Proxies go in before commands, the order the header also states. Both tables are local statics,
// built once on the first call; the command table is not even constructed until the proxy
// registration has returned.
void Command_KVB::register_(ApplicationFacade& facade) {
    // Each row holds a lambda without captures, so building the table touches no singleton; a
    // proxy instance is fetched only when its lambda is run. ServiceProxy is reached through
    // instance(), the others through getInstance().
    static const RegistrationTable::ProxyRow proxies[] = {
        {"ServiceProxy", [] { return RegistrationTable::unowned(model::proxy::ServiceProxy::instance()); }},
        {"ActivityProxy",
         [] { return RegistrationTable::unowned(model::proxy::ActivityProxy::getInstance()); }},
        {"AttackProxy", [] { return RegistrationTable::unowned(model::proxy::AttackProxy::getInstance()); }},
        {"FightProxy", [] { return RegistrationTable::unowned(model::proxy::FightProxy::getInstance()); }},
        {"GoalsProxy", [] { return RegistrationTable::unowned(model::proxy::GoalsProxy::getInstance()); }},
        {"ZumbraProxy", [] { return RegistrationTable::unowned(model::proxy::ZumbraProxy::getInstance()); }},
        {"MessageProxy",
         [] { return RegistrationTable::unowned(model::proxy::MessageProxy::getInstance()); }},
        {"PackageProxy",
         [] { return RegistrationTable::unowned(model::proxy::PackageProxy::getInstance()); }},
        {"PayProxy", [] { return RegistrationTable::unowned(model::proxy::PayProxy::getInstance()); }},
        {"SendMessageProxy",
         [] { return RegistrationTable::unowned(model::proxy::SendMessageProxy::getInstance()); }},
        {"ShopProxy", [] { return RegistrationTable::unowned(model::proxy::ShopProxy::getInstance()); }},
        {"SocialItemProxy",
         [] { return RegistrationTable::unowned(model::proxy::SocialItemProxy::getInstance()); }},
        {"StoreProxy", [] { return RegistrationTable::unowned(model::proxy::StoreProxy::getInstance()); }},
        {"StoryShareProxy",
         [] { return RegistrationTable::unowned(model::proxy::StoryShareProxy::getInstance()); }},
        {"TaskProxy", [] { return RegistrationTable::unowned(model::proxy::TaskProxy::getInstance()); }},
    };
    // The singletons reach the facade through RegistrationTable::unowned, so keep that wrapper
    // when adding a row for another singleton.
    RegistrationTable::registerProxies(facade, proxies);
    // Notification name, command class, subsystem; a factory joins a row when its command is built.
    static const RegistrationTable::CommandRow commands[] = {
        {"ZamutongCommand", "CmdZamutong", 23,
         platform::mvc::Command::factory<command::minigame::CmdZamutong>()},
        {"UserFaceCommand", "CmdUserFace", 8,
         platform::mvc::Command::factory<command::userface::CmdUserFace>()},
        {"CmdRightFace", "CmdRightFace", 8,
         platform::mvc::Command::factory<command::userface::CmdRightFace>()},
        {"AmbrelNoviceCommand", "CmdAmbrelNovice", 15,
         platform::mvc::Command::factory<command::task::CmdAmbrelNovice>()},
    };
    // All four rows carry a factory. CmdRightFace is registered under its own class name, while
    // the other three use names ending in Command, such as ZamutongCommand for CmdZamutong.
    RegistrationTable::registerCommands(facade, commands);
}

}  // namespace me::controller::register_
