/*
 * Loads a skeletal data file, hands its bytes to a factory and keeps at most one armature display
 * built from them. Control runs from setSkin to onBytes and the factory's parse, then through the
 * texture-ready handler to onTexture, which rebuilds the armature and starts or stops it. Requests
 * to play may come before that point: they are stored in playWish_ and wishedAction_ and honoured
 * by rebuild. All views share one WorldClock, advanced by a single frame loop that a constructor
 * starts when none is running and dispose ends once the clock is empty.
 */
#include "osvan/core/components/SkelvanePlugin.h"

#include "App.h"
#include "Config.h"
#include "osvan/core/events/EventSkelvane.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/managers/ResContent.h"
#include "platform/skeletal/SkeletalError.h"
#include "platform/skeletal/WorldClock.h"

namespace osvan::core::components {

using platform::skeletal::ArmatureEvent;
using platform::skeletal::WorldClock;

namespace {
bool& loopRunning() {
    static bool running = false;
    return running;
}
// The loop is keyed on this tag: one loop for every view.
const int kClockTag = 0;
// Starting and clearing the loop must use the same key. Since it belongs to no instance, one view
// can end the loop that another one started.
handlers::CallbackKey clockKey() {
    return handlers::CallbackKey::tagged(&kClockTag, 0);
}
}  // namespace

bool SkelvanePlugin::clockRunning() {
    return loopRunning();
}

void SkelvanePlugin::tickClock() {
    // Passes the timer's absolute time, not the step since the last frame.
    WorldClock::shared().advanceTo(static_cast<double>(App::timer().currentTime()));
}

SkelvanePlugin::SkelvanePlugin(std::optional<std::string> skin, std::optional<std::string> armatureName,
                               std::optional<std::string> actionName)
    : armatureName_(std::move(armatureName)), actionName_(std::move(actionName)) {
    factory_.setSmoothing(true);
    factory_.setTextureReadyHandler([this] { onTexture(); });
    // The skin is only stored here. setSkin needs weak_from_this, which is still empty while a
    // constructor runs, so the load begins in constructed().
    initSkin_ = std::move(skin);
    if (!loopRunning()) {
        App::timer().doFrameLoop(1, clockKey(), [] { tickClock(); });
        loopRunning() = true;
    }
}

SkelvanePlugin::~SkelvanePlugin() {
    if (armature_) WorldClock::shared().remove(armature_->armature().get());
}

void SkelvanePlugin::setSkin(const std::optional<std::string>& url) {
    // Null, empty or unchanged input is ignored, so a skin can be replaced but not cleared this
    // way, and setting the same url again does not reload it.
    if (!url || url->empty() || url == skin_) return;
    if (skin_) App::commonLoader().tryToCloseLoad(*skin_);
    skin_ = url;
    // The load may finish after this view has gone, so the callback touches the raw this only when
    // the weak pointer can still be locked.
    std::weak_ptr<platform::events::EventDispatcher> self = weak_from_this();
    App::commonLoader().loadBYTE(*url, handlers::Handler::make([self, this](const handlers::HandlerArgs& a) {
        if (self.lock()) onBytes(handlers::Handler::arg<managers::ResContent>(a, 0).value());
    }));
}

void SkelvanePlugin::setDir(const std::optional<std::string>& dir) {
    if (!dir || dir->empty()) return;
    dir_ = Config::skelvaneUrl;
    if (fileName_) setSkin(*dir_ + *fileName_);
}

// Loading starts once both dir_ and fileName_ are known, whichever arrives second. The two are
// joined without a separator, so dir_ has to end with its own.
void SkelvanePlugin::setFileName(const std::optional<std::string>& name) {
    if (!name || name->empty() || name == fileName_) return;
    fileName_ = name;
    if (dir_) setSkin(*dir_ + *fileName_);
}

void SkelvanePlugin::onBytes(const platform::data::Value& bytes) {
    // A result that is not bytes leaves the present armature and textureParsed_ as they were.
    if (!bytes.isBytes()) return;
    // Cleared before the parse, not after it, so that a ready callback arriving during the parse
    // would not have its flag overwritten. Until the flag is set again, play() does nothing.
    textureParsed_ = false;
    try {
        factory_.parse(std::vector<std::uint8_t>(bytes.asBytes().begin(), bytes.asBytes().end()));
    } catch (const platform::skeletal::SkeletalError& e) {
        App::log().warn(this, "bad skeletal file", skin_.value_or(""), e.what());
    }
}

void SkelvanePlugin::onTexture() {
    // The order matters: play(), reached through rebuild(), returns at once while this flag is
    // false, and listeners of the event sent last should find the new armature in place.
    textureParsed_ = true;
    rebuild();
    sendEvent(events::EventSkelvane::TextureComplete);
}

void SkelvanePlugin::setArmatureName(const std::optional<std::string>& name) {
    armatureName_ = name;
    // Runs even for an unchanged name, which gives a fresh armature. A null name just removes the
    // present one.
    rebuild();
}

void SkelvanePlugin::rebuild() {
    if (armature_) {
        // The clock entry is removed by raw pointer, so this must come before the reset that may
        // destroy the armature.
        WorldClock::shared().remove(armature_->armature().get());
        if (auto* p = armature_->parent()) p->removeChild(armature_.get());
        armature_.reset();
    }
    if (!armatureName_ || !factory_.hasData()) return;
    armature_ = factory_.buildArmatureDisplay(*armatureName_);
    if (!armature_) return;
    if (!armature_->parent()) addChild(armature_);
    // autoPlay_ wins over a stored wish. With autoPlay_ false, playWish_ true and wishedAction_
    // "run", the new armature goes to "run"; with autoPlay_ true it gets a plain play() instead.
    if (autoPlay_) {
        play();
    } else if (playWish_) {
        if (wishedAction_)
            setIsAttemptGotoAndPlay(*wishedAction_);
        else
            play();
    } else {
        stop();
    }
}

void SkelvanePlugin::play() {
    // Nothing is remembered here. Callers that want a later retry set playWish_ or autoPlay_
    // first, and rebuild() then tries again.
    if (!textureParsed_ || !armature_) return;
    // The shared clock is what moves the animation on, so a playing armature has to be registered
    // with it; stop() takes it off again.
    WorldClock::shared().add(armature_->armature());
    armature_->armature()->animation().play();
}

void SkelvanePlugin::stop() {
    if (!armature_) return;
    armature_->armature()->animation().stop();
    WorldClock::shared().remove(armature_->armature().get());
}

void SkelvanePlugin::setAutoPlay(bool v) {
    if (v == autoPlay_) return;
    autoPlay_ = v;
    // Goes through the wish setter so that playWish_ follows the new value. Setting the value
    // already held leaves playWish_ alone.
    setIsAttemptContinuePlay(v);
}

void SkelvanePlugin::setIsAttemptContinuePlay(bool v) {
    playWish_ = v;
    if (v)
        play();
    else
        stop();
}

void SkelvanePlugin::setIsAttemptGotoAndPlay(const std::string& action) {
    // An empty action means the current one: with actionName_ "idle", a call with "" asks for
    // "idle".
    const std::string name = action.empty() ? actionName_.value_or("") : action;
    // The wish is recorded before the readiness test, so a request made during loading is carried
    // out by rebuild().
    wishedAction_ = name;
    playWish_ = true;
    if (!textureParsed_ || !armature_) return;
    // Only a successful start changes actionName_ and registers the armature with the clock; a
    // refused name stays in wishedAction_ alone.
    if (armature_->armature()->animation().gotoAndPlay(name)) {
        actionName_ = name;
        WorldClock::shared().add(armature_->armature());
    }
}

bool SkelvanePlugin::isPlayingAction() const {
    return armature_ && armature_->armature()->animation().isPlaying();
}

bool SkelvanePlugin::isArmatureType(const std::string& type) {
    for (int k = 0; k < ArmatureEvent::kKinds; ++k)
        if (type == ArmatureEvent::typeName(static_cast<ArmatureEvent::Kind>(k))) return true;
    return false;
}

void SkelvanePlugin::listenerCountChanged(const std::string& type, std::size_t count) {
    Component::listenerCountChanged(type, count);
    // The hasEventListener test keeps a second listener of the same type from adding a second
    // relay, which would deliver each event twice.
    if (count > 0 && armature_ && isArmatureType(type) && !armature_->hasEventListener(type))
        armature_->addEventListener(type, this, &SkelvanePlugin::relay);
}

void SkelvanePlugin::relay(platform::events::Event& e) {
    // A copy is sent on, because the armature is still dispatching the original.
    auto copy = e.clone();
    dispatchEvent(*copy);
}

void SkelvanePlugin::dispose(bool disposeData) {
    // Listeners come off first, so that nothing raised by the release or the removal below is
    // relayed from here.
    if (armature_) armature_->removeListenersOf(this);
    factory_.release(disposeData);
    if (armature_) {
        WorldClock::shared().remove(armature_->armature().get());
        if (auto* p = armature_->parent()) p->removeChild(armature_.get());
        armature_.reset();
    }
    // The loop serves every view, so it ends only when no armature is left on the clock. With two
    // armatures playing, disposing of the first view leaves a count of 1 and the loop runs on;
    // disposing of the second brings it to 0. The next view constructed starts it again.
    if (WorldClock::shared().count() == 0 && loopRunning()) {
        App::timer().clearTimer(clockKey());
        loopRunning() = false;
    }
}

void SkelvanePlugin::clearTextureUrl() {
    if (skin_) App::commonLoader().clearResLoaded(*skin_);
}

const PropertyTable& SkelvanePlugin::properties() const {
    // Built once on first use and shared by all instances, which is why each setter takes the
    // component as an argument and captures nothing.
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using T = SkelvanePlugin;
        using platform::data::Value;
        using utils::PropKind;
        p.add<T>("skin", PropKind::Text, [](T& c, const Value& v) { c.setSkin(v.asString()); });
        p.add<T>("dir", PropKind::Text, [](T& c, const Value& v) { c.setDir(v.asString()); });
        p.add<T>("fileName", PropKind::Text, [](T& c, const Value& v) { c.setFileName(v.asString()); });
        p.add<T>("armatureName", PropKind::Text,
                 [](T& c, const Value& v) { c.setArmatureName(v.asString()); });
        p.add<T>("actionName", PropKind::Text, [](T& c, const Value& v) { c.setActionName(v.asString()); });
        p.add<T>("autoPlay", PropKind::Bool, [](T& c, const Value& v) { c.setAutoPlay(v.asBool()); });
        p.add<T>("isAttemptContinuePlay", PropKind::Bool,
                 [](T& c, const Value& v) { c.setIsAttemptContinuePlay(v.asBool()); });
        p.add<T>("isAttemptGotoAndPlay", PropKind::Text,
                 [](T& c, const Value& v) { c.setIsAttemptGotoAndPlay(v.asString()); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
