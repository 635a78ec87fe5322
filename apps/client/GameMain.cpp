/*
 * Answers questions about the running game by reading live state: the main class's phase, the
 * display tree and the shared singletons. The factory at the end makes the object, configure
 * writes settings into process-wide state, and create makes the main class. Queries that depend on
 * main_ report false, null or an empty result until create has run.
 */
#include "GameMain.h"

#include <algorithm>

#include "App.h"
#include "AppConfig.h"
#include "PopupPreview.h"
#include "URI.h"
#include "ZumbraClientMobile.h"
#include "me/ApplicationFacade.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/natxManager/NATXManager.h"
#include "me/view/mediator/ApplicationMediator.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/start/UIGameCheckUpdateAlert.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/MyDialog.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace client {

// The server is checked before anything is stored, so a refusal changes no setting and only fills
// why. An empty server or exit keeps what is already set.
bool GameMain::configure(const Settings& settings, std::string& why) {
    if (!settings.server.empty()) {
        if (AppConfig::SvrFlag != AppConfig::SvrLocal || !URI::isPlainHost(settings.server)) {
            why = "--server takes HOST:PORT and only in the development set";
            return false;
        }
        AppConfig::devGameHost = settings.server;
    }
    if (settings.exit) {
        // The handler takes its own copy, since settings is only borrowed for this call.
        auto exit = settings.exit;
        me::natxManager::NATXManager::getInstance().onExit = [exit] { exit(); };
    }
    return true;
}

std::shared_ptr<platform::display::DisplayObject> GameMain::create() {
    // Repeated calls hand back the same object, which the queries below also look at.
    if (!main_) main_ = std::make_shared<ZumbraClientMobile>();
    return main_;
}

bool GameMain::stopped() const {
    return main_ && main_->phase() == ZumbraClientMobile::Phase::Stopped;
}

bool GameMain::updateCheckShown() const {
    using me::view::panel::start::UIGameCheckUpdateAlert;
    // The comparison relies on the order of the Phase values. It comes first, so the alert's
    // singleton is not touched in earlier phases.
    return main_ && main_->phase() >= ZumbraClientMobile::Phase::UpdateCheck &&
           UIGameCheckUpdateAlert::getInstance()->isShown();
}

bool GameMain::reachedLogin() const {
    if (!main_ || main_->phase() != ZumbraClientMobile::Phase::Running) return false;
    auto m = me::ApplicationFacade::getInstance().retrieveMediator<me::view::mediator::ApplicationMediator>(
        me::view::mediator::ApplicationMediator::NAME);
    return m && m->connected();
}

const std::vector<std::string>& GameMain::logLines() const {
    return App::log().lines();
}

const platform::display::DisplayObject* GameMain::windowOf(
    const platform::display::DisplayObject* node) const {
    // The search begins at the node itself, so a window is its own answer; otherwise the nearest
    // enclosing one is returned.
    for (const auto* n = node; n; n = n->parent())
        if (dynamic_cast<const osvan::core::components::MyDialog*>(n)) return n;
    return nullptr;
}

namespace {

// Outermost windows first in drawing order; what is hidden, or inside a window, is passed over.
void collectWindows(const platform::display::DisplayObject& node,
                    std::vector<const platform::display::DisplayObject*>& out) {
    if (!node.visible() || node.alpha() <= 0) return;
    if (const auto* w = dynamic_cast<const osvan::core::components::MyDialog*>(&node)) {
        // A window that is neither modal nor full screen is left out, yet the walk still stops
        // there: a modal dialog inside it is not reported.
        if (w->isModal() || w->fullScreen) out.push_back(w);
        return;
    }
    if (const auto* c = dynamic_cast<const platform::display::DisplayObjectContainer*>(&node))
        for (const auto& child : c->children())
            if (child) collectWindows(*child, out);
}

}  // namespace

std::vector<const platform::display::DisplayObject*> GameMain::windowsToLeave() const {
    std::vector<const platform::display::DisplayObject*> out;
    if (main_ && main_->stage()) collectWindows(*main_->stage(), out);
    // The walk goes from back to front; reversed, the topmost window comes first. The pointers do
    // not own their windows and hold only while these stay alive.
    return {out.rbegin(), out.rend()};
}

bool GameMain::holding(const platform::display::DisplayObject& node, Holding& out) const {
    const auto* list = dynamic_cast<const osvan::core::components::List*>(&node);
    if (!list || !list->content()) return false;
    // Negative values are raised to 0 before the cast, since -1 would otherwise become a huge
    // unsigned number.
    out.items = static_cast<std::size_t>(std::max(list->length(), 0));
    out.first = static_cast<std::size_t>(std::max(list->startIndex(), 0));
    out.shown = static_cast<std::size_t>(list->content()->numChildren());
    out.scrolls = list->scrollBar() != nullptr;
    return true;
}

const platform::display::DisplayObject* GameMain::exitQuestionCancel() const {
    using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
    // The same popup class can show other questions, so its being visible does not prove an exit
    // question; the manager's flag decides that.
    if (!main_ || !me::natxManager::NATXManager::getInstance().exitQueryShown()) return nullptr;
    const auto popup = UIQuerryMsgPopup::getInstance();
    if (!popup || !popup->isShown()) return nullptr;
    return popup->btn_cancel.get();
}

std::vector<std::pair<std::string, double>> GameMain::currencies() const {
    if (!reachedLogin()) return {};
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (!user) return {};
    // The reported names are not all those of the accessors: "diamonds" is read from cash().
    return {{"gold", user->gold()},
            {"food", user->food()},
            {"diamonds", user->cash()},
            {"yuanbao", user->yuanbao}};
}

bool GameMain::showPopup(platform::runtime::Application& app, const std::string& name) {
    return PopupPreview::show(app, name);
}

}  // namespace client

// The main package's factory: the preloader asks for "ZumbraClientMobile".
extern "C" platform::loader::PackageClass* game_package_create(const char* className) {
    // The caller receives a plain new object to take over. className must not be null, because a
    // string_view is built from it.
    if (std::string_view(className) == "ZumbraClientMobile") return new client::GameMain();
    return nullptr;
}
