#include "me/view/mediator/ApplicationMediator.h"

#include "App.h"
#include "URI.h"
#include "ZumbraClientMobile.h"
#include "me/ApplicationFacade.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/mediator/register/Mediator_PLUV.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "platform/display/Stage.h"

namespace me::view::mediator {

using platform::data::Value;

ApplicationMediator::ApplicationMediator(const std::shared_ptr<ZumbraClientMobile>& app)
    : platform::mvc::Mediator(NAME, platform::mvc::AnyRef(app)), app_(app) {
    if (auto* stage = app->stage())
        stage->addEventListener(platform::events::Event::RESIZE, this, &ApplicationMediator::resizeHandle);
    register_::Mediator_PLUV::register_(ApplicationFacade::getInstance());
    App::log().debug(this, "连接服务器--->");
    connected_ = connectService();
    App::log().debug(this, "连接服务器--->完毕");
    if (!connected_) {
        App::log().error(this, "gateway refused:", URI::gateway());
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kGatewayRefused, [](const std::string&) {
            me::natxManager::NATXManager::getInstance().forceExitGame();
        });
        return;
    }
    ApplicationFacade::getInstance().sendNotification("AppInitCommand", Value::array({Value::null()}),
                                                      "AppInitCommand_initRequest");
}

ApplicationMediator::~ApplicationMediator() {
    if (auto app = app_.lock())
        if (auto* stage = app->stage())
            stage->removeEventListener(platform::events::Event::RESIZE, this,
                                       &ApplicationMediator::resizeHandle);
}

bool ApplicationMediator::connectService() {
    return model::proxy::ServiceProxy::instance().connect(URI::gateway());
}

void ApplicationMediator::resizeHandle(platform::events::Event&) {
    auto app = app_.lock();
    if (!app || !app->stage()) return;
    auto stage = std::static_pointer_cast<platform::display::Stage>(app->stage()->sharedFromThis());
    ApplicationFacade::getInstance().sendNotification("AppInitCommand", stage, "AppInitCommand_resize");
}

std::vector<std::string> ApplicationMediator::listNotificationInterests() const {
    return {"AppInitCommand_initResult_tomedia"};
}

void ApplicationMediator::handleNotification(const platform::mvc::Notification&) {
    // The host-page bridge does not exist on this platform: nothing to register.
}

void ApplicationMediator::wheelMouse(int delta) {
    auto app = app_.lock();
    if (!app || !app->stage()) return;
    if (app->stage()->displayState() != "normal") return;
    ZumbraClientMobile::wheelMouse(delta);
}

}  // namespace me::view::mediator
