#include "osvan/core/components/ClipBase.h"

#include <array>
#include <string>

#include "App.h"
#include "Config.h"

namespace osvan::core::components {

using platform::events::Event;

namespace {
// A clip hears the stage only while it plays or starts by itself: a still clip (a frame picked
// from a strip) has nothing to start or stop, and its holders leave the stage without the stage
// events' walk. Adding a listener already there, or taking one that is not, changes nothing.
void hearStage(ClipBase& clip, void (ClipBase::*onStage)(Event&), bool on) {
    // Never destroyed: clips still stop while the program's last objects go at exit.
    static const auto* types =
        new std::array<std::string, 2>{Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE};
    for (const auto& type : *types) {
        if (on)
            clip.addEventListener(type, &clip, onStage);
        else
            clip.removeEventListener(type, &clip, onStage);
    }
}
}  // namespace

ClipBase::ClipBase() : interval_(Config::MOVIE_INTERVAL) {}

// The step loop is keyed by the clip: ~Component ends it with the clip's other jobs.
ClipBase::~ClipBase() = default;

void ClipBase::play() {
    isPlaying_ = true;
    hearStage(*this, &ClipBase::onStage, true);
    setFrame(frame());
    if (!isPlaying_) return;  // the range was complete at its first frame
    App::timer().doLoop(interval_, handlers::CallbackKey::of(this, &ClipBase::step), [this] { step(); });
}

void ClipBase::stop() {
    App::timer().clearTimer(handlers::CallbackKey::of(this, &ClipBase::step));
    isPlaying_ = false;
    if (!autoPlay_) hearStage(*this, &ClipBase::onStage, false);
}

void ClipBase::gotoAndPlay(int f) {
    setFrame(f);
    play();
}

void ClipBase::gotoAndStop(int f) {
    stop();
    setFrame(f);
}

void ClipBase::setAutoPlay(bool v) {
    if (v == autoPlay_) return;
    autoPlay_ = v;
    if (v)
        play();
    else
        stop();
}

void ClipBase::setInterval(int ms) {
    if (ms == interval_) return;
    interval_ = ms;
    if (isPlaying_) play();
}

void ClipBase::onStage(Event& e) {
    if (e.type() == Event::ADDED_TO_STAGE) {
        if (autoPlay_) play();
    } else if (autoStopAtRemoved) {
        stop();
    }
}

const PropertyTable& ClipBase::properties() const {
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using C = ClipBase;
        using platform::data::Value;
        using utils::PropKind;
        p.add<C>("frame", PropKind::Int,
                 [](C& c, const Value& v) { c.setFrame(static_cast<int>(v.asInt())); });
        p.add<C>("index", PropKind::Int,
                 [](C& c, const Value& v) { c.setFrame(static_cast<int>(v.asInt())); });
        p.add<C>("autoPlay", PropKind::Bool, [](C& c, const Value& v) { c.setAutoPlay(v.asBool()); });
        p.add<C>("autoStopAtRemoved", PropKind::Bool,
                 [](C& c, const Value& v) { c.autoStopAtRemoved = v.asBool(); });
        p.add<C>("interval", PropKind::Int,
                 [](C& c, const Value& v) { c.setInterval(static_cast<int>(v.asInt())); });
        p.add<C>("isPlaying", PropKind::Bool, [](C& c, const Value& v) {
            c.setIsPlaying(v.asBool());
            // Left on the stage, the flag goes as stop() takes it.
            if (c.isPlaying()) hearStage(c, &C::onStage, true);
        });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
