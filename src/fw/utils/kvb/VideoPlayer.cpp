/*
 * Joins a media stream, a surface and the frame timer to play one file. init only remembers the
 * address and container; start builds the stream and hooks tick to the frame loop, and the
 * stream's completion is passed on as an event. dispose also runs from the destructor, so it has
 * to work before any start.
 */
#include "fw/utils/kvb/VideoPlayer.h"

#include <filesystem>
#include <iostream>

#include "App.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/Event.h"
#include "platform/media/VideoPlayer.h"
#include "platform/media/VideoSurface.h"
#include "platform/runtime/Application.h"

namespace fw::utils::kvb {

namespace {
double runtimeNow() {
    auto* app = platform::runtime::Application::current();
    return app ? static_cast<double>(app->now()) : 0.0;
}
}  // namespace

VideoPlayer::VideoPlayer() : surface_(std::make_shared<platform::media::VideoSurface>()) {}

VideoPlayer::~VideoPlayer() {
    dispose();
}

void VideoPlayer::init(const std::string& address,
                       std::shared_ptr<platform::display::DisplayObjectContainer> container) {
    address_ = address;
    container_ = container;
}

void VideoPlayer::start() {
    auto container = container_.lock();
    if (!container) return;
    std::error_code ec;
    // The error_code form reports a failed lookup as false instead of throwing. Returning here
    // leaves the container untouched, and no completion event follows.
    if (!std::filesystem::is_regular_file(address_, ec)) {
        std::cerr << "Stream not found: " << address_ << '\n';
        return;
    }
    container->addChild(surface_);
    stream_ = std::make_shared<platform::media::VideoPlayer>(runtimeNow);
    surface_->attach(*stream_);
    stream_->setCompleteHandler([this] {
        platform::events::Event e(EventPlayComplete);
        dispatchEvent(e);
    });
    stream_->setErrorHandler([this](const std::string& error) {
        std::cerr << "Video error: " << error << " (" << address_ << ")\n";
    });
    stream_->start(address_);
    App::timer().doFrameLoop(1, this, &VideoPlayer::tick);
}

bool VideoPlayer::isPlaying() const {
    return stream_ && stream_->state() == platform::media::VideoPlayer::State::Playing;
}

void VideoPlayer::tick() {
    // A completion listener may dispose of the player while the stream is still in its step.
    if (auto keep = stream_) keep->tick();
}

void VideoPlayer::dispose() {
    App::timer().clearTimer(this, &VideoPlayer::tick);
    // Stopped explicitly because tick may hold a second reference, in which case reset alone would
    // not end the stream.
    if (stream_) stream_->stop();
    surface_->clear();
    stream_.reset();
    // The surface only leaves its container; it is kept, as are the address and container, for
    // another start.
    if (auto* p = surface_->parent()) p->removeChild(surface_.get());
}

}  // namespace fw::utils::kvb
