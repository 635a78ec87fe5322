/*
 * Plays a timeline clip by number, stopping it on one frame at a time. setFrame is the centre: it
 * shows the frame, tells listeners and checks whether the target left by playFromTo is reached.
 */
#include "osvan/core/components/FrameClip.h"

#include "App.h"
#include "Config.h"
#include "osvan/core/events/UIEvent.h"

namespace osvan::core::components {

using platform::events::Event;

FrameClip::FrameClip(std::optional<std::string> skin) : initSkin_(std::move(skin)) {}

void FrameClip::setSkin(const std::optional<std::string>& v) {
    if (v == skin_) return;
    skin_ = v;
    // An empty skin is remembered but leaves the current clip in place. An asset that is no
    // MovieClip becomes null in the cast, and setMc then removes the old clip.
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
    // The clip's own size must be noted before width() and height() are read: without an explicit
    // size they return it, and with one the clip is stretched.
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
    // Running past the end starts over: in a clip of 10 frames, 10 becomes 0, which is frame 1 of
    // the timeline.
    if (frame_ < 0 || frame_ >= mc_->totalFrames()) frame_ = 0;
    mc_->gotoAndStop(frame_ + 1);
    sendEvent(events::UIEvent::FRAME_CHANGED);
    if (reached()) {
        stop();
        // Target and handler are cleared before the handler runs, so it can start a new playFromTo
        // without having its settings wiped.
        target_.reset();
        auto done = std::move(complete_);
        complete_ = nullptr;
        if (done) done->execute();
    }
}

void FrameClip::playFromTo(std::optional<Target> from, std::optional<Target> to,
                           handlers::HandlerPtr complete) {
    // Without a timeline there is no last frame to aim at: nothing to play.
    if (!mc_) return;
    target_ = to ? *to : Target(mc_->totalFrames() - 1);
    complete_ = std::move(complete);
    if (from && std::holds_alternative<std::string>(*from)) {
        mc_->gotoAndStop(std::get<std::string>(*from));
        // A label is resolved by the timeline itself; its frame 5 is 4 here.
        frame_ = mc_->currentFrame() - 1;
    } else {
        frame_ = from ? std::get<int>(*from) : 0;
    }
    play();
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
    static const PropertyTable t = [this] {
        PropertyTable p(&ClipBase::properties());
        p.add<FrameClip>("skin", utils::PropKind::Text,
                         [](FrameClip& c, const platform::data::Value& v) { c.setSkin(v.asString()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
