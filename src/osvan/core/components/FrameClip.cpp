#include "osvan/core/components/FrameClip.h"

#include "App.h"
#include "Config.h"
#include "osvan/core/events/UIEvent.h"

namespace osvan::core::components {

using platform::events::Event;

FrameClip::FrameClip(std::optional<std::string> skin)
    : initSkin_(std::move(skin)), interval_(Config::MOVIE_INTERVAL) {
    addEventListener(Event::ADDED_TO_STAGE, this, &FrameClip::onStage);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &FrameClip::onStage);
}

FrameClip::~FrameClip() {
    App::timer().clearTimer(handlers::CallbackKey::of(this, &FrameClip::step));
}

void FrameClip::setSkin(const std::optional<std::string>& v) {
    if (v == skin_) return;
    skin_ = v;
    if (!v || v->empty()) return;
    setMc(std::dynamic_pointer_cast<platform::display::MovieClip>(App::asset().getAsset(*v)));
}

void FrameClip::setMc(std::shared_ptr<platform::display::MovieClip> mc) {
    if (mc == mc_) return;
    if (mc_ && mc_->parent() == this) {
        mc_->stop();
        removeChild(mc_.get());
    }
    mc_ = std::move(mc);
    if (!mc_) return;
    mc_->stop();
    addChild(mc_);
    contentWidth_ = mc_->width();
    contentHeight_ = mc_->height();
    mc_->setWidth(width());
    mc_->setHeight(height());
}

void FrameClip::setWidth(double v) {
    Component::setWidth(v);
    if (mc_) mc_->setWidth(v);
}

void FrameClip::setHeight(double v) {
    Component::setHeight(v);
    if (mc_) mc_->setHeight(v);
}

bool FrameClip::reached() const {
    if (!target_) return false;
    if (const int* n = std::get_if<int>(&*target_)) return *n == frame_;
    const auto& label = std::get<std::string>(*target_);
    return mc_ && mc_->currentFrameLabel() == label;
}

void FrameClip::setFrame(int v) {
    frame_ = v;
    if (!mc_) return;
    if (frame_ < 0 || frame_ >= mc_->totalFrames()) frame_ = 0;
    mc_->gotoAndStop(frame_ + 1);
    sendEvent(events::UIEvent::FRAME_CHANGED);
    if (reached()) {
        stop();
        target_.reset();
        auto done = std::move(complete_);
        complete_ = nullptr;
        if (done) done->execute();
    }
}

void FrameClip::play() {
    isPlaying_ = true;
    setFrame(frame_);
    if (!isPlaying_) return;
    App::timer().doLoop(interval_, handlers::CallbackKey::of(this, &FrameClip::step), [this] { step(); });
}

void FrameClip::step() {
    setFrame(frame_ + 1);
}

void FrameClip::stop() {
    App::timer().clearTimer(handlers::CallbackKey::of(this, &FrameClip::step));
    isPlaying_ = false;
}

void FrameClip::playFromTo(std::optional<Target> from, std::optional<Target> to,
                           handlers::HandlerPtr complete) {
    // Without a timeline there is no last frame to aim at: nothing to play.
    if (!mc_) return;
    target_ = to ? *to : Target(mc_->totalFrames() - 1);
    complete_ = std::move(complete);
    if (from && std::holds_alternative<std::string>(*from)) {
        mc_->gotoAndStop(std::get<std::string>(*from));
        frame_ = mc_->currentFrame() - 1;
    } else {
        frame_ = from ? std::get<int>(*from) : 0;
    }
    play();
}

void FrameClip::gotoAndPlay(int f) {
    setFrame(f);
    play();
}

void FrameClip::gotoAndStop(int f) {
    stop();
    setFrame(f);
}

void FrameClip::setAutoPlay(bool v) {
    if (v == autoPlay_) return;
    autoPlay_ = v;
    if (v)
        play();
    else
        stop();
}

void FrameClip::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    if (isPlaying_) play();
}

void FrameClip::onStage(Event& e) {
    if (e.type() == Event::ADDED_TO_STAGE) {
        if (autoPlay_) play();
    } else if (autoStopAtRemoved) {
        stop();
    }
}

void FrameClip::setDataSource(const platform::data::Value& v) {
    if (v.isInt() || v.isString()) {
        Component::setDataSource(v);
        setFrame(static_cast<int>(v.toInt()));
        return;
    }
    Component::setDataSource(v);
}

const PropertyTable& FrameClip::properties() const {
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using T = FrameClip;
        using platform::data::Value;
        using utils::PropKind;
        p.add<T>("skin", PropKind::Text, [](T& c, const Value& v) { c.setSkin(v.asString()); });
        p.add<T>("frame", PropKind::Int,
                 [](T& c, const Value& v) { c.setFrame(static_cast<int>(v.asInt())); });
        p.add<T>("index", PropKind::Int,
                 [](T& c, const Value& v) { c.setFrame(static_cast<int>(v.asInt())); });
        p.add<T>("autoPlay", PropKind::Bool, [](T& c, const Value& v) { c.setAutoPlay(v.asBool()); });
        p.add<T>("autoStopAtRemoved", PropKind::Bool,
                 [](T& c, const Value& v) { c.autoStopAtRemoved = v.asBool(); });
        p.add<T>("interval", PropKind::Int,
                 [](T& c, const Value& v) { c.setInterval(static_cast<int>(v.asInt())); });
        p.add<T>("isPlaying", PropKind::Bool, [](T& c, const Value& v) { c.setIsPlaying(v.asBool()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
