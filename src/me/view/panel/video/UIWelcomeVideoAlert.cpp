/*
 * Plays a local welcome video in a dialog and runs a callback when it ends or is closed. The
 * static show stores the callback and opens the single instance; the player is created only in
 * onAppear, once the opening animation is over. The end of the video and the close button both
 * lead through close to finish, which stops the player, runs the callback and hides the dialog.
 * Calling hide directly stops the video without running the callback.
 */
#include "me/view/panel/video/UIWelcomeVideoAlert.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "App.h"
#include "URI.h"
#include "fw/utils/kvb/VideoPlayer.h"
#include "me/view/panel/plantRank/PopupTap.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/events/TweenComponentEvent.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/fs/ApplicationDirectory.h"
#include "platform/fs/PathGuard.h"
#include "platform/media/VideoSurface.h"
#include "platform/net/LocalAddress.h"

namespace me::view::panel::video {

using osvan::core::events::TweenComponentEvent;
using platform::events::MouseEvent;

namespace {
// The file of an address in the application directory; "" for any other address.
std::string localFile(const std::string& address) {
    const auto a = platform::net::LocalAddress::parse(address);
    // Only local addresses with the app scheme are accepted.
    if (a.kind != platform::net::LocalAddress::Kind::Local || a.scheme != "app") return {};
    try {
        // A path that cannot be resolved inside the application directory throws, and the caller
        // then sees the same empty result as for a foreign address.
        return platform::fs::PathGuard::resolveInside(platform::fs::ApplicationDirectory::defaultRoot(),
                                                      a.relativePath)
            .string();
    } catch (const std::exception&) {
        return {};
    }
}
}  // namespace

std::shared_ptr<UIWelcomeVideoAlert> UIWelcomeVideoAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIWelcomeVideoAlert>();
    return instance;
}

UIWelcomeVideoAlert::~UIWelcomeVideoAlert() {
    // Covers a player still in use; one held in retired_ was disposed when it was retired.
    if (player_) player_->dispose();
}

void UIWelcomeVideoAlert::initialize() {
    piantouUI::initialize();
    address_ = URI::welcomeVideoUrl();
    holder_ = osvan::core::components::Component::create<osvan::core::components::Box>();
    holder_->setMouseEnabled(false);
    // Beneath every other child, so the close button stays on top.
    addChildAt(holder_, 0);
}

void UIWelcomeVideoAlert::show(Handler done, bool modal, platform::display::DisplayObjectContainer* parent) {
    auto w = getInstance();
    // A video left from an earlier show is stopped before its callback is replaced; that earlier
    // callback is dropped without being run.
    w->stopPlayer();
    w->done_ = std::move(done);
    w->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
}

void UIWelcomeVideoAlert::hide() {
    stopPlayer();
    if (isShown()) MyDialog::hide();
}

void UIWelcomeVideoAlert::close() {
    auto w = getInstance();
    // The check makes a late or repeated close harmless once the dialog is hidden.
    if (w->isShown()) w->finish();
}

void UIWelcomeVideoAlert::registListeners() {
    addEventListener(TweenComponentEvent::AppearComplete, this, &UIWelcomeVideoAlert::onAppear);
    addEventListener(MouseEvent::CLICK, this, &UIWelcomeVideoAlert::onTap);
}

void UIWelcomeVideoAlert::distroyListeners() {
    removeEventListener(TweenComponentEvent::AppearComplete, this, &UIWelcomeVideoAlert::onAppear);
    removeEventListener(MouseEvent::CLICK, this, &UIWelcomeVideoAlert::onTap);
}

void UIWelcomeVideoAlert::onAppear(platform::events::Event&) {
    stopPlayer();
    const std::string file = localFile(address_);
    std::error_code ec;
    // The overload with an error code reports a failing file query as false instead of throwing.
    // The dialog then stays open without a video, and the close button still runs the callback.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        App::log().error(this, "欢迎视频不存在:", address_);
        return;
    }
    player_ = std::make_unique<fw::utils::kvb::VideoPlayer>();
    // Registered before start, so even a very short video cannot end unnoticed.
    player_->addEventListener(fw::utils::kvb::VideoPlayer::EventPlayComplete,
                              [](platform::events::Event&) { close(); });
    player_->init(file, holder_);
    player_->start();
    if (const auto& surface = player_->content()) {
        // The surface lies inside the scaled dialog, so the scale is divided out: a width of 1000
        // at scale 0.75 needs 1333.3, rounded up to 1334 so that no edge stays uncovered. A scale
        // of 0 counts as 1 to avoid dividing by zero.
        surface->setWidth(std::ceil(width() / (scaleX() != 0 ? scaleX() : 1)));
        surface->setHeight(std::ceil(height() / (scaleY() != 0 ? scaleY() : 1)));
    }
}

void UIWelcomeVideoAlert::onTap(MouseEvent& e) {
    if (me::view::panel::plantRank::PopupTap::on(*this, e, "videoCloseBtn")) close();
}

void UIWelcomeVideoAlert::stopPlayer() {
    if (!player_) return;
    player_->dispose();
    // This can run inside the player's own completion event, where destroying the player would
    // pull the object from under its running code. It is therefore kept until the next player
    // retires or the dialog is destroyed.
    retired_ = std::move(player_);
}

void UIWelcomeVideoAlert::finish() {
    stopPlayer();
    // Moved out first, so the running callback does not depend on the member.
    Handler done = std::move(done_);
    if (done) done();
    // The callback runs while the dialog is still up and may have hidden it itself, hence the
    // second look at isShown.
    if (isShown()) MyDialog::hide();
}

}  // namespace me::view::panel::video
