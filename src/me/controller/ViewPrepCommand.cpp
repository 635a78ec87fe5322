/*
 * Takes the main object from the startup notification's body and hands it to a new application
 * mediator; without that object it logs an error and registers nothing.
 */
#include "me/controller/ViewPrepCommand.h"

#include "App.h"
#include "ZumbraClientMobile.h"
#include "me/ApplicationFacade.h"
#include "me/view/mediator/ApplicationMediator.h"

namespace me::controller {

void ViewPrepCommand::execute(const platform::mvc::Notification& note) {
    auto app = note.bodyAs<ZumbraClientMobile>();
    if (!app) {
        App::log().error(this, "startup without the main object");
        return;
    }
    ApplicationFacade::getInstance().registerMediator(
        std::make_shared<view::mediator::ApplicationMediator>(app));
}

}  // namespace me::controller
