/*
 * Keeps the one hub in a function-local static pointer, filled on first access. The constructor
 * registers the start-up command, so startup() finds it in place and only has to send the
 * notification.
 */
#include "me/ApplicationFacade.h"

#include "ZumbraClientMobile.h"
#include "me/controller/ApplicationStartupCommand.h"

namespace me {

namespace {
std::unique_ptr<ApplicationFacade>& slot() {
    static std::unique_ptr<ApplicationFacade> f;
    return f;
}
}  // namespace

ApplicationFacade& ApplicationFacade::getInstance() {
    if (!slot()) slot().reset(new ApplicationFacade());
    return *slot();
}

// References obtained from getInstance() earlier are no longer valid after this.
void ApplicationFacade::resetInstance() {
    slot().reset();
}

ApplicationFacade::ApplicationFacade() {
    registerCommand<controller::ApplicationStartupCommand>(STARTUP);
}

void ApplicationFacade::startup(const std::shared_ptr<ZumbraClientMobile>& app) {
    sendNotification(STARTUP, app);
}

}  // namespace me
