#include "me/view/panel/video/UIWelcomeVideoAlert.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "App.h"
#include "URI.h"
#include "fw/utils/kvb/VideoPlayer.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/fs/ApplicationDirectory.h"
#include "platform/fs/PathGuard.h"
#include "platform/media/VideoSurface.h"
#include "platform/net/LocalAddress.h"

namespace me::view::panel::video {

namespace {
// The file of an address in the application directory; "" for any other address.
std::string localFile(const std::string& address) {
    const auto a = platform::net::LocalAddress::parse(address);
    if (a.kind != platform::net::LocalAddress::Kind::Local || a.scheme != "app") return {};
    try {
        return platform::fs::PathGuard::resolveInside(platform::fs::ApplicationDirectory::defaultRoot(),
                                                      a.relativePath)
            .string();
    } catch (const std::exception&) {
        return {};
    }
}

std::shared_ptr<UIWelcomeVideoAlert>& current() {
    static std::shared_ptr<UIWelcomeVideoAlert> p;
    return p;
}

std::shared_ptr<UIWelcomeVideoAlert>& retired() {
    static std::shared_ptr<UIWelcomeVideoAlert> p;
    return p;
}
}  // namespace

UIWelcomeVideoAlert::~UIWelcomeVideoAlert() {
    if (player_) player_->dispose();
}

void UIWelcomeVideoAlert::show(Handler done) {
    hide();
    retired().reset();
    // A video that cannot play must not keep the player from the island.
    const std::string file = localFile(URI::welcomeVideoUrl());
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        App::log().error("me.view.panel.video::UIWelcomeVideoAlert",
                         "欢迎视频不存在:", URI::welcomeVideoUrl());
        if (done) done();
        return;
    }
    auto p = std::make_shared<UIWelcomeVideoAlert>();
    p->done_ = std::move(done);
    current() = p;
    osvan::core::structure::UIAlertStruct::instance()->addChild(p);
    p->player_ = std::make_unique<fw::utils::kvb::VideoPlayer>();
    p->player_->init(file, p);
    p->player_->addEventListener(fw::utils::kvb::VideoPlayer::EventPlayComplete,
                                 [](platform::events::Event&) { close(); });
    p->addEventListener(platform::events::MouseEvent::CLICK, [](platform::events::Event&) { close(); });
    p->player_->start();
    if (const auto& surface = p->player_->content(); surface && App::stage()) {
        surface->setWidth(App::stage()->stageWidth());
        surface->setHeight(App::stage()->stageHeight());
    }
}

void UIWelcomeVideoAlert::hide() {
    auto p = std::move(current());
    if (!p) return;
    if (p->player_) p->player_->dispose();
    osvan::core::structure::UIAlertStruct::instance()->removeChild(p.get());
    // Closing runs inside the popup's tap or the player's completion event: the objects live
    // until the next showing, not past the end of the handler that is still dispatching.
    retired() = std::move(p);
}

std::shared_ptr<UIWelcomeVideoAlert> UIWelcomeVideoAlert::getInstance() {
    return current();
}

bool UIWelcomeVideoAlert::isShown() {
    return current() != nullptr;
}

void UIWelcomeVideoAlert::close() {
    if (auto p = current()) p->finish();
}

void UIWelcomeVideoAlert::finish() {
    Handler done = std::move(done_);
    hide();
    if (done) done();
}

}  // namespace me::view::panel::video
