/*
 * Brings the application up while its mediator is constructed: it listens for stage resizes, fills
 * the callbacks that open panels, then connects to the gateway. Only a successful connect leads to
 * the AppInitCommand start request; a refusal shows a popup whose callback exits the game.
 * Afterwards the object passes resizes on as notifications and wheel steps to ZumbraClientMobile.
 * It locks app_ before each such use and does nothing once the application or its stage is gone.
 */
#include "me/view/mediator/ApplicationMediator.h"

#include "App.h"
#include "URI.h"
#include "ZumbraClientMobile.h"
#include "me/ApplicationFacade.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/mediator/register/Mediator_PLUV.h"
#include "me/view/panel/alert/useAlert/UIGainNewPetEggAlert.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/inherited/UIInheritedPanel.h"
#include "me/view/panel/novice/UINovice.h"
#include "me/view/panel/userface/UIPlayerOpeFace.h"
#include "platform/display/Stage.h"

namespace me::view::mediator {

using platform::data::Value;

ApplicationMediator::ApplicationMediator(const std::shared_ptr<ZumbraClientMobile>& app)
    : platform::mvc::Mediator(NAME, platform::mvc::AnyRef(app)), app_(app) {
    // An application without a stage gets no resize listener; a stage that appears later is not
    // picked up here.
    if (auto* stage = app->stage())
        stage->addEventListener(platform::events::Event::RESIZE, this, &ApplicationMediator::resizeHandle);
    register_::Mediator_PLUV::register_(ApplicationFacade::getInstance());
    // The pet book's first egg of a species opens the new-egg popup.
    auto& links = me::model::proxy::UserProxy::getInstance().links();
    // An empty hook is filled and a set one is kept, so an earlier choice wins over these
    // defaults. The lambdas capture nothing, so they do not depend on this mediator staying alive.
    if (!links.showNewPetEgg)
        links.showNewPetEgg = [](const std::string& speciesId, std::function<void()> closed) {
            me::view::panel::alert::useAlert::UIGainNewPetEggAlert::show(speciesId, std::move(closed));
        };
    // Raid reports and mail after the configuration.
    if (!links.afterConfig)
        links.afterConfig = [] { me::model::proxy::UserProxy::getInstance().fetchAfterConfig(); };
    if (!links.continueTutorial)
        links.continueTutorial = [](std::int32_t steps) {
            me::view::panel::novice::UINovice::continuePlay(steps);
        };
    // The operation bar's inheritance card opens the inheritance panel directly.
    if (!me::view::panel::userface::UIPlayerOpeFace::showInheritedPanel)
        me::view::panel::userface::UIPlayerOpeFace::showInheritedPanel = [] {
            me::view::panel::inherited::UIInheritedPanel::show();
        };
    App::log().debug(this, "连接服务器--->");
    connected_ = connectService();
    App::log().debug(this, "连接服务器--->完毕");
    // The early return leaves connected_ false and sends no start request, so after a refusal the
    // only step left from here is the popup.
    if (!connected_) {
        App::log().error(this, "gateway refused:", URI::gateway());
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show(kGatewayRefused, [](const std::string&) {
            me::natxManager::NATXManager::getInstance().forceExitGame();
        });
        return;
    }
    // Sent last, so the hooks are filled and the connection is made before the start-up command is
    // asked for.
    ApplicationFacade::getInstance().sendNotification("AppInitCommand", Value::array({Value::null()}),
                                                      "AppInitCommand_initRequest");
}

// The same event, object and method as in the constructor identify the listener to remove.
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
    // The cast restores the Stage type after sharedFromThis(), and the notification is given a
    // shared pointer instead of a raw one.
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
    // Wheel steps are dropped in any display state other than normal.
    if (app->stage()->displayState() != "normal") return;
    ZumbraClientMobile::wheelMouse(delta);
}

}  // namespace me::view::mediator
